// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots as a person sees them, taken once the page has drawn, and
// compared pixel by pixel. They are decoded by the browser itself, in the
// page given, so the tests need no image library.
'use strict';

// A screenshot (PNG, base64) once the frame after the last change is on the screen.
async function settledShot(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  return page.screenshot({encoding: 'base64'});
}

// The pixels whose colour differs between two screenshots, as [x, y]; null
// when the two are not the same size.
async function differingPixels(page, first, second) {
  return page.evaluate(async (a, b) => {
    const read = async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await read(a), await read(b)];
    if (x.width !== y.width || x.height !== y.height) return null;
    const differing = [];
    for (let i = 0; i < x.data.length; i += 4)
      if (x.data[i] !== y.data[i] || x.data[i + 1] !== y.data[i + 1] || x.data[i + 2] !== y.data[i + 2])
        differing.push([(i / 4) % x.width, Math.floor(i / 4 / x.width)]);
    return differing;
  }, first, second);
}

module.exports = {settledShot, differingPixels};
