// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one of the layer's suites, built as a page, in headless Chromium or
// Firefox (browser.cjs): doctest's count of its cases and its exit code
// decide the test.
// Usage: node layer_suite.cjs <suite.html>
'use strict';
const {launch, pageAddress, WaitMilliseconds} = require('./browser.cjs');

(async () => {
  const address = pageAddress(process.argv[2]);
  const browser = await launch();
  let code = 1;
  try {
    const page = await browser.newPage();
    page.on('console', (message) => console.log(message.text()));
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    await page.goto(address);
    await page.waitForFunction(() => document.body.dataset.exitCode !== undefined,
                               {timeout: WaitMilliseconds, polling: 100});
    const exit = await page.evaluate(() => document.body.dataset.exitCode);
    const output = await page.evaluate(() => document.getElementById('output').textContent);
    const summary = /test cases: *(\d+) \| *(\d+) passed \| *(\d+) failed/.exec(output);
    if (!summary) console.log('FAIL: the suite printed no count of its cases');
    code = summary && exit === '0' && summary[1] !== '0' && summary[3] === '0' ? 0 : 1;
    if (exit !== '0') console.log(`the suite ended with ${exit}`);
  } catch (error) {
    console.log(`FAIL: ${error.message}`);
  } finally {
    await browser.close();
  }
  process.exit(code);
})();
