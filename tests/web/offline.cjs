// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page served from a web server of this machine, in headless Chromium:
// its manifest has no errors, the browser finds it installable, its icons
// are the program's, and after one visit it opens and takes a whole test
// with the server stopped and the network off. Opened from the disk alone,
// it asks for none of this and starts as before; the served site, whose
// program is beside its page, is only served (servedOnly).
// Usage: node offline.cjs <index.html> <mainicon.pbm> [servedOnly]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const {serve} = require('./serve.cjs');
const q = require('./questionnaire.cjs');

const verdict = new Verdict();
const [page, iconPicture, servedOnly] = process.argv.slice(2);
const View = {width: 400, height: 300, deviceScaleFactor: 1};

// The icon's pixels, black or not, from its PBM: "P1", size, then bits.
function iconBits(file) {
  const words = fs.readFileSync(file, 'utf8').replace(/#[^\n]*/g, '').split(/\s+/).filter(Boolean);
  const [width, height] = [Number(words[1]), Number(words[2])];
  const bits = words.slice(3).join('').split('').map(Number);
  return {width, height, bits};
}

// The served icon at its size, each of the drawing's pixels one block of
// the same colour: black where the drawing is black.
async function checkIcon(tab, size, picture) {
  const found = await tab.evaluate(async (size, picture) => {
    const image = new Image();
    image.src = `icon_${size}.png`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const scale = size / picture.width;
    let wrong = 0;
    for (let y = 0; y < size; y++)
      for (let x = 0; x < size; x++) {
        const i = (y * size + x) * 4;
        const black = data[i + 3] === 255 && data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0;
        if (black !== (picture.bits[Math.floor(y / scale) * picture.width + Math.floor(x / scale)] === 1))
          wrong++;
      }
    return {width: image.naturalWidth, height: image.naturalHeight, wrong};
  }, size, picture);
  verdict.check(found.width === size && found.height === size && found.wrong === 0,
                `the ${size} px icon is the program's drawing enlarged: ${JSON.stringify(found)}`);
}

// A whole test by clicks on the options' texts, ending on the score's disc.
async function wholeTestByClicks(tab, answers, how) {
  const click = async (selector, text) => {
    const centre = await q.centreOfText(tab, selector, text);
    if (!centre) throw new Error(`${how}: no "${text}" on the page`);
    await tab.mouse.click(centre.x, centre.y);
  };
  await click('.kv-button', 'Начать');
  await q.waitForState(tab, (s) => s.remaining === 29);
  for (let n = 1; n <= 30; n++) {
    const text = q.OptionTexts[Number(answers[n - 1])];
    await click('.kv-option span', text);
    await q.waitForState(tab, (s) => s.checked[0] === text);
    await click('.kv-button', 'Дальше');
    const state = await q.waitForState(tab, (s) => n === 30 ? s.resultShown : s.remaining === 29 - n);
    if (n === 30 ? !state.resultShown : state.remaining !== 29 - n)
      throw new Error(`${how}: statement ${n} did not move on (${state.counter})`);
  }
  const score = q.scoreOf(answers);
  let faults = await q.discFaults(tab, score);
  for (const end = Date.now() + WaitMilliseconds; faults.length && Date.now() < end;) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    faults = await q.discFaults(tab, score);
  }
  verdict.check(!faults.length && (await q.discFaults(tab, score + 1)).length > 0,
                `${how}: the whole test ends on the disc of ${score} points ${faults.join('; ')}`);
}

async function served(browser) {
  const server = await serve(path.dirname(path.resolve(page)));
  const address = `http://127.0.0.1:${server.port}/index.html`;
  const errors = [];
  const tab = await browser.newPage();
  tab.on('pageerror', (error) => errors.push(error.message));
  await tab.setViewport(View);
  const session = await tab.createCDPSession();
  await tab.goto(address);
  await tab.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds});

  const manifest = await session.send('Page.getAppManifest');
  verdict.check(manifest.url.endsWith('/manifest.webmanifest') && manifest.errors.length === 0,
                `the manifest has no errors: ${JSON.stringify(manifest.errors)}`);
  const data = JSON.parse(manifest.data || '{}');
  const sizes = (data.icons || []).map((icon) => `${icon.sizes} ${icon.type}`).sort();
  verdict.check(data.name === 'Кворнел' && data.short_name === 'Кворнел' && data.display === 'standalone' &&
                /^#[0-9A-F]{6}$/i.test(data.theme_color) && /^#[0-9A-F]{6}$/i.test(data.background_color) &&
                JSON.stringify(sizes) === JSON.stringify(['192x192 image/png', '512x512 image/png']),
                `the manifest names the program, its icons and colours, standalone: ${manifest.data}`);
  const picture = iconBits(iconPicture);
  for (const size of [192, 512]) await checkIcon(tab, size, picture);

  const active = await tab.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then((registration) => !!registration.active),
    new Promise((resolve) => setTimeout(() => resolve(false), 20000))]));
  verdict.check(active, 'a service worker is active for the page');
  // The browser weighs installability as it goes: the last answer within the wait.
  let installability = [];
  for (const end = Date.now() + WaitMilliseconds; Date.now() < end;) {
    ({installabilityErrors: installability} = await session.send('Page.getInstallabilityErrors'));
    if (!installability.length) break;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  verdict.check(installability.length === 0,
                `the browser finds the page installable: ${JSON.stringify(installability)}`);

  await server.stop();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
                     {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  const reached = await new Promise((resolve) => {
    const request = http.get(address, () => resolve(true));
    request.on('error', () => resolve(false));
  });
  verdict.check(!reached, 'the server is stopped');
  await tab.reload();
  const opened = await tab.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds})
                          .then(() => true, () => false);
  verdict.check(opened, 'with the network off the page opens again');
  if (opened) await wholeTestByClicks(tab, '534125341253412534125341253412', 'offline');
  verdict.check(errors.length === 0, `no error in the page: ${errors.join(' | ')}`);
}

// index.html alone in a folder, from the disk: no manifest, no worker, no
// request, no warning, and the window shows.
async function fromTheDisk(browser) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-alone-'));
  try {
    const alone = path.join(folder, 'index.html');
    fs.copyFileSync(page, alone);
    const tab = await browser.newPage();
    const said = [];
    const fetched = [];
    tab.on('pageerror', (error) => said.push(`uncaught: ${error.message}`));
    tab.on('console', (message) => {
      if (['error', 'warn', 'warning'].includes(message.type())) said.push(`${message.type()}: ${message.text()}`);
    });
    tab.on('request', (request) => {
      const url = request.url();
      if (!url.startsWith('data:') && url !== pageAddress(alone) && !url.endsWith('/favicon.ico'))
        fetched.push(url);
    });
    await tab.setViewport(View);
    await tab.goto(pageAddress(alone));
    const shown = await tab.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds})
                           .then(() => true, () => false);
    const asked = await tab.evaluate(() => ({
      manifest: !!document.querySelector('link[rel=manifest]'),
      worker: !!(navigator.serviceWorker && navigator.serviceWorker.controller),
    }));
    verdict.check(shown && !asked.manifest && !asked.worker && fetched.length === 0 && said.length === 0,
                  `from the disk, alone, the page starts and asks for nothing: ${JSON.stringify(asked)} ` +
                  `${fetched.join(' ')} ${said.join(' | ')}`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

(async () => {
  pageAddress(page);
  for (const run of servedOnly ? [served] : [served, fromTheDisk]) {
    const browser = await launch();
    try {
      await run(browser);
    } catch (error) {
      verdict.check(false, `${run.name}: ${error.message}`);
    } finally {
      await browser.close();
    }
  }
  verdict.finish();
})();
