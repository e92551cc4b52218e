// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus mark (:focus-visible) on a statement screen, as a
// person sees it, along the walk of tests/support/focus_walk.txt, which the
// desktop's tests walk too: an option chosen by mouse, then Tab to
// "Дальше", Shift+Tab back into the options (a page's Tab goes on past the
// window's last stop to the browser's next, so it never comes round), an
// arrow, and Tab. After each key the screen may change only around the
// control that lost the focus and the one that took it, and around the one
// that took it the browser's focus ring must show, outside the control's
// own box. In Chromium, or Firefox with KVORNEL_WEB_BROWSER=firefox.
// Usage: node focus_mark.cjs <page.html>
'use strict';
const fs = require('fs');
const path = require('path');
const {launch, pageAddress, Verdict} = require('./browser.cjs');
const q = require('./questionnaire.cjs');
const {settledShot, differingPixels} = require('./screenshots.cjs');

// How far outside its control a browser may draw the focus ring, in CSS pixels.
const RingReach = 4;
// The least number of pixels of a ring round the smallest control, a radio button.
const RingLeast = 20;

const verdict = new Verdict();
const [file] = process.argv.slice(2);

// The walk's steps, each with the browser's key and the texts of the
// control that takes the focus and the one that loses it.
function walk() {
  const text = (control) => (control === 'next' ? 'Дальше' : q.OptionTexts[Number(control.replace('option', ''))]);
  return fs.readFileSync(path.join(__dirname, '..', 'support', 'focus_walk.txt'), 'utf8').split('\n')
      .filter((line) => line.trim() && !line.startsWith('#'))
      .map((line) => {
        const [, key, focused, left, ...what] = line.trim().split(/\s+/);
        return {key, focused: text(focused), left: left === '-' ? null : text(left), what: what.join(' ')};
      });
}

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

const within = (box, reach) => ([x, y]) =>
  x >= box.left - reach && x < box.right + reach && y >= box.top - reach && y < box.bottom + reach;

// One key's change: the ring round `marked`, nothing away from it and `left`.
async function checkStep(page, step, before, after, marked, left, boxes) {
  const changed = await differingPixels(page, before, after);
  if (!changed) throw new Error(`${step}: the screenshots differ in size`);
  const allowed = [boxes[marked], boxes[left]];
  const away = changed.filter((p) => !allowed.some((box) => within(box, RingReach)(p)));
  verdict.check(away.length === 0, `${step}: nothing changed away from the focus` +
                (away.length ? ` (${away.length} pixels, the first at ${away[0]})` : ''));
  const ring = changed.filter((p) => within(boxes[marked], RingReach)(p) && !within(boxes[marked], 0)(p));
  verdict.check(ring.length >= RingLeast,
                `${step}: the focus ring shows round "${marked}" (${ring.length} pixels changed round it)`);
}

// Presses a key of the walk ("Down", "shift+Tab") and waits for the focus to
// go where the walk says.
async function press(page, key, expectedFocus) {
  const shift = key.startsWith('shift+');
  const name = {Down: 'ArrowDown', Up: 'ArrowUp'}[key.replace('shift+', '')] || key.replace('shift+', '');
  if (shift) await page.keyboard.down('Shift');
  await page.keyboard.press(name);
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
    const [chosen, ...keys] = walk();
    if (chosen.key !== 'click') throw new Error('the walk does not start with a click');
    const option = await q.centreOfText(page, '.kv-option span', chosen.focused);
    await page.mouse.click(option.x, option.y);
    await q.waitForState(page, (s) => s.checked[0] === chosen.focused && s.focusText === chosen.focused);
    const boxes = await focusBoxes(page);
    let before = await settledShot(page);
    for (const step of keys) {
      await press(page, step.key, step.focused);
      const after = await settledShot(page);
      await checkStep(page, `${step.key} ${step.what}`, before, after, step.focused, step.left, boxes);
      before = after;
    }
  } catch (error) {
    verdict.check(false, `the walk went through: ${error.message}`);
  } finally {
    await browser.close();
  }
  verdict.finish();
})();
