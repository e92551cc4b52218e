// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's browsers, headless, for the web tests: never a downloaded one.
// Chromium by default; Firefox ESR, over WebDriver BiDi, where
// KVORNEL_WEB_BROWSER=firefox; WebKit, over W3C WebDriver (webkit.cjs),
// where KVORNEL_WEB_BROWSER=webkit. Every wait is bounded; states are
// polled for.
'use strict';
const puppeteer = require('puppeteer-core');
const path = require('path');
const fs = require('fs');
const os = require('os');

const Chromium = '/usr/bin/chromium';
const Firefox = '/usr/bin/firefox-esr';
// What every wait may take at most, on a loaded machine.
const WaitMilliseconds = 30000;
// Exit code CTest reads as "skipped".
const Skipped = 77;

// Which browser the run drives: "chromium", "firefox" or "webkit".
function browserName() {
  return process.env.KVORNEL_WEB_BROWSER || 'chromium';
}

// The browser (the run's own, or the one named), with its command-line
// arguments (Chromium's and Firefox's) and the settings a visitor may have
// made: minimumFont, the smallest text size in px, which Chromium keeps in
// its profile and WebKit in its settings.
async function launch(extraArguments = [], {minimumFont = 0, browser = browserName()} = {}) {
  if (browser === 'webkit') {
    if (extraArguments.length) throw new Error(`no WebKit run takes ${extraArguments.join(' ')}`);
    return require('./webkit.cjs').launchWebKit({minimumFont, waitMilliseconds: WaitMilliseconds});
  }
  if (browser === 'firefox') {
    if (minimumFont) throw new Error('no Firefox run sets a minimum font size');
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: Firefox,
      headless: true,
      args: extraArguments,
      protocolTimeout: WaitMilliseconds,
    });
  }
  const options = {
    executablePath: Chromium,
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--allow-file-access-from-files', ...extraArguments],
    protocolTimeout: WaitMilliseconds,
  };
  if (!minimumFont) return puppeteer.launch(options);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-profile-'));
  fs.mkdirSync(path.join(profile, 'Default'));
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(
      {webkit: {webprefs: {minimum_font_size: minimumFont, minimum_logical_font_size: minimumFont}}}));
  const chromium = await puppeteer.launch({...options, userDataDir: profile});
  const close = chromium.close.bind(chromium);
  chromium.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return chromium;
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
