// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// WebKit for the web tests: Debian's WebKitGTK, its MiniBrowser driven by
// WebKitWebDriver over W3C WebDriver (selenium-webdriver), in a private
// Xvfb. It is given to the tests as the small part of puppeteer's browser
// and page that they use, so that one script runs in every browser.
//
// What WebDriver does not give, the page here does not have: no device
// pixel ratio but 1, no touch screen, no emulated network, no accessibility
// tree, no console. The page's uncaught errors and the files it fetches are
// read from the page itself at each step (its own "error" events from the
// first step on, and its resource timing entries): a "pageerror" or
// "request" is heard late, and an error thrown before the first step is
// not heard at all. The scripts leave the rest to Chromium.
'use strict';
const {Builder, Key, Origin} = require('selenium-webdriver');
const remote = require('selenium-webdriver/remote');
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const Driver = '/usr/bin/WebKitWebDriver';
const MiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// WebKit's features that Safari turns on and WebKitGTK leaves off: form
// controls laid upright by writing-mode (Safari 17.4 on), which the
// window's progress bar is.
const Features = ['VerticalFormControls'];
// Big enough for the largest view a test asks for, with the window's frame.
const Screen = '1920x1200x24';

// Puppeteer's key names, as the tests use them, in WebDriver's keys.
const Keys = {Tab: Key.TAB, Enter: Key.ENTER, Shift: Key.SHIFT, Home: Key.HOME, End: Key.END,
              ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT,
              ArrowRight: Key.ARROW_RIGHT, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE};
function keyOf(name) {
  if (Keys[name]) return Keys[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key for "${name}"`);
}

// A private X server; its display number, once it has one.
function startXvfb(seconds) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', Screen, '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('Xvfb gave no display')), seconds * 1000);
    server.stdio[3].once('data', (data) => {
      clearTimeout(timer);
      resolve({server, display: `:${String(data).trim()}`});
    });
    server.once('exit', () => reject(new Error('Xvfb ended at start')));
  });
}

// The function and its arguments, run in the page; a promise it returns is
// waited for. What comes back is what JSON carries, with what the page has
// fetched and thrown since the step before.
const EvaluateScript = `
  const done = arguments[arguments.length - 1];
  const [source, args, seen] = arguments;
  if (!window.kvHeard) {
    window.kvHeard = [];
    const hear = (error) => window.kvHeard.push(String(error && error.message || error));
    addEventListener('error', (event) => hear(event.error || event.message));
    addEventListener('unhandledrejection', (event) => hear(event.reason));
  }
  const news = (value) => {
    const document = performance.timeOrigin;
    const fetched = performance.getEntriesByType('resource').map((entry) => entry.name);
    const from = seen.document === document ? seen : {fetched: 0, errors: 0};
    return {value, document, fetched: fetched.slice(from.fetched), errors: window.kvHeard.slice(from.errors)};
  };
  try {
    Promise.resolve((0, eval)('(' + source + ')')(...args))
        .then((value) => done(news({value: value === undefined ? null : value})),
              (error) => done(news({error: String(error && error.stack || error)})));
  } catch (error) {
    done(news({error: String(error && error.stack || error)}));
  }`;

class Page {
  constructor(driver, waitMilliseconds) {
    this.driver = driver;
    this.listeners = {pageerror: [], request: []};
    this.seen = {document: 0, fetched: 0, errors: 0};
    this.waitMilliseconds = waitMilliseconds;
    this.mouse = {click: (x, y) => this.actions().move({x: Math.round(x), y: Math.round(y),
                                                        origin: Origin.VIEWPORT})
                                                 .press().release().perform()};
    this.keyboard = {
      press: (name) => this.actions().keyDown(keyOf(name)).keyUp(keyOf(name)).perform(),
      down: (name) => this.actions().keyDown(keyOf(name)).perform(),
      up: (name) => this.actions().keyUp(keyOf(name)).perform(),
    };
  }
  actions() { return this.driver.actions({async: true}); }
  on(event, listener) {
    if (this.listeners[event]) this.listeners[event].push(listener);
  }
  async goto(address) { await this.driver.get(address); }
  async reload() { await this.driver.navigate().refresh(); }
  async title() { return this.driver.getTitle(); }
  async evaluate(fn, ...args) {
    const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
    const {value: result, document, fetched, errors} =
        await this.driver.executeAsyncScript(EvaluateScript, source, args, this.seen);
    if (document !== this.seen.document) this.seen = {document, fetched: 0, errors: 0};
    this.seen.fetched += fetched.length;
    this.seen.errors += errors.length;
    for (const url of fetched) this.listeners.request.forEach((listener) => listener({url: () => url}));
    for (const message of errors) this.listeners.pageerror.forEach((listener) => listener(new Error(message)));
    if (result.error) throw new Error(result.error);
    return result.value;
  }
  async addStyleTag({content}) {
    await this.evaluate((content) => {
      const style = document.createElement('style');
      style.textContent = content;
      document.head.appendChild(style);
    }, content);
  }
  async waitForFunction(fn, {timeout = this.waitMilliseconds, polling = 100} = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch(() => null);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${String(fn).slice(0, 80)}`);
      await new Promise((resolve) => setTimeout(resolve, polling));
    }
  }
  async waitForSelector(selector, {timeout} = {}) {
    return this.waitForFunction((selector) => !!document.querySelector(selector), {timeout}, selector);
  }
  // The view's size in CSS pixels, through the window's outer size: the
  // window's frame and toolbar take the difference.
  async setViewport({width, height, deviceScaleFactor = 1, hasTouch = false}) {
    if (deviceScaleFactor !== 1 || hasTouch)
      throw new Error('WebDriver gives WebKit no device pixel ratio but 1 and no touch screen');
    const window = this.driver.manage().window();
    const end = Date.now() + this.waitMilliseconds;
    let inner = await this.evaluate(() => [innerWidth, innerHeight]);
    while (inner[0] !== width || inner[1] !== height) {
      if (Date.now() > end)
        throw new Error(`the view will not take ${width}x${height}, it stays ${inner.join('x')} ` +
                        '(MiniBrowser\'s window is at least 447 px wide)');
      const outer = await window.getRect();
      await window.setRect({width: width + outer.width - inner[0], height: height + outer.height - inner[1]});
      // The page learns of its new size a moment after the window takes it,
      // later on a loaded machine; the frame is measured again only then.
      const before = inner;
      const settled = Date.now() + 2000;
      do {
        await new Promise((resolve) => setTimeout(resolve, 50));
        inner = await this.evaluate(() => [innerWidth, innerHeight]);
      } while (inner[0] === before[0] && inner[1] === before[1] && Date.now() < settled);
    }
  }
  async emulate({viewport}) { await this.setViewport(viewport); }
  async evaluateOnNewDocument() { throw new Error('WebDriver runs no script before the page\'s own'); }
  async createCDPSession() { throw new Error('WebKit has no DevTools protocol here'); }
  async close() {}
}

class Browser {
  constructor(driver, xvfb, service, folder, waitMilliseconds) {
    Object.assign(this, {driver, xvfb, service, folder});
    this.page = new Page(driver, waitMilliseconds);
  }
  // WebDriver drives one window: every "new page" is that one.
  async newPage() { return this.page; }
  async userAgent() { return this.page.evaluate(() => navigator.userAgent); }
  async close() {
    await this.driver.quit().catch(() => {});
    await this.service.kill().catch(() => {});
    this.xvfb.kill();
    fs.rmSync(this.folder, {recursive: true, force: true});
  }
}

// MiniBrowser in its own X server, with the browser's settings that the
// test asks for: minimumFont, the smallest text size in px, which WebKit's
// settings hold (Safari's "Never use font sizes smaller than").
async function launchWebKit({minimumFont = 0, waitMilliseconds}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-webkit-'));
  const xvfb = await startXvfb(waitMilliseconds / 1000);
  // A run that ends without closing the browser takes its X server along,
  // and MiniBrowser with it.
  process.once('exit', () => xvfb.server.kill());
  const settings = path.join(folder, 'settings.ini');
  fs.writeFileSync(settings, `[websettings]\n${minimumFont ? `minimum-font-size=${minimumFont}\n` : ''}`);
  const runtime = path.join(folder, 'runtime');
  fs.mkdirSync(runtime, {mode: 0o700});
  const port = await require('selenium-webdriver/net/portprober').findFreePort();
  const service = new remote.DriverService(Driver, {
    port,
    hostname: '127.0.0.1',
    args: [`--port=${port}`, '--host=127.0.0.1'],
    env: {...process.env, DISPLAY: xvfb.display, XDG_RUNTIME_DIR: runtime, HOME: folder,
          // No accessibility bus is needed, nor looked for.
          NO_AT_BRIDGE: '1'},
    stdio: 'ignore',
  });
  try {
    const url = await service.start(waitMilliseconds);
    const driver = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {binary: MiniBrowser, args: ['--automation', `--config=${settings}`,
                                                               ...Features.map((feature) => `--features=+${feature}`)]},
    }).build();
    await driver.manage().setTimeouts({script: waitMilliseconds, pageLoad: waitMilliseconds});
    return new Browser(driver, xvfb.server, service, folder, waitMilliseconds);
  } catch (error) {
    await service.kill().catch(() => {});
    xvfb.server.kill();
    fs.rmSync(folder, {recursive: true, force: true});
    throw error;
  }
}

module.exports = {launchWebKit};
