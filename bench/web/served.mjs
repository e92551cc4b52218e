// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages as a visitor gets them from a web server: the served site, the
// one-file page, the plain-HTML floor and the one-statement jsPsych page,
// all served alike from this machine (each file with its type, gzipped), in
// one headless Chromium, alternating, once as they come and once through a
// slow network (Network.emulateNetworkConditions: 150 ms latency, 1.6 Mbit/s
// down). Every load is a first visit, in a browser context of its own, with
// no cache and no service worker. Measured from the navigation's start:
// - the first frame showing the intro's text (the floor's, the page's);
// - on the site and the one-file page, the moment the test starts when
//   "Начать" is clicked as soon as it is on the screen and the page has
//   been read: the frame showing statement 1's count. Its label showed the
//   intro before, and Element Timing reports an element's first paint
//   only, so this one is taken as the next animation frame's start after
//   the frame that drew it: at most a frame late. On the jsPsych page, the
//   first frame showing its statement, which it starts with.
//
// Usage: node served.mjs <web build folder> <strings.txt> <tools folder> <work folder> [loads]

import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { WriteFloorPage } from './floor_page.mjs';
import { FirstStatement, WritePeerPage } from './peer_page.mjs';
import { LoadInTurn, Median, PrintTable, TextFramesProbe } from './timing.mjs';

const [webFolder, stringsTxt, tools, work, loadsArgument] = process.argv.slice(2);
if (!work) {
    console.error('usage: node served.mjs <web build folder> <strings.txt> <tools folder> <work folder> [loads]');
    process.exit(2);
}
const Loads = Number(loadsArgument ?? 11);
const WaitMs = 60000;
const SettleMs = 300;
const IntroText = 'Запущенная вами программа';
// Statement 1 shows with the count of those left.
const StartedText = 'Осталось вопросов:29';
const Conditions = [
    { name: 'as they come', network: null },
    { name: '150 ms, 1.6 Mbit/s', network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                             uploadThroughput: 0.75e6 / 8 } },
];

const require = createRequire(resolve(tools, 'package.json'));
const puppeteer = require('puppeteer-core');
const { serve } = createRequire(import.meta.url)(
    join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tests', 'web', 'serve.cjs'));

// One first visit; the frames the page reached, by name.
async function TimeLoad(browser, url, texts, press, condition) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        await session.send('Network.setCacheDisabled', { cacheDisabled: true });
        await session.send('Network.setBypassServiceWorker', { bypass: true });
        if (condition.network)
            await session.send('Network.emulateNetworkConditions', condition.network);
        await page.evaluateOnNewDocument(TextFramesProbe, texts, press);
        await page.goto(url, { waitUntil: 'domcontentloaded', timeout: WaitMs });
        await page.waitForFunction(names => names.every(name => window.benchFrames[name] !== undefined),
                                   { timeout: WaitMs, polling: 20 }, Object.keys(texts)).catch(async () => {
            const seen = await page.evaluate(() => JSON.stringify([window.benchFrames, window.benchPressed,
                document.body.innerText.slice(0, 200)]));
            throw new Error(`${url} (${condition.name}) showed only ${seen} in ${WaitMs} ms`);
        });
        return await page.evaluate(() => window.benchFrames);
    } finally {
        await context.close();
        await new Promise(done => setTimeout(done, SettleMs));
    }
}

const statement = FirstStatement(stringsTxt);
mkdirSync(work, { recursive: true });
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
const servers = [];
const sides = [];
try {
    const floorFolder = dirname(await WriteFloorPage(browser, join(webFolder, 'index.html'),
                                                     join(work, 'served-floor'), IntroText, WaitMs));
    const peerFolder = dirname(WritePeerPage(join(work, 'served-peer'), join(tools, 'node_modules'), statement));
    const side = async (name, folder, texts, press = false) => {
        const server = await serve(folder, { compress: true });
        servers.push(server);
        sides.push({ name, url: `${server.origin}/index.html`, texts, press, frames: {} });
    };
    await side('site', join(webFolder, 'site'), { first: IntroText, started: StartedText }, true);
    await side('one file', webFolder, { first: IntroText, started: StartedText }, true);
    await side('floor', floorFolder, { first: IntroText });
    await side('jsPsych', peerFolder, { first: statement.split(' ').slice(0, 3).join(' ') });

    await LoadInTurn({
        pages: sides,
        loads: Loads,
        conditions: Conditions,
        load: (page, condition) => TimeLoad(browser, page.url, page.texts, page.press, condition),
        record: (page, condition, frames, counted) => {
            if (!counted)
                return;
            for (const [name, at] of Object.entries(frames))
                ((page.frames[condition.name] ??= {})[name] ??= []).push(at);
        },
    });
} finally {
    await browser.close();
    for (const server of servers)
        await server.stop();
}

const bySide = Object.fromEntries(sides.map(page => [page.name, page]));
const median = (name, condition, frame) => Median(bySide[name].frames[condition][frame]);
const span = (name, condition, frame) => {
    const all = bySide[name].frames[condition][frame];
    return `${Math.min(...all).toFixed(0)}–${Math.max(...all).toFixed(0)}`;
};
const rows = [['', ...Conditions.map(c => c.name), 'Goal']];
const row = (label, cell, goal = '') => rows.push([label, ...Conditions.map(c => cell(c.name)), goal]);
const ms = (name, frame) => condition =>
    `${median(name, condition, frame).toFixed(0)} ms (${span(name, condition, frame)})`;
const m = (name, frame) => [name, frame];
const against = (a, b) => condition =>
    `${(median(a[0], condition, a[1]) / median(b[0], condition, b[1])).toFixed(2)} ×`;
row('Site: first frame with the intro\'s text', ms('site', 'first'));
row('Floor served alike', ms('floor', 'first'));
row('  site / floor', against(m('site', 'first'), m('floor', 'first')), 'at most 1.1 ×');
row('One-file page served alike', ms('one file', 'first'));
row('  one file / floor', against(m('one file', 'first'), m('floor', 'first')));
row('Site: "Начать" clicked at once starts the test', ms('site', 'started'));
row('  against the floor\'s first frame', against(m('site', 'started'), m('floor', 'first')));
row('One-file page served alike: the test starts', ms('one file', 'started'));
row('jsPsych 8.3 served alike: its statement shown', ms('jsPsych', 'first'));
row('  site\'s start / jsPsych\'s', against(m('site', 'started'), m('jsPsych', 'first')));
PrintTable(`Served from 127.0.0.1, gzipped, each load a first visit, ${Loads} loads of each ` +
           'under each condition; medians, fastest–slowest in brackets, from the navigation\'s start', rows);
