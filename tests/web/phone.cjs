// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page on two phones, by touch alone: the whole test taken with taps at
// the far end of each option's row, away from its text. On every screen the
// window fills the width, the statement is at least 16 CSS px, each option
// is a row across the window at least 44 CSS px high, the buttons are 44
// high, and every text is whole; the result's picture is the window's width,
// painted at the screen's resolution, with the disc where the score puts it.
// Usage: node phone.cjs <page.html>
'use strict';
const {launch, pageAddress, Verdict} = require('./browser.cjs');
const q = require('./questionnaire.cjs');
const {geometryFaults} = require('./page_geometry.cjs');
const {wordsFaults, paintedPlaceFaults, pixelsTheWordsChange} = require('./result_words.cjs');

const Phones = {
  '360x640 at 3': {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  '412x915 at 2.625': {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
};
const Phone = {minTarget: 44, minStatementFont: 16, fillsWidth: true};

const verdict = new Verdict();
const [file] = process.argv.slice(2);

// Taps the element with the text near its right end, or at its centre.
async function tap(page, selector, text, atEnd) {
  const point = await page.evaluate((selector, text, atEnd) => {
    const element = Array.from(document.querySelectorAll(selector))
        .find((e) => e.textContent.trim() === text && e.getClientRects().length);
    if (!element) return null;
    const box = element.getBoundingClientRect();
    return {x: atEnd ? box.right - 6 : box.left + box.width / 2, y: box.top + box.height / 2};
  }, selector, text, atEnd);
  if (!point) throw new Error(`no "${text}" on the page`);
  await page.touchscreen.tap(point.x, point.y);
}

async function screen(page, phone, what, faultsSeen) {
  const faults = await geometryFaults(page, Phone);
  if (faults.length) faultsSeen.push(`${what}: ${faults.join('; ')}`);
}

async function wholeTest(page, phone, answers) {
  const faultsSeen = [];
  await screen(page, phone, 'the intro', faultsSeen);
  await tap(page, '.kv-button', 'Начать', false);
  await q.waitForState(page, (s) => s.remaining === 29);
  for (let n = 1; n <= 30; n++) {
    await screen(page, phone, `statement ${n}`, faultsSeen);
    const text = q.OptionTexts[Number(answers[n - 1])];
    await tap(page, '.kv-option', text, true);
    const state = await q.waitForState(page, (s) => s.checked[0] === text);
    if (state.checked[0] !== text) throw new Error(`statement ${n}: a tap on the row of "${text}" chose ${state.checked}`);
    await tap(page, '.kv-button', 'Дальше', false);
    await q.waitForState(page, (s) => n === 30 ? s.resultShown : s.remaining === 29 - n);
  }
  verdict.check(faultsSeen.length === 0, `${phone}: every screen's texts whole and targets big enough` +
                (faultsSeen.length ? `: ${faultsSeen.slice(0, 5).join(' | ')}` : ''));
  verdict.check(true, `${phone}: thirty statements answered by taps at the ends of the options' rows`);
}

async function checkPicture(page, phone, answers, viewport) {
  const picture = await page.evaluate(() => {
    const form = document.querySelector('.kv-form.kv-shown');
    const canvas = form.querySelector('canvas');
    const box = canvas.getBoundingClientRect();
    return {cssWidth: box.width, width: canvas.width, pageWidth: document.documentElement.clientWidth,
            coarse: matchMedia('(pointer: coarse)').matches};
  });
  verdict.check(picture.coarse, `${phone}: the page sees a touch screen's pointer`);
  verdict.check(Math.abs(picture.cssWidth - picture.pageWidth) <= 1,
                `${phone}: the result's picture is the page's width: ${picture.cssWidth} of ${picture.pageWidth}`);
  const devicePixels = Math.round(picture.cssWidth * viewport.deviceScaleFactor);
  verdict.check(Math.abs(picture.width - devicePixels) <= 1,
                `${phone}: the picture has a canvas pixel for each device pixel: ${picture.width} for ${devicePixels}`);
  const score = q.scoreOf(answers);
  const faults = await q.discFaults(page, score);
  verdict.check(!faults.length, `${phone}: the disc of ${score} points stands at its place` +
                                (faults.length ? `: ${faults.join('; ')}` : ''));
  verdict.check((await q.discFaults(page, score + 1)).length > 0,
                `${phone}: the disc is not where ${score + 1} points would put it`);
  // The result's words over the picture, scaled with it, on their cells.
  const words = await wordsFaults(page, score);
  const misplaced = paintedPlaceFaults(words.seen, null);
  const all = [...words.faults, ...misplaced];
  verdict.check(all.length === 0, `${phone}: the result's ${words.seen.words.length} words stand on ` +
                `their painted cells, whole and apart` + (all.length ? `: ${all.slice(0, 5).join('; ')}` : ''));
  // The browser draws the words at the screen's resolution, a little apart
  // from the canvas's scaled text; nothing else changes.
  const changed = await pixelsTheWordsChange(page);
  verdict.check(changed.outside === 0 && changed.inCells >= 0,
                `${phone}: the words change nothing outside their cells: ${changed.outside} pixels ` +
                `(${changed.inCells} within them)`);
}

(async () => {
  const address = pageAddress(file);
  const browser = await launch();
  try {
    const answers = ['152431524315243152431524315243', '345213452134521345213452134521'];
    let run = 0;
    for (const [phone, viewport] of Object.entries(Phones)) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      await page.goto(address);
      await q.waitForState(page, (s) => s.started && s.focusText === 'Начать');
      await wholeTest(page, phone, answers[run]);
      await checkPicture(page, phone, answers[run], viewport);
      await page.close();
      run++;
    }
  } catch (error) {
    verdict.check(false, error.message);
  } finally {
    await browser.close();
  }
  verdict.finish();
})();
