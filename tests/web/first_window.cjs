// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window the page is built with, in headless Chromium (and Firefox,
// KVORNEL_WEB_BROWSER=firefox, which has no accessibility tree for
// puppeteer and no touch screen to emulate): the browser
// paints it before the program runs, and the program takes it over as it
// stands. Three copies of the page side by side: the page itself; the page
// whose program never starts, which shows only the window it was built
// with; and the page with that window cut out, whose program builds its
// window itself. At several sizes of view, desktop and phone:
// - the window the page was built with stands where the program puts its
//   own;
// - once the program has taken it over, the page looks exactly as before:
//   nothing moves, flashes or is drawn twice;
// - the window taken over is the one the program builds itself: the same
//   elements, texts and styles, accessibility tree and focus, and nothing
//   of the built one left over;
// - a press on "Начать" before the program has started is not lost.
// Usage: node first_window.cjs <index.html>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch, browserName, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const q = require('./questionnaire.cjs');
const {differingPixels} = require('./screenshots.cjs');

const verdict = new Verdict();
const page = process.argv[2];

const Views = [
  {name: 'desktop 800×600', width: 800, height: 600, deviceScaleFactor: 1},
  {name: 'an odd desktop 1001×701 at 2×', width: 1001, height: 701, deviceScaleFactor: 2},
  {name: 'a view smaller than the window, 300×200', width: 300, height: 200, deviceScaleFactor: 1},
  {name: 'a phone 360×640 at 3× by touch', width: 360, height: 640, deviceScaleFactor: 3,
   isMobile: true, hasTouch: true},
];

const BuiltWindow = /<section class="kv-form kv-prepainted"[\s\S]*?<\/section>\n?/;
const Program = /(<template id="kv-program">)[\s\S]*?(<\/template>)/;

// The copies of the page, beside it so that they load as it does.
function copies(folder) {
  const html = fs.readFileSync(page, 'utf8');
  if (!BuiltWindow.test(html)) throw new Error(`${page} holds no window built into it`);
  const write = (name, text) => {
    const file = path.join(folder, name);
    fs.writeFileSync(file, text);
    return pageAddress(file);
  };
  return {
    whole: pageAddress(page),
    // An empty program: the page starts it, and nothing happens.
    still: write('still.html', html.replace(Program, '$1<script></script>$2')),
    cut: write('cut.html', html.replace(BuiltWindow, '')),
  };
}

// Every element of the page's main landmark, in order: its tag, classes,
// attributes, inline style by property and its own texts.
function describeMain() {
  return Array.from(document.querySelectorAll('main *'), (element) => {
    const style = {};
    for (let i = 0; i < element.style.length; ++i)
      style[element.style[i]] = element.style.getPropertyValue(element.style[i]);
    const attributes = Array.from(element.attributes)
        .filter((a) => a.name !== 'style' && a.name !== 'class')
        .map((a) => `${a.name}=${a.value}`).sort();
    const texts = Array.from(element.childNodes).filter((n) => n.nodeType === Node.TEXT_NODE)
        .map((n) => n.data).join('');
    return {tag: element.tagName, classes: [...element.classList].sort(), attributes, style, texts,
            checked: element.checked, disabled: element.disabled, focused: element === document.activeElement};
  });
}

function windowBox() {
  const form = document.querySelector('.kv-form');
  if (!form) return null;
  const box = form.getBoundingClientRect();
  return {left: box.left, top: box.top, width: box.width, height: box.height,
          visible: getComputedStyle(form).visibility === 'visible'};
}

// Firefox gives puppeteer no accessibility tree: there the tree is left to
// the Chromium run.
async function accessibility(tab) {
  if (browserName() === 'firefox') return null;
  const session = await tab.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role && node.role.value,
    name: node.name && node.name.value,
    description: node.description && node.description.value,
    // The page's address differs between the copies, and is not the window's.
    properties: (node.properties || []).filter((p) => p.name !== 'url')
        .map((p) => `${p.name}=${JSON.stringify(p.value.value)}`).sort(),
  }));
}

// The program has shown its window, as its main returns.
async function started(tab) {
  await tab.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds});
}

// The page whose program never starts, once it shows. Its canvas is filled
// with the window's colour, as the program fills it on the intro: a canvas
// drawn on is composed as a layer of its own, over which the browser blends
// the edges of the texts and radio buttons by a few levels otherwise than
// over a blank one.
async function stillShown(tab) {
  await tab.waitForSelector('.kv-form.kv-prepainted', {timeout: WaitMilliseconds});
  await tab.evaluate(() => {
    const canvas = document.querySelector('.kv-form canvas');
    const context = canvas.getContext('2d');
    context.fillStyle = getComputedStyle(canvas.parentNode).backgroundColor;
    context.fillRect(0, 0, canvas.width, canvas.height);
  });
}

async function seen(browser, address, view, ready) {
  const tab = await browser.newPage();
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error.message));
  await tab.setViewport(view);
  await tab.goto(address);
  await ready(tab);
  // The font is in by now; the frame after the last change is on the screen.
  await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  const result = {
    box: await tab.evaluate(windowBox),
    main: await tab.evaluate(describeMain),
    tree: await accessibility(tab),
    picture: await tab.screenshot({encoding: 'base64'}),
    windows: await tab.$$eval('.kv-form', (forms) => forms.length),
    builtLeft: await tab.$$eval('.kv-prepainted', (forms) => forms.length),
    errors,
  };
  await tab.close();
  return result;
}

async function compareAt(browser, pages, view) {
  const still = await seen(browser, pages.still, view, stillShown);
  const whole = await seen(browser, pages.whole, view, started);
  const cut = await seen(browser, pages.cut, view, started);
  const at = view.name;
  verdict.check(still.box && still.box.visible && still.box.width > 0,
                `${at}: the page alone shows the window it was built with`);
  verdict.check(JSON.stringify(still.box) === JSON.stringify(cut.box),
                `${at}: it stands where the program puts its own: ${JSON.stringify(still.box)} / ${JSON.stringify(cut.box)}`);
  const scratch = await browser.newPage();
  const count = (pixels) => (pixels ? `${pixels.length} pixels differ` : 'the pictures differ in size');
  const changed = await differingPixels(scratch, still.picture, whole.picture);
  verdict.check(changed && changed.length === 0,
                `${at}: taken over, the page looks as before the program ran (${count(changed)})`);
  const unlike = await differingPixels(scratch, whole.picture, cut.picture);
  verdict.check(unlike && unlike.length === 0,
                `${at}: and as the page whose program built its window itself (${count(unlike)})`);
  if (process.env.KVORNEL_KEEP_PICTURES)
    for (const [name, picture] of [['still', still.picture], ['whole', whole.picture]])
      fs.writeFileSync(path.join(process.env.KVORNEL_KEEP_PICTURES, `${name}-${view.width}.png`), picture, 'base64');
  await scratch.close();
  const firstDifference = (a, b) => a.findIndex((item, i) => JSON.stringify(item) !== JSON.stringify(b[i]));
  const mainAt = firstDifference(whole.main, cut.main);
  verdict.check(whole.main.length === cut.main.length && mainAt < 0,
                `${at}: the same ${cut.main.length} elements, texts and styles as a window built by the program` +
                (mainAt < 0 ? '' : `; first difference: ${JSON.stringify(whole.main[mainAt])} / ${JSON.stringify(cut.main[mainAt])}`));
  if (cut.tree) {
    const treeAt = firstDifference(whole.tree, cut.tree);
    verdict.check(whole.tree.length === cut.tree.length && treeAt < 0,
                  `${at}: the same accessibility tree of ${cut.tree.length} nodes, focus included` +
                  (treeAt < 0 ? '' : `; first difference: ${JSON.stringify(whole.tree[treeAt])} / ${JSON.stringify(cut.tree[treeAt])}`));
  }
  verdict.check(whole.windows === 1 && whole.builtLeft === 0,
                `${at}: one window, nothing of the built one left (${whole.windows}, ${whole.builtLeft})`);
  const errors = [...still.errors, ...whole.errors, ...cut.errors];
  verdict.check(errors.length === 0, `${at}: no error in the pages: ${errors.join(' | ')}`);
}

// "Начать" pressed while the program's start is held back.
async function earlyPress(browser, pages) {
  const tab = await browser.newPage();
  try {
    await tab.setViewport(Views[0]);
    await tab.evaluateOnNewDocument(() => {
      const browserFrame = window.requestAnimationFrame;
      window.requestAnimationFrame = function (callback) {
        window.requestAnimationFrame = browserFrame;
        window.kvStartHeld = () => browserFrame.call(window, callback);
        return 0;
      };
    });
    await tab.goto(pages.whole);
    await tab.waitForSelector('.kv-form.kv-prepainted', {timeout: WaitMilliseconds});
    const button = await q.centreOfText(tab, '.kv-button', 'Начать');
    await tab.mouse.click(button.x, button.y);
    const before = await tab.evaluate(() => !!document.querySelector('.kv-form.kv-shown'));
    await tab.evaluate(() => window.kvStartHeld());
    const state = await q.waitForState(tab, (s) => s.remaining === 29);
    verdict.check(!before && state.remaining === 29,
                  `"Начать" pressed before the program started shows statement 1 once it has: ${state.counter}`);
  } finally {
    await tab.close();
  }
}

(async () => {
  pageAddress(page);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-first-window-'));
  const browser = await launch();
  try {
    const pages = copies(folder);
    for (const view of Views)
      await compareAt(browser, pages, view).catch((error) => verdict.check(false, `${view.name}: ${error.stack}`));
    await earlyPress(browser, pages).catch((error) => verdict.check(false, `early press: ${error.message}`));
  } finally {
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
  verdict.finish();
})();
