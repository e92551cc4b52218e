// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text the visitor enlarges, and as the browser sets it: a minimum font size of 20 and 24 px (the
// browser's own setting, in a profile of its own), on a desktop and on a
// phone, a zoom of 200 % and 400 %, the text spacing of WCAG 1.4.12 and a
// page 320 CSS px wide. Under each, a whole test by keyboard, and on every
// screen (the intro, the 30 statements, the result) no text overlaps another
// or is cut, every target is at least 24 CSS px, and the page never scrolls
// across. On the result, the words of its picture (legend, captions, score)
// are text that grows too: each whole, apart from the others and the band,
// the score in its disc (result_words.cjs); at the browser's own settings
// they stand on their painted cells and look as painted.
// Usage: node text_grows.cjs <page.html> [one setting's name]
// (WebKit runs one: WebDriver gives it neither a zoom nor a page's device
// pixel ratio.)
'use strict';
const {launch, browserName, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const q = require('./questionnaire.cjs');
const {geometryFaults} = require('./page_geometry.cjs');
const {wordsFaults, paintedPlaceFaults, pixelsTheWordsChange, readerFaults} = require('./result_words.cjs');

const Desktop = {width: 1280, height: 800, deviceScaleFactor: 1};
const Phone = {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// The window's client width, in CSS pixels at the browser's own settings.
const ClientWidth = 311;
// WCAG 1.4.12's spacing, as its test bookmarklets set it on every element.
const TextSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
                    'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
const Settings = [
  {name: 'the browser\'s own settings', viewport: Desktop},
  {name: 'a minimum font size of 20 px', minimumFont: 20, viewport: Desktop},
  {name: 'a minimum font size of 24 px', minimumFont: 24, viewport: Desktop},
  // A zoom divides the page's CSS pixels and multiplies the device pixels per CSS pixel.
  {name: 'a phone at a minimum font size of 20 px', minimumFont: 20, viewport: Phone},
  {name: 'a phone at a minimum font size of 24 px', minimumFont: 24, viewport: Phone},
  {name: 'a zoom of 200 %', viewport: {width: 640, height: 400, deviceScaleFactor: 2}},
  {name: 'a zoom of 400 %', viewport: {width: 320, height: 200, deviceScaleFactor: 4}},
  {name: 'the text spacing of WCAG 1.4.12', spacing: true, viewport: Desktop},
  {name: 'a page 320 CSS px wide', viewport: {width: 320, height: 640, deviceScaleFactor: 1}},
];
const Answers = '213542135421354213542135421354';

const verdict = new Verdict();
const [file, only] = process.argv.slice(2);
const score = q.scoreOf(Answers);

async function spaceText(page, setting) {
  if (setting.spacing) await page.addStyleTag({content: TextSpacing});
}

async function screen(page, what, faultsSeen) {
  const faults = await geometryFaults(page, {minTarget: 24});
  if (faults.length) faultsSeen.push(`${what}: ${faults.join('; ')}`);
}

// The result's words, once the page has laid them out for the settings.
async function resultWords(page, setting) {
  let found = await wordsFaults(page, score);
  for (const end = Date.now() + WaitMilliseconds; found.faults.length && Date.now() < end;) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    found = await wordsFaults(page, score);
  }
  const words = found.seen.words;
  const sizes = [...new Set(words.map((w) => w.fontSize))].join(', ');
  verdict.check(found.faults.length === 0, `${setting.name}: the result's ${words.length} words are whole, ` +
                `apart from each other and the band, the score in its disc (at ${sizes} px)` +
                (found.faults.length ? `: ${found.faults.slice(0, 6).join('; ')}` : ''));
  if (setting.minimumFont)
    verdict.check(words.length > 0 && words.every((w) => w.fontSize >= setting.minimumFont),
                  `${setting.name}: the result's words are set at ${sizes} px`);
  if (!setting.minimumFont && !setting.spacing && setting.viewport === Desktop) {
    const faults = paintedPlaceFaults(found.seen, ClientWidth);
    verdict.check(faults.length === 0, `${setting.name}: each word stands on its painted cell` +
                  (faults.length ? `: ${faults.slice(0, 4).join('; ')}` : ''));
    const changed = await pixelsTheWordsChange(page);
    verdict.check(changed.inCells === 0 && changed.outside === 0,
                  `${setting.name}: the window with its words looks as painted: ` +
                  `${changed.inCells} pixels differ in the cells, ${changed.outside} outside`);
  }
  // The accessibility tree comes through Chromium's DevTools protocol,
  // which the other browsers' drivers lack.
  if (browserName() !== 'chromium') return;
  const heard = await readerFaults(page, score);
  verdict.check(heard.length === 0, `${setting.name}: a screen reader is given the result in words ` +
                'and none of the picture\'s words' + (heard.length ? `: ${heard.join('; ')}` : ''));
}

async function run(setting, address) {
  const browser = await launch([], {minimumFont: setting.minimumFont});
  try {
    const page = await browser.newPage();
    await page.setViewport(setting.viewport);
    await page.goto(address);
    await q.waitForState(page, (s) => s.started && s.focusText === 'Начать');
    await spaceText(page, setting);
    if (setting.minimumFont) {
      const size = await page.evaluate(() => parseFloat(getComputedStyle(
          document.querySelector('.kv-form .kv-label')).fontSize));
      verdict.check(size >= setting.minimumFont,
                    `${setting.name}: the browser sets the window's text at ${size} px`);
    }
    const faultsSeen = [];
    await screen(page, 'the intro', faultsSeen);
    await page.keyboard.press('Enter');
    await q.waitForState(page, (s) => s.remaining === 29);
    for (let n = 1; n <= 30; n++) {
      await screen(page, `statement ${n}`, faultsSeen);
      const text = q.OptionTexts[Number(Answers[n - 1])];
      await page.keyboard.press(Answers[n - 1]);
      let state = await q.waitForState(page, (s) => s.checked[0] === text);
      if (state.checked[0] !== text) throw new Error(`statement ${n}: the digit chose ${state.checked}`);
      await page.keyboard.press('Tab');
      state = await q.waitForState(page, (s) => s.focusText === 'Дальше');
      if (state.focusText !== 'Дальше') throw new Error(`statement ${n}: Tab did not reach "Дальше"`);
      await page.keyboard.press('Enter');
      state = await q.waitForState(page, (s) => n === 30 ? s.resultShown : s.remaining === 29 - n);
      if (n === 30 ? !state.resultShown : state.remaining !== 29 - n)
        throw new Error(`statement ${n}: "Дальше" did not move on`);
    }
    await screen(page, 'the result', faultsSeen);
    await resultWords(page, setting);
    verdict.check(faultsSeen.length === 0, `${setting.name}: on all 32 screens every text is whole ` +
                  'and apart, every target big enough, and the page never scrolls across' +
                  (faultsSeen.length ? `: ${faultsSeen.slice(0, 4).join(' | ')}` : ''));
  } finally {
    await browser.close();
  }
}

(async () => {
  const address = pageAddress(file);
  const chosen = Settings.filter((setting) => !only || setting.name === only);
  if (!chosen.length) throw new Error(`no setting "${only}"`);
  for (const setting of chosen) {
    try {
      await run(setting, address);
    } catch (error) {
      verdict.check(false, `${setting.name}: ${error.message}`);
    }
  }
  verdict.finish();
})();
