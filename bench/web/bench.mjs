// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page against its floor, the same first screen in plain HTML with no
// program (floor_page.mjs), that floor made as big as the page by an inert
// comment, and a one-statement jsPsych page, side by side in one headless
// Chromium, all from file://: the start-up to the first
// frame with the page's first text, the bytes of all the page's files
// gzipped, and the result paint per call.
//
// Usage: node bench.mjs <index.html> <strings.txt> <tools folder> <peer folder> [loads]

import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { WriteFloorPage, WriteSizedFloorPage } from './floor_page.mjs';
import { FirstStatement, WritePeerPage } from './peer_page.mjs';
import { LoadInTurn, Median, PrintTable, TextFramesProbe } from './timing.mjs';

const [ourPage, stringsTxt, tools, peerFolder, loadsArgument] = process.argv.slice(2);
if (!peerFolder) {
    console.error('usage: node bench.mjs <index.html> <strings.txt> <tools folder> <peer folder> [loads]');
    process.exit(2);
}
const Loads = Number(loadsArgument ?? 15);
const PaintCalls = 2000;
const WaitMs = 30000;
const SettleMs = 500;
// The intro's first words; the peer's first text is its statement.
const OurFirstText = 'Запущенная вами программа';
const AnswerText = 'очень характерно для меня';
const QuestionCount = 30;

const puppeteer = createRequire(resolve(tools, 'package.json'))('puppeteer-core');

// The files a page loads, each gzipped as `gzip -9` does, summed.
function GzippedBytes(files) {
    let bytes = 0;
    for (const file of files)
        bytes += execFileSync('gzip', ['-9', '-n', '-c', file], { maxBuffer: 1 << 28 }).length;
    return bytes;
}

// Loads the page until its first text is shown; returns that mark, the first
// contentful paint and the files the page asked for. Anything asked of the
// network, which a page from the disk should not need, is told.
async function TimeLoad(browser, url, text) {
    const page = await browser.newPage();
    const files = new Set();
    page.on('request', request => {
        const asked = new URL(request.url());
        if (asked.protocol === 'file:')
            files.add(fileURLToPath(asked));
        else if (asked.protocol !== 'data:' && asked.protocol !== 'blob:')
            console.log(`${url} asked for ${request.url()}`);
    });
    try {
        await page.evaluateOnNewDocument(TextFramesProbe, { first: text }, false);
        await page.goto(url, { waitUntil: 'load', timeout: WaitMs });
        await page.waitForFunction(() => window.benchFrames.first !== undefined,
                                   { timeout: WaitMs, polling: 20 });
        const [frame, contentfulPaint] =
            await page.evaluate(() => [window.benchFrames.first, window.benchFirstContentfulPaint]);
        return { frame, contentfulPaint, files: [...files] };
    } finally {
        await page.close();
        // The page's teardown and the browser's work after it are left to end
        // before the next load starts.
        await new Promise(resolve => setTimeout(resolve, SettleMs));
    }
}

// The whole test by clicks on the options' texts, then the result screen
// painted again and again through the page's Module._kv_repaint_forms(), which
// repaints the window at once before it returns. Each call is followed by a one-pixel
// read of the canvas, which makes the browser carry out the drawing it may
// have only recorded; the read's own cost is included. The calls alone are
// timed too.
async function TimeResultPaint(browser, url) {
    const page = await browser.newPage();
    try {
        await page.goto(url, { waitUntil: 'load', timeout: WaitMs });
        const buttonReady = () => page.waitForSelector('button:not([disabled])', { timeout: WaitMs });
        await buttonReady();
        await page.click('::-p-text(Начать)');
        for (let question = 0; question < QuestionCount; ++question) {
            await page.waitForFunction(() => {
                const option = document.querySelector('input[type=radio]');
                return option && !option.disabled && !option.checked;
            }, { timeout: WaitMs });
            await page.click(`::-p-text(${AnswerText})`);
            await buttonReady();
            await page.click('::-p-text(Дальше)');
        }
        await page.waitForFunction(() => document.documentElement.outerHTML.includes('Ваш результат:'),
                                   { timeout: WaitMs });
        return await page.evaluate(calls => {
            if (typeof Module === 'undefined' || typeof Module._kv_repaint_forms !== 'function')
                return null;
            const context = document.querySelector('canvas').getContext('2d');
            const perCall = paint => {
                for (let call = 0; call < calls / 10; ++call)
                    paint();
                const start = performance.now();
                for (let call = 0; call < calls; ++call)
                    paint();
                return (performance.now() - start) / calls;
            };
            return {
                drawn: perCall(() => {
                    Module._kv_repaint_forms();
                    context.getImageData(0, 0, 1, 1);
                }),
                called: perCall(() => Module._kv_repaint_forms()),
            };
        }, PaintCalls);
    } finally {
        await page.close();
    }
}

const ours = existsSync(ourPage) ? { page: ourPage, text: OurFirstText } : null;
const statement = FirstStatement(stringsTxt);
const peer = {
    page: WritePeerPage(peerFolder, join(tools, 'node_modules'), statement),
    // Its first words, which no other text on the page holds.
    text: statement.split(' ').slice(0, 3).join(' '),
};

const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
let floor = null;
let sizedFloor = null;
try {
    if (ours) {
        floor = { page: await WriteFloorPage(browser, ourPage, join(peerFolder, '..', 'floor'), OurFirstText, WaitMs),
                  text: OurFirstText };
        sizedFloor = { page: WriteSizedFloorPage(floor.page, ourPage, join(peerFolder, '..', 'floor-as-big')),
                       text: OurFirstText };
    }
    const pages = ours ? [ours, floor, sizedFloor, peer] : [peer];
    for (const side of pages) {
        side.frames = [];
        side.contentfulPaints = [];
    }
    // The files a page asks for are taken from its load that is not counted.
    await LoadInTurn({
        pages,
        loads: Loads,
        load: side => TimeLoad(browser, pathToFileURL(side.page).href, side.text),
        record: (side, condition, load, counted) => {
            if (!counted) {
                side.files = load.files;
                side.bytes = GzippedBytes(load.files);
                return;
            }
            side.frames.push(load.frame);
            side.contentfulPaints.push(load.contentfulPaint);
        },
    });
    if (ours)
        ours.paint = await TimeResultPaint(browser, pathToFileURL(ours.page).href);
} finally {
    await browser.close();
}

const milliseconds = value => (value === null || value === undefined ? '—' : value.toFixed(1));
const kilobytes = bytes => (bytes / 1024).toFixed(1);
const rows = [['', 'Kvornel', 'Floor', 'jsPsych 8.3', 'Kvornel/floor', 'Kvornel/jsPsych', 'Goal']];
const ourFrame = ours ? Median(ours.frames) : null;
const floorFrame = floor ? Median(floor.frames) : null;
const peerFrame = Median(peer.frames);
const ratio = (a, b) => (a === null || b === null ? '—' : `${(a / b).toFixed(2)} ×`);
const span = side => (side ? `${milliseconds(Math.min(...side.frames))}–${milliseconds(Math.max(...side.frames))}` : '—');
rows.push(['Start-up to the first text, median (ms)', milliseconds(ourFrame), milliseconds(floorFrame),
           milliseconds(peerFrame), ratio(ourFrame, floorFrame), ratio(ourFrame, peerFrame),
           'at most 1.1 × the floor']);
rows.push(['  fastest–slowest (ms)', span(ours), span(floor), span(peer), '', '', '']);
rows.push(['  first contentful paint, median (ms)', ours ? milliseconds(Median(ours.contentfulPaints)) : '—',
           floor ? milliseconds(Median(floor.contentfulPaints)) : '—',
           milliseconds(Median(peer.contentfulPaints)), '', '', '']);
if (ours) {
    const sizedFrame = Median(sizedFloor.frames);
    rows.push(['The floor as big as the page, median (ms)', '', milliseconds(sizedFrame), '',
               ratio(ourFrame, sizedFrame), '', '']);
    rows.push(['  fastest–slowest (ms)', '', span(sizedFloor), '', '', '', '']);
}
rows.push(['All files the page loads, gzip -9 (KB)', ours ? kilobytes(ours.bytes) : '—',
           floor ? kilobytes(floor.bytes) : '—', kilobytes(peer.bytes), ratio(ours && ours.bytes, floor && floor.bytes),
           ratio(ours && ours.bytes, peer.bytes), 'at most 100 KB']);
rows.push(['  files', ours ? String(ours.files.length) : '—', floor ? String(floor.files.length) : '—',
           String(peer.files.length), '', '', '']);
const paint = field => (!ours ? '—' : ours.paint === null ? 'not exposed' : ours.paint[field].toFixed(3));
rows.push(['Result paint per call (ms)', paint('drawn'), '—', '—', '', '', 'under 1 ms']);
rows.push(['  the call alone, no pixel read back (ms)', paint('called'), '—', '—', '', '', '']);
PrintTable(`The web page against its floor and jsPsych in headless Chromium, ${Loads} loads of each from file://` +
           (ours ? '' : `\n(no web build at ${ourPage}: make web writes it)`), rows);
