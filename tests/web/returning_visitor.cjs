// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A visitor who comes back after a new build is put on the server, in
// headless Chromium, over a server of this machine that sends a common
// static host's caching headers (fresh for ten minutes, then an ETag):
// build A, one visit; build B in its place, then visits until B shows. The
// second visit after the change must show B at the latest, the worker must
// have asked the server for the page, and with the server stopped and the
// network off the page still opens as B. Each visit is a new tab in the
// same browser, the one before it closed once the worker has settled.
// Build B is build A with another version: the page's <meta name="version">
// and the worker's cache, as a new build changes both.
// Usage: node returning_visitor.cjs <served folder>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const {serve} = require('./serve.cjs');

const verdict = new Verdict();
const [source] = process.argv.slice(2);
const View = {width: 400, height: 300, deviceScaleFactor: 1};

function versionOf(folder) {
  const found = /<meta name="version" content="([0-9a-f]{16})">/.exec(
      fs.readFileSync(path.join(folder, 'index.html'), 'utf8'));
  if (!found) throw new Error(`${folder}/index.html shows no version`);
  return found[1];
}

// The build's files that a server hands out: the worker and what it keeps.
function servedFiles(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  const kept = /const Kept = \[([^\]]*)\]/.exec(worker);
  if (!kept) throw new Error(`${folder}/service_worker.js names no files it keeps`);
  return ['service_worker.js', ...kept[1].split(',').map((name) => name.trim().replace(/^'|'$/g, ''))];
}

// The build in the served folder, with its version replaced wherever it is
// written (the page and its worker).
function putBuild(from, to, version) {
  const old = versionOf(from);
  fs.rmSync(to, {recursive: true, force: true});
  fs.mkdirSync(to);
  for (const name of servedFiles(from)) {
    let bytes = fs.readFileSync(path.join(from, name));
    if (/\.(html|js)$/.test(name)) bytes = Buffer.from(bytes.toString('utf8').split(old).join(version));
    fs.writeFileSync(path.join(to, name), bytes);
  }
}

// One visit: a new tab, the page until its program has started and the
// version it shows; then, with the tab still open, the worker's cache until
// it is the served build's alone (a new worker found and installed), within
// the wait.
async function visit(browser, address, served, offline = false) {
  const tab = await browser.newPage();
  try {
    await tab.setViewport(View);
    if (offline) {
      const session = await tab.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions',
                         {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    }
    await tab.goto(address);
    await tab.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds});
    const shown = await tab.evaluate(() => document.querySelector('meta[name=version]').content);
    const caches = await tab.evaluate(async (wanted, wait) => {
      await navigator.serviceWorker.ready;
      const end = Date.now() + wait;
      let names = await caches.keys();
      while (names.join() !== wanted && Date.now() < end) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        names = await caches.keys();
      }
      return names;
    }, `kvornel-${served}`, WaitMilliseconds);
    return {shown, caches};
  } finally {
    await tab.close();
  }
}

async function returningVisitor(name, built) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kvornel-returning-'));
  const served = path.join(work, 'served');
  const browser = await launch();
  let server = null;
  try {
    const a = versionOf(built);
    const b = a.split('').reverse().join('');
    putBuild(built, served, a);
    server = await serve(served, {caching: true});
    const address = `${server.origin}/`;
    const first = await visit(browser, address, a);
    verdict.check(first.shown === a && first.caches.join() === `kvornel-${a}`,
                  `${name}: the first visit shows build A and keeps it: ${JSON.stringify(first)}`);

    putBuild(built, served, b);
    const asked = server.requests.length;
    const visits = [];
    for (let n = 0; n < 3 && (!visits.length || visits[visits.length - 1].shown !== b); n++)
      visits.push(await visit(browser, address, b));
    verdict.check(visits.length <= 2 && visits[visits.length - 1].shown === b,
                  `${name}: after build B is put on the server, visit ${visits.length} shows it ` +
                  `(at the latest the second): ${visits.map((v) => v.shown).join(', ')}`);
    const fetched = server.requests.slice(asked);
    verdict.check(fetched.includes('/index.html'),
                  `${name}: the new worker asked the server for the page: ${fetched.join(' ')}`);
    const last = visits[visits.length - 1];
    verdict.check(last.caches.join() === `kvornel-${b}`,
                  `${name}: only build B is kept: ${last.caches.join(' ')}`);

    await server.stop();
    server = null;
    const offline = await visit(browser, address, b, true);
    verdict.check(offline.shown === b, `${name}: with the network off the page opens as build B: ${offline.shown}`);
  } finally {
    await browser.close();
    if (server) await server.stop();
    fs.rmSync(work, {recursive: true, force: true});
  }
}

(async () => {
  pageAddress(path.join(source, 'index.html'));
  try {
    await returningVisitor(path.basename(path.resolve(source)), source);
  } catch (error) {
    verdict.check(false, error.message);
  }
  verdict.finish();
})();
