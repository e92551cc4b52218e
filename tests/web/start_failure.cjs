// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a browser that cannot run the test, in headless Chromium: no
// WebAssembly (removed from the page, or the engine started without a
// compiler), a damaged module, a canvas with no 2-D context, an exception
// while the program starts, a page that can make no more elements once it
// is read. Each must end in a message in the page, in
// place of the window the page was built with, which names its own cause
// and the browsers tested, in the page's font at the browser's text size,
// given to screen readers as an alert, with no uncaught error; and the page
// keeps its landmark and heading. A browser that will not load the page's
// font starts the test in its own face, with no message and no error. With
// JavaScript off, the page's notice shows in its font, and no window.
// Usage: node start_failure.cjs <index.html>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');

const verdict = new Verdict();
const page = process.argv[2];
const View = {width: 800, height: 600, deviceScaleFactor: 1};
const FontFamily = 'Kvornel Sans';

// The page with its module cut in half, as a download broken off would
// leave it: the rest of the page is whole.
function damagedCopy(file, folder) {
  const html = fs.readFileSync(file, 'utf8');
  const found = /data:application\/octet-stream;base64,([A-Za-z0-9+/]{1000,}=*)/.exec(html);
  if (!found) throw new Error(`${file} holds no module`);
  const module = found[1];
  const cut = module.slice(0, Math.floor(module.length / 8) * 4);
  const copy = path.join(folder, 'index.html');
  fs.writeFileSync(copy, html.replace(module, cut));
  return copy;
}

// Each case: how the browser is started or the page changed, the message's
// own cause (a word it must hold) and the texts' key.
const Cases = [
  {name: 'WebAssembly removed from the page', cause: 'noWebAssembly', word: 'WebAssembly',
   before: () => { delete window.WebAssembly; }},
  {name: 'the engine started without a compiler (--jitless)', cause: 'noWebAssembly', word: 'WebAssembly',
   args: ['--js-flags=--jitless']},
  {name: 'a damaged module', cause: 'damagedModule', word: 'повреждена', damaged: true},
  {name: 'a damaged module in a browser that leaves its inflating to the page', cause: 'damagedModule',
   word: 'повреждена', damaged: true, before: () => { delete window.DecompressionStream; }},
  {name: 'a canvas with no 2-D context', cause: 'noCanvas', word: 'canvas',
   before: () => {
     const original = HTMLCanvasElement.prototype.getContext;
     HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
       return type === '2d' ? null : original.call(this, type, ...rest);
     };
   }},
  // A browser whose progress bar refuses its range: the program's start
  // throws as it sets up its progress bar, on the window the page was built
  // with.
  {name: 'an exception while the program starts', cause: 'startError', word: 'ошибка',
   before: () => {
     Object.defineProperty(HTMLProgressElement.prototype, 'max', {
       configurable: true,
       set() {
         window.kvTestThrew = true;
         throw new TypeError('this browser takes no range for a <progress>');
       },
     });
   }},
  // The page's elements can no longer be made once the document is read,
  // as the program's script is started, or (scripts aside) as the program
  // makes its window.
  {name: 'no element can be made after DOMContentLoaded', cause: 'startError', word: 'ошибка',
   before: () => {
     document.addEventListener('DOMContentLoaded', () => {
       Document.prototype.createElement = function () {
         window.kvTestThrew = true;
         throw new DOMException('this page may make no more elements', 'NotSupportedError');
       };
     });
   }},
  {name: 'no element but a script can be made after DOMContentLoaded', cause: 'startError', word: 'ошибка',
   before: () => {
     document.addEventListener('DOMContentLoaded', () => {
       const original = Document.prototype.createElement;
       Document.prototype.createElement = function (name, ...rest) {
         if (String(name).toLowerCase() === 'script') return original.call(this, name, ...rest);
         window.kvTestThrew = true;
         throw new DOMException('this page may make no more elements', 'NotSupportedError');
       };
     });
   }},
];

// A browser whose font API will not load the page's font for the program:
// its promise rejects, or its load throws at once. The program needs no
// particular face (the browser's own stands in where the page's is not
// loaded): the test starts, with no message and no error.
const FontRefusals = [
  {name: 'the font API\'s promise rejects',
   before: () => {
     FontFace.prototype.load = function () {
       window.kvTestRefused = true;
       return Promise.reject(new DOMException('fonts are not loaded here', 'NetworkError'));
     };
   }},
  {name: 'the font API throws as it is asked to load',
   before: () => {
     FontFace.prototype.load = function () {
       window.kvTestRefused = true;
       throw new DOMException('fonts are not loaded here', 'NetworkError');
     };
   }},
];

// What the page shows and gives screen readers once the message is there.
async function readMessage(tab) {
  return tab.evaluate(() => {
    const alert = document.querySelector('[role=alert]');
    if (!alert) return null;
    const style = getComputedStyle(alert.querySelector('p'));
    const box = alert.getBoundingClientRect();
    return {
      inMain: !!alert.closest('main'),
      heading: (alert.querySelector('h2') || {}).textContent || '',
      paragraphs: Array.from(alert.querySelectorAll('p'), (p) => p.textContent),
      texts: window.StartFailureTexts,
      fontSize: parseFloat(style.fontSize),
      rootFontSize: parseFloat(getComputedStyle(document.documentElement).fontSize),
      visible: box.width > 0 && box.height > 0 && box.left >= 0 && box.right <= innerWidth,
      scrollsAcross: document.documentElement.scrollWidth > innerWidth,
      // Neither the window the page was built with nor one half made.
      windowShown: !!document.querySelector('.kv-form'),
      threw: !!window.kvTestThrew,
    };
  });
}

// The fonts an element's text is drawn in, as the browser says.
async function fontsOf(session, selector) {
  await session.send('DOM.enable');
  await session.send('CSS.enable');
  const {root} = await session.send('DOM.getDocument', {depth: -1});
  const {nodeId} = await session.send('DOM.querySelector', {nodeId: root.nodeId, selector});
  const {fonts} = await session.send('CSS.getPlatformFontsForNode', {nodeId});
  return fonts;
}

async function accessibility(session) {
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  const shown = nodes.filter((node) => !node.ignored);
  const level = (node) => ((node.properties || []).find((p) => p.name === 'level') || {value: {}}).value.value;
  return {
    alert: shown.some((node) => node.role && node.role.value === 'alert'),
    main: shown.some((node) => node.role && node.role.value === 'main'),
    headings: shown.filter((node) => node.role && node.role.value === 'heading')
                   .map((node) => ({name: node.name ? node.name.value : '', level: level(node)})),
  };
}

async function runCase(item, folder) {
  const file = item.damaged ? damagedCopy(page, folder) : page;
  const browser = await launch(item.args || []);
  const errors = [];
  try {
    const tab = await browser.newPage();
    tab.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
    tab.on('console', (message) => {
      if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
    });
    await tab.emulate({viewport: View, userAgent: await browser.userAgent()});
    if (item.before) await tab.evaluateOnNewDocument(item.before);
    await tab.goto(pageAddress(file));
    const appeared = await tab.waitForSelector('[role=alert] p', {timeout: WaitMilliseconds})
                              .then(() => true, () => false);
    if (!verdict.check(appeared, `${item.name}: a message shows in the page`)) return;
    const seen = await readMessage(tab);
    const texts = seen.texts;
    const others = Object.keys(texts).filter((key) => !['heading', 'browsers', item.cause].includes(key));
    verdict.check(seen.paragraphs[0] === texts[item.cause] && seen.paragraphs[0].includes(item.word) &&
                  others.every((key) => !seen.paragraphs.includes(texts[key])),
                  `${item.name}: it names its cause: "${seen.paragraphs[0]}"`);
    verdict.check(seen.heading === 'Тест не запустился' && seen.paragraphs.length === 2 &&
                  /Chromium/.test(seen.paragraphs[1]) && /Firefox/.test(seen.paragraphs[1]),
                  `${item.name}: it names the browsers tested: "${seen.paragraphs[1]}"`);
    verdict.check(seen.inMain && seen.visible && !seen.scrollsAcross && !seen.windowShown,
                  `${item.name}: it stands in the page's main landmark, whole, with no half-made window`);
    verdict.check(seen.fontSize >= seen.rootFontSize && seen.fontSize >= 16,
                  `${item.name}: its text is the browser's size: ${seen.fontSize} px`);
    if (item.cause === 'startError')
      verdict.check(seen.threw, `${item.name}: the start did throw`);
    const session = await tab.createCDPSession();
    // The font loads as the page starts; the message is drawn in it once it has.
    await tab.evaluate(() => document.fonts.ready);
    const fonts = await fontsOf(session, '[role=alert] p');
    verdict.check(fonts.length === 1 && fonts[0].familyName === FontFamily && fonts[0].isCustomFont,
                  `${item.name}: it is drawn in the page's font alone: ${JSON.stringify(fonts)}`);
    const tree = await accessibility(session);
    verdict.check(tree.alert, `${item.name}: a screen reader is given it as an alert`);
    verdict.check(tree.main && tree.headings.some((h) => h.name === 'Кворнел' && h.level === 1),
                  `${item.name}: the page keeps its main landmark and its heading: ${JSON.stringify(tree.headings)}`);
    // Errors that came late would show by now.
    await new Promise((resolve) => setTimeout(resolve, 500));
    verdict.check(errors.length === 0, `${item.name}: no uncaught error: ${errors.join(' | ')}`);
  } finally {
    await browser.close();
  }
}

async function runFontRefusal(item) {
  const browser = await launch();
  const errors = [];
  try {
    const tab = await browser.newPage();
    tab.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
    tab.on('console', (message) => {
      if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
    });
    await tab.emulate({viewport: View, userAgent: await browser.userAgent()});
    await tab.evaluateOnNewDocument(item.before);
    await tab.goto(pageAddress(page));
    const started = await tab.waitForSelector('.kv-form.kv-shown .kv-button', {timeout: WaitMilliseconds})
                             .then(() => true, () => false);
    verdict.check(started, `${item.name}: the program shows its window`);
    const seen = await tab.evaluate(() => ({refused: !!window.kvTestRefused,
                                            alert: !!document.querySelector('[role=alert]'),
                                            windows: document.querySelectorAll('.kv-form').length}));
    verdict.check(seen.refused, `${item.name}: the page did ask for its font`);
    verdict.check(!seen.alert && seen.windows === 1, `${item.name}: one window and no message: ` +
                  `${seen.windows} windows, ${seen.alert ? 'a' : 'no'} message`);
    await tab.click('.kv-form.kv-shown .kv-button');
    const asking = await tab.waitForFunction(
        () => Array.from(document.querySelectorAll('.kv-label')).some((l) => /Осталось вопросов:29/.test(l.textContent)),
        {timeout: WaitMilliseconds, polling: 50}).then(() => true, () => false);
    verdict.check(asking, `${item.name}: "Начать" shows statement 1`);
    await new Promise((resolve) => setTimeout(resolve, 500));
    verdict.check(errors.length === 0, `${item.name}: no uncaught error: ${errors.join(' | ')}`);
  } finally {
    await browser.close();
  }
}

// With JavaScript off the page's notice says so, in the page's font too.
async function javaScriptOff() {
  const browser = await launch();
  try {
    const tab = await browser.newPage();
    await tab.setJavaScriptEnabled(false);
    await tab.setViewport(View);
    await tab.goto(pageAddress(page));
    const notice = await tab.$eval('main noscript', (element) => ({
      text: element.textContent,
      size: parseFloat(getComputedStyle(element).fontSize),
      height: element.getBoundingClientRect().height,
    }));
    verdict.check(/JavaScript/.test(notice.text) && notice.height > 0 && notice.size >= 16,
                  `with JavaScript off, the page's notice shows in its main landmark: "${notice.text}"`);
    // The window the page is built with would offer a test that cannot run.
    const windows = await tab.$$eval('.kv-form', (forms) => forms.filter((form) => {
      const box = form.getBoundingClientRect();
      return box.width > 0 && box.height > 0;
    }).length);
    verdict.check(windows === 0, `with JavaScript off, no window shows: ${windows}`);
    const session = await tab.createCDPSession();
    const fonts = await fontsOf(session, 'main noscript');
    verdict.check(fonts.length === 1 && fonts[0].familyName === FontFamily,
                  `with JavaScript off, the notice is drawn in the page's font alone: ${JSON.stringify(fonts)}`);
  } finally {
    await browser.close();
  }
}

(async () => {
  pageAddress(page);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-start-failure-'));
  try {
    for (const item of Cases) {
      try {
        await runCase(item, folder);
      } catch (error) {
        verdict.check(false, `${item.name}: ${error.message}`);
      }
    }
    for (const item of FontRefusals) {
      try {
        await runFontRefusal(item);
      } catch (error) {
        verdict.check(false, `${item.name}: ${error.message}`);
      }
    }
    await javaScriptOff().catch((error) => verdict.check(false, `JavaScript off: ${error.message}`));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  verdict.finish();
})();
