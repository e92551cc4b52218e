// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus mark (:focus-visible) on a statement screen, as a
// person sees it: an option chosen by mouse, then Tab to "Дальше", Shift+Tab
// back into the options, an arrow, and Tab. (A page's Tab goes on past the
// window's last stop to the browser's next, so it never goes round.) After
// each key the screen may
// change only around the control that lost the focus and the one that took
// it, and around the one that took it the browser's focus ring must show,
// outside the control's own box. In Chromium, or Firefox with
// KVORNEL_WEB_BROWSER=firefox.
// Usage: node focus_mark.cjs <page.html>
'use strict';
const {launch, pageAddress, Verdict} = require('./browser.cjs');
const q = require('./questionnaire.cjs');

// How far outside its control a browser may draw the focus ring, in CSS pixels.
const RingReach = 4;
// The least number of pixels of a ring round the smallest control, a radio button.
const RingLeast = 20;

const verdict = new Verdict();
const [file] = process.argv.slice(2);

// The boxes of the elements that take the focus, by their text.
async function focusBoxes(page) {
  return page.evaluate(() => {
    const boxes = {};
    for (const element of document.querySelectorAll('.kv-form input, .kv-form button')) {
      const text = (element.closest('label') || element).textContent.trim();
      const box = element.getBoundingClientRect();
      boxes[text] = {left: box.left, top: box.top, right: box.right, bottom: box.bottom};
    }
    return boxes;
  });
}

// The pixels that differ between two screenshots, as [x, y], read back in the page.
async function changedPixels(page, first, second) {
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
    const changed = [];
    for (let i = 0; i < x.data.length; i += 4)
      if (x.data[i] !== y.data[i] || x.data[i + 1] !== y.data[i + 1] || x.data[i + 2] !== y.data[i + 2])
        changed.push([(i / 4) % x.width, Math.floor(i / 4 / x.width)]);
    return changed;
  }, first, second);
}

// A screenshot once the page has drawn the frame after the last change.
async function shot(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  return page.screenshot({encoding: 'base64'});
}

const within = (box, reach) => ([x, y]) =>
  x >= box.left - reach && x < box.right + reach && y >= box.top - reach && y < box.bottom + reach;

// One key's change: the ring round `marked`, nothing away from it and `left`.
async function checkStep(page, step, before, after, marked, left, boxes) {
  const changed = await changedPixels(page, before, after);
  const allowed = [boxes[marked], boxes[left]];
  const away = changed.filter((p) => !allowed.some((box) => within(box, RingReach)(p)));
  verdict.check(away.length === 0, `${step}: nothing changed away from the focus` +
                (away.length ? ` (${away.length} pixels, the first at ${away[0]})` : ''));
  const ring = changed.filter((p) => within(boxes[marked], RingReach)(p) && !within(boxes[marked], 0)(p));
  verdict.check(ring.length >= RingLeast,
                `${step}: the focus ring shows round "${marked}" (${ring.length} pixels changed round it)`);
}

async function press(page, key, expectedFocus, shift) {
  if (shift) await page.keyboard.down('Shift');
  await page.keyboard.press(key);
  if (shift) await page.keyboard.up('Shift');
  const state = await q.waitForState(page, (s) => s.focusText === expectedFocus);
  if (state.focusText !== expectedFocus) throw new Error(`${key} went to "${state.focusText}"`);
}

(async () => {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 400, height: 300, deviceScaleFactor: 1});
    await page.goto(pageAddress(file));
    await page.waitForSelector('.kv-form.kv-shown');
    const start = await q.centreOfText(page, '.kv-button', 'Начать');
    await page.mouse.click(start.x, start.y);
    await q.waitForState(page, (s) => s.remaining === 29);
    const fifty = q.OptionTexts[3];
    const lower = q.OptionTexts[2];
    const option = await q.centreOfText(page, '.kv-option span', fifty);
    await page.mouse.click(option.x, option.y);
    await q.waitForState(page, (s) => s.checked[0] === fifty && s.focusText === fifty);
    const boxes = await focusBoxes(page);
    const chosen = await shot(page);
    await press(page, 'Tab', 'Дальше');
    const tab = await shot(page);
    await checkStep(page, 'Tab to "Дальше"', chosen, tab, 'Дальше', fifty, boxes);
    await press(page, 'Tab', fifty, true);
    const into = await shot(page);
    await checkStep(page, 'Shift+Tab back into the options', tab, into, fifty, 'Дальше', boxes);
    await press(page, 'ArrowDown', lower);
    const down = await shot(page);
    await checkStep(page, 'Down to the next option', into, down, lower, fifty, boxes);
    await press(page, 'Tab', 'Дальше');
    const next = await shot(page);
    await checkStep(page, 'Tab to "Дальше" again', down, next, 'Дальше', lower, boxes);
  } catch (error) {
    verdict.check(false, `the walk went through: ${error.message}`);
  } finally {
    await browser.close();
  }
  verdict.finish();
})();
