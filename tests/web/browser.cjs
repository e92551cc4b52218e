// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's browsers, headless, for the web tests: never a downloaded one.
// Chromium by default; Firefox ESR, over WebDriver BiDi, where a test asks
// for it or KVORNEL_WEB_BROWSER=firefox. Every wait is bounded; states are
// polled for.
'use strict';
const puppeteer = require('puppeteer-core');
const path = require('path');
const fs = require('fs');

const Chromium = '/usr/bin/chromium';
const Firefox = '/usr/bin/firefox-esr';
// What every wait may take at most, on a loaded machine.
const WaitMilliseconds = 30000;
// Exit code CTest reads as "skipped".
const Skipped = 77;

// Which browser the run drives: "chromium" or "firefox".
function browserName() {
  return process.env.KVORNEL_WEB_BROWSER || 'chromium';
}

async function launch(extraArguments = []) {
  if (browserName() === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: Firefox,
      headless: true,
      args: extraArguments,
      protocolTimeout: WaitMilliseconds,
    });
  }
  return puppeteer.launch({
    executablePath: Chromium,
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--allow-file-access-from-files', ...extraArguments],
    protocolTimeout: WaitMilliseconds,
  });
}

// The page as a file:// address. Without the web build folder (make web has
// not run; CTest names it in KVORNEL_WEB_BUILD_DIR) the test is skipped; a
// page missing from a web build is a failure.
function pageAddress(file) {
  if (!fs.existsSync(file)) {
    const folder = process.env.KVORNEL_WEB_BUILD_DIR;
    if (folder && !fs.existsSync(folder)) {
      console.log(`SKIP: there is no web build in ${folder} (make web)`);
      process.exit(Skipped);
    }
    console.log(`FAIL: the web build has no ${file}`);
    process.exit(1);
  }
  return 'file://' + path.resolve(file);
}

// Counts checks and ends the run with their verdict.
class Verdict {
  constructor() { this.passed = 0; this.failed = 0; }
  check(condition, what) {
    if (condition) { this.passed++; console.log(`PASS: ${what}`); }
    else { this.failed++; console.log(`FAIL: ${what}`); }
    return condition;
  }
  finish() {
    console.log(`${this.passed} passed, ${this.failed} failed`);
    process.exit(this.failed || this.passed === 0 ? 1 : 0);
  }
}

module.exports = {launch, browserName, pageAddress, Verdict, WaitMilliseconds, Skipped};
