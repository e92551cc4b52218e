// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as WebKit lays it out against Chromium's: the same page in
// both at the same view, the same keys pressed in each, and on the intro,
// every statement and the result, each element of the window (the window,
// its texts, options, radio buttons, button, bar and canvas) in the same box
// within a CSS pixel on every side.
// WebKitGTK, unlike Safari and Chromium, gives every letter a whole pixel's
// advance, so its texts come out up to 6 % wider: the program's rule that
// the intro's text fit its width then sets the window's text a pixel
// smaller there. Chromium's window is given the size WebKit's has, and a
// box as wide as its text (an option's words) may end as much further on,
// or nearer, as its text is wider or narrower in WebKit. WebKitGTK's own
// theme draws the progress bar 6 px thick, whatever width the page gives it
// (Safari draws its own control): the bar is compared along its length and
// at its left edge, where it stands. The cells of the result's words are
// as wide as the program measures their texts, so they are allowed the same.
// Usage: node control_boxes.cjs <index.html> <strings.txt>
'use strict';
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const q = require('./questionnaire.cjs');

const View = {width: 800, height: 600, deviceScaleFactor: 1};
const Answers = '352143521435214352143521435214';
const Slack = 1;

const verdict = new Verdict();
const [file] = process.argv.slice(2);

// The window's text size, and the one it is set to where asked.
function textSize(size) {
  const form = document.querySelector('.kv-form.kv-shown');
  if (size) form.style.fontSize = size;
  return getComputedStyle(form).fontSize;
}

// Every element of the shown window that has a box, in document order, with
// the width of its own text.
function boxes() {
  const form = document.querySelector('.kv-form.kv-shown');
  if (!form) return [];
  return [form, ...form.querySelectorAll('*')].filter((element) => element.getClientRects().length)
      .map((element) => {
        const box = element.getBoundingClientRect();
        const texts = Array.from(element.childNodes).filter((n) => n.nodeType === Node.TEXT_NODE);
        const own = texts.map((n) => n.data).join('').trim();
        // A cell of the result's words is as wide as the program measured
        // its text, which is in the span inside it.
        const cell = element.classList.contains('kv-word');
        let textWidth = 0;
        for (const text of cell ? [element] : texts) {
          const range = document.createRange();
          range.selectNodeContents(text);
          textWidth = Math.max(textWidth, range.getBoundingClientRect().width);
        }
        return {name: `${element.tagName.toLowerCase()}.${[...element.classList].join('.')}` +
                      (own ? ` "${own.slice(0, 24)}"` : ''),
                left: box.left, top: box.top, right: box.right, bottom: box.bottom, textWidth,
                fitsText: textWidth > 0 && (cell || Math.abs(box.width - textWidth) < 1)};
      });
}

function faults(chromium, webkit) {
  const found = [];
  if (chromium.map((b) => b.name).join('|') !== webkit.map((b) => b.name).join('|'))
    return [`the elements differ: ${chromium.length} in Chromium, ${webkit.length} in WebKit`];
  chromium.forEach((want, i) => {
    const have = webkit[i];
    const wider = want.fitsText ? Math.abs(have.textWidth - want.textWidth) : 0;
    const sides = want.name.startsWith('progress.') ? ['left', 'top', 'bottom'] : ['left', 'top', 'right', 'bottom'];
    const off = sides.filter((side) =>
        Math.abs(have[side] - want[side]) > Slack + (side === 'right' ? wider : 0));
    if (off.length)
      found.push(`${want.name}: ${off.map((side) => `${side} ${have[side].toFixed(1)} against ` +
                                                     `${want[side].toFixed(1)}`).join(', ')}`);
  });
  return found;
}

// The same step in both browsers, then the window's boxes compared.
async function compare(tabs, what, step, ready) {
  for (const tab of tabs) {
    if (step) await step(tab);
    const state = await q.waitForState(tab, ready);
    if (!ready(state)) throw new Error(`${what}: the window did not come (${JSON.stringify(state.counter)})`);
  }
  await tabs[0].evaluate(textSize, await tabs[1].evaluate(textSize));
  const [chromium, webkit] = await Promise.all(tabs.map((tab) => tab.evaluate(boxes)));
  const found = faults(chromium, webkit);
  verdict.check(chromium.length > 0 && found.length === 0,
                `${what}: ${chromium.length} boxes the same within ${Slack} px` +
                (found.length ? `: ${found.slice(0, 6).join('; ')}` : ''));
}

(async () => {
  const address = pageAddress(file);
  const browsers = [await launch([], {browser: 'chromium'}), await launch([], {browser: 'webkit'})];
  try {
    const tabs = [];
    for (const browser of browsers) {
      const tab = await browser.newPage();
      await tab.setViewport(View);
      await tab.goto(address);
      tabs.push(tab);
    }
    await compare(tabs, 'the intro', null, (s) => s.started && s.focusText === 'Начать');
    await compare(tabs, 'statement 1', (tab) => tab.keyboard.press('Enter'), (s) => s.remaining === 29);
    for (let n = 1; n <= 30; n++) {
      const text = q.OptionTexts[Number(Answers[n - 1])];
      await compare(tabs, `statement ${n}, "${text}" chosen`,
                    (tab) => tab.keyboard.press(Answers[n - 1]), (s) => s.checked[0] === text);
      await compare(tabs, n === 30 ? 'the result' : `statement ${n + 1}`, async (tab) => {
        await tab.keyboard.press('Tab');
        await q.waitForState(tab, (s) => s.focusText === 'Дальше', WaitMilliseconds);
        await tab.keyboard.press('Enter');
      }, (s) => n === 30 ? s.resultShown : s.remaining === 29 - n);
    }
  } catch (error) {
    verdict.check(false, error.message);
  } finally {
    for (const browser of browsers) await browser.close();
  }
  verdict.finish();
})();
