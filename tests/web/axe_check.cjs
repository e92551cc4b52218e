// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core, with the rules of WCAG 2.2 A and AA and its best practices, over
// the page on each screen a visitor meets: the intro, a statement, a
// statement with a choice made, and the result; and the message a browser
// without WebAssembly gets instead; on a desktop's window and on a phone's
// touch screen. Every screen must show no violation at all.
// Usage: node axe_check.cjs <page.html> <strings.txt>
'use strict';
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const q = require('./questionnaire.cjs');

const Views = {
  desktop: {width: 1280, height: 800, deviceScaleFactor: 1},
  phone: {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
};
const Tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

const verdict = new Verdict();
const [file] = process.argv.slice(2);

async function violations(page) {
  await page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
  return page.evaluate(async (tags) => {
    const results = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
    return results.violations.map((v) => `${v.id} (${v.nodes.length}: ${
        v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')})`);
  }, Tags);
}

async function check(page, view, screen) {
  const found = await violations(page);
  verdict.check(found.length === 0, `${view}, ${screen}: ${found.length ? found.join('; ') : 'no violation'}`);
}

async function click(page, selector, text) {
  const centre = await q.centreOfText(page, selector, text);
  if (!centre) throw new Error(`no "${text}" on the page`);
  await page.mouse.click(centre.x, centre.y);
}

(async () => {
  const address = pageAddress(file);
  const browser = await launch();
  try {
    for (const [view, viewport] of Object.entries(Views)) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      await page.goto(address);
      await q.waitForState(page, (s) => s.started && s.focusText === 'Начать');
      await check(page, view, 'the intro');
      await click(page, '.kv-button', 'Начать');
      await q.waitForState(page, (s) => s.remaining === 29);
      await check(page, view, 'a statement');
      await click(page, '.kv-option span', q.OptionTexts[3]);
      await q.waitForState(page, (s) => s.checked.length === 1);
      await check(page, view, 'a statement with a choice');
      for (let n = 1; n <= 30; n++) {
        if (n > 1) {
          await page.keyboard.press('3');
          await q.waitForState(page, (s) => s.checked.length === 1);
        }
        await click(page, '.kv-button', 'Дальше');
        await q.waitForState(page, (s) => n === 30 ? s.resultShown : s.remaining === 29 - n);
      }
      const state = await q.pageState(page);
      verdict.check(state.resultShown, `${view}: the result is shown`);
      await check(page, view, 'the result');
      await page.close();

      const failed = await browser.newPage();
      await failed.setViewport(viewport);
      await failed.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      await failed.goto(address);
      await failed.waitForSelector('[role=alert] p', {timeout: WaitMilliseconds});
      await check(failed, view, 'the message of a browser without WebAssembly');
      await failed.close();
    }
  } catch (error) {
    verdict.check(false, error.message);
  } finally {
    await browser.close();
  }
  verdict.finish();
})();
