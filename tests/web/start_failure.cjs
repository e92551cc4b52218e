// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a browser that cannot run the test, in headless Chromium: no
// WebAssembly (removed from the page, or the engine started without a
// compiler), a damaged module, a canvas with no 2-D context, a font the
// browser will not load, an exception while the program starts, a page that
// can make no more elements once it is read. Each must end in a message in
// the page, in place of the window the page was built with, which says
// exactly its own cause and the browsers tested, at the browser's text size
// and, where the browser takes the page's font, in it, given to screen
// readers as an alert, with no uncaught error; and the page keeps its
// landmark and heading. The font's cases run on the one-file page and on
// the served site, whose program comes as files of its own. With JavaScript off, the page's notice shows in
// its font, and no window.
// Usage: node start_failure.cjs <index.html> <the served site's index.html>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const {serve} = require('./serve.cjs');

const verdict = new Verdict();
const [page, site] = process.argv.slice(2);
const View = {width: 800, height: 600, deviceScaleFactor: 1};
const FontFamily = 'Kvornel Sans';

// What the message says, word for word: its heading, each cause, and the
// browsers tested.
const Heading = 'Тест не запустился';
const Causes = {
  noWebAssembly: 'В этом браузере нет поддержки WebAssembly, на которой работает тест: ' +
                 'она отключена в настройках, или браузер слишком старый.',
  damagedModule: 'Программа теста в этой странице повреждена, и браузер не смог её загрузить. ' +
                 'Скачайте страницу заново.',
  noCanvas: 'Браузер не даёт странице рисовать на холсте (canvas), а результат теста рисуется на нём. ' +
            'Возможно, рисование запрещено настройками или расширением браузера.',
  noFont: 'Браузер не загрузил шрифт, которым тест показывает свои тексты. ' +
          'Возможно, загрузка шрифтов страниц запрещена настройками или расширением браузера.',
  startError: 'Во время запуска теста произошла непредвиденная ошибка. Попробуйте загрузить страницу заново.',
};
const Browsers = 'Тест проверяется в Chromium и Firefox. Браузеры на тех же движках (Google Chrome, Edge, ' +
                 'Opera, Яндекс Браузер) скорее всего тоже подойдут, но отдельно не проверялись.';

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

// Each case: how the browser is started or the page changed, and the
// message's cause. Those with onSite run on the served site too; those with
// fontRefused leave the program waiting, its module compiled, for a font
// that never comes.
const Cases = [
  {name: 'WebAssembly removed from the page', cause: 'noWebAssembly',
   before: () => { delete window.WebAssembly; }},
  {name: 'the engine started without a compiler (--jitless)', cause: 'noWebAssembly',
   args: ['--js-flags=--jitless']},
  {name: 'a damaged module', cause: 'damagedModule', damaged: true},
  {name: 'a damaged module in a browser that leaves its inflating to the page', cause: 'damagedModule',
   damaged: true, before: () => { delete window.DecompressionStream; }},
  {name: 'a canvas with no 2-D context', cause: 'noCanvas',
   before: () => {
     const original = HTMLCanvasElement.prototype.getContext;
     HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
       return type === '2d' ? null : original.call(this, type, ...rest);
     };
   }},
  // A browser whose progress bar refuses its range: the program's start
  // throws as it sets up its progress bar, on the window the page was built
  // with.
  {name: 'an exception while the program starts', cause: 'startError',
   before: () => {
     Object.defineProperty(HTMLProgressElement.prototype, 'max', {
       configurable: true,
       set() {
         window.kvTestThrew = true;
         throw new TypeError('this browser takes no range for a <progress>');
       },
     });
   }},
  // A browser that will not load the page's font for the program: its
  // font API's promise rejects, its load throws at once, or it has no font
  // API at all. The page's stylesheet still loads the font for the message.
  {name: "the font API's promise rejects", cause: 'noFont', onSite: true, fontRefused: true,
   before: () => {
     FontFace.prototype.load = function () {
       return Promise.reject(new DOMException('fonts are not loaded here', 'NetworkError'));
     };
   }},
  {name: 'the font API throws as it is asked to load', cause: 'noFont', onSite: true, fontRefused: true,
   before: () => {
     FontFace.prototype.load = function () {
       throw new DOMException('fonts are not loaded here', 'NetworkError');
     };
   }},
  {name: 'no font API (document.fonts)', cause: 'noFont', onSite: true, fontRefused: true,
   before: () => { delete Document.prototype.fonts; }},
  // The page's elements can no longer be made once the document is read,
  // as the program's script is started, or (scripts aside) as the program
  // makes its window.
  {name: 'no element can be made after DOMContentLoaded', cause: 'startError',
   before: () => {
     document.addEventListener('DOMContentLoaded', () => {
       Document.prototype.createElement = function () {
         window.kvTestThrew = true;
         throw new DOMException('this page may make no more elements', 'NotSupportedError');
       };
     });
   }},
  {name: 'no element but a script can be made after DOMContentLoaded', cause: 'startError',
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

// Runs one case on the page at the address; `at` names where it is.
async function runCase(item, at, address) {
  const browser = await launch(item.args || []);
  const errors = [];
  const name = `${item.name} (${at})`;
  try {
    const tab = await browser.newPage();
    tab.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
    tab.on('console', (message) => {
      if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
    });
    await tab.emulate({viewport: View, userAgent: await browser.userAgent()});
    if (item.before) await tab.evaluateOnNewDocument(item.before);
    await tab.goto(address);
    const appeared = await tab.waitForSelector('[role=alert] p', {timeout: WaitMilliseconds})
                              .then(() => true, () => false);
    if (!verdict.check(appeared, `${name}: a message shows in the page`)) {
      const windows = await tab.$$eval('.kv-form.kv-shown', (forms) => forms.length);
      console.log(`  (the page shows ${windows} window(s) the program has taken over)`);
      return;
    }
    if (item.fontRefused) {
      // The program's module is compiled, and the program would start now
      // if it were going to: it must stay stopped, with no window.
      const compiled = await tab.waitForFunction(() => window.Module && typeof Module.asm === 'object',
                                                 {timeout: WaitMilliseconds, polling: 50})
                                .then(() => true, () => false);
      verdict.check(compiled, `${name}: the program's module was compiled`);
    }
    const seen = await readMessage(tab);
    verdict.check(seen.paragraphs[0] === Causes[item.cause],
                  `${name}: it says its cause, word for word: "${seen.paragraphs[0]}"`);
    verdict.check(seen.heading === Heading && seen.paragraphs.length === 2 && seen.paragraphs[1] === Browsers,
                  `${name}: it names the browsers tested: "${seen.paragraphs[1]}"`);
    verdict.check(seen.inMain && seen.visible && !seen.scrollsAcross && !seen.windowShown,
                  `${name}: it stands in the page's main landmark, whole, with no window, whole or half made`);
    verdict.check(seen.fontSize >= seen.rootFontSize && seen.fontSize >= 16,
                  `${name}: its text is the browser's size: ${seen.fontSize} px`);
    if (item.cause === 'startError')
      verdict.check(seen.threw, `${name}: the start did throw`);
    const session = await tab.createCDPSession();
    // A browser that refuses the font draws the message in a face of its
    // own; elsewhere the font loads as the page starts, and the message is
    // drawn in it once it has.
    if (!item.fontRefused) {
      await tab.evaluate(() => document.fonts.ready);
      const fonts = await fontsOf(session, '[role=alert] p');
      verdict.check(fonts.length === 1 && fonts[0].familyName === FontFamily && fonts[0].isCustomFont,
                    `${name}: it is drawn in the page's font alone: ${JSON.stringify(fonts)}`);
    }
    const tree = await accessibility(session);
    verdict.check(tree.alert, `${name}: a screen reader is given it as an alert`);
    verdict.check(tree.main && tree.headings.some((h) => h.name === 'Кворнел' && h.level === 1),
                  `${name}: the page keeps its main landmark and its heading: ${JSON.stringify(tree.headings)}`);
    // Errors that came late would show by now.
    await new Promise((resolve) => setTimeout(resolve, 500));
    const late = await readMessage(tab);
    verdict.check(!late.windowShown && late.paragraphs[0] === Causes[item.cause],
                  `${name}: the message still stands alone`);
    verdict.check(errors.length === 0, `${name}: no uncaught error: ${errors.join(' | ')}`);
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
  pageAddress(site);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-start-failure-'));
  // The site as a web server sends it: compressed, the module as application/wasm.
  const server = await serve(path.dirname(path.resolve(site)), {compress: true});
  try {
    for (const item of Cases) {
      const places = [['the one-file page', () => pageAddress(item.damaged ? damagedCopy(page, folder) : page)]];
      if (item.onSite) places.push(['the served site', () => `${server.origin}/${path.basename(site)}`]);
      for (const [at, address] of places) {
        try {
          await runCase(item, at, address());
        } catch (error) {
          verdict.check(false, `${item.name} (${at}): ${error.message}`);
        }
      }
    }
    await javaScriptOff().catch((error) => verdict.check(false, `JavaScript off: ${error.message}`));
  } finally {
    await server.stop();
    fs.rmSync(folder, {recursive: true, force: true});
  }
  verdict.finish();
})();
