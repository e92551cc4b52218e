// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's landmarks as a screen reader gets them, in headless Chromium:
// one main landmark that holds the window, and one level-1 heading with the
// program's name, hidden from sight but not from screen readers, on the
// intro and on a statement.
// Usage: node landmarks.cjs <index.html>
'use strict';
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const q = require('./questionnaire.cjs');

const verdict = new Verdict();
const page = process.argv[2];

async function landmarks(tab, when) {
  const session = await tab.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const shown = nodes.filter((node) => !node.ignored);
  const byId = new Map(shown.map((node) => [node.nodeId, node]));
  const role = (node) => (node.role ? node.role.value : '');
  const level = (node) => ((node.properties || []).find((p) => p.name === 'level') || {value: {}}).value.value;
  const inside = (node, wanted) => {
    for (let up = byId.get(node.parentId); up; up = byId.get(up.parentId))
      if (role(up) === wanted) return true;
    return false;
  };
  const mains = shown.filter((node) => role(node) === 'main');
  const firstLevel = shown.filter((node) => role(node) === 'heading' && level(node) === 1);
  const controls = shown.filter((node) => ['button', 'radio', 'progressbar'].includes(role(node)));
  verdict.check(mains.length === 1, `${when}: one main landmark (${mains.length})`);
  verdict.check(firstLevel.length === 1 && firstLevel[0].name.value === 'Кворнел',
                `${when}: one level-1 heading, "Кворнел": ${JSON.stringify(firstLevel.map((h) => h.name.value))}`);
  verdict.check(controls.length > 0 && controls.every((node) => inside(node, 'main')),
                `${when}: the window's ${controls.length} controls are in the main landmark`);
  const heading = await tab.$eval('h1', (h) => {
    const box = h.getBoundingClientRect();
    return {width: box.width, height: box.height};
  });
  verdict.check(heading.width <= 1 && heading.height <= 1, `${when}: the heading takes no room on screen`);
}

(async () => {
  const address = pageAddress(page);
  const browser = await launch();
  try {
    const tab = await browser.newPage();
    tab.on('pageerror', (error) => verdict.check(false, `no error in the page: ${error.message}`));
    await tab.setViewport({width: 400, height: 300});
    await tab.goto(address);
    await tab.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds});
    await landmarks(tab, 'the intro');
    const start = await q.centreOfText(tab, '.kv-button', 'Начать');
    await tab.mouse.click(start.x, start.y);
    const state = await q.waitForState(tab, (s) => s.remaining === 29);
    if (state.remaining !== 29) throw new Error(`"Начать" did not show statement 1: ${state.counter}`);
    await landmarks(tab, 'a statement');
  } catch (error) {
    verdict.check(false, error.message);
  } finally {
    await browser.close();
  }
  verdict.finish();
})();
