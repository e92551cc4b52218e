// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the web page's start-up goes: the moments of one load, from the
// navigation's start, as the page's own scripts reach them, median of
// several loads from file:// in headless Chromium. The page is not changed:
// the probe runs before it, times the WebAssembly's compile through the
// browser's own constructors and the program's start through emscripten's
// preRun and postRun hooks, which the page's Module keeps.
//
// Usage: node start_phases.mjs <index.html> <tools folder> [loads]

import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [page, tools, loadsArgument] = process.argv.slice(2);
const Loads = Number(loadsArgument ?? 11);
const WaitMs = 30000;
const SettleMs = 300;
const puppeteer = createRequire(resolve(tools, 'package.json'))('puppeteer-core');

// Each moment in the order a load reaches it, with what it means.
const Phases = [
    ['responseEnd', 'the page\'s bytes have arrived'],
    ['firstScript', 'the parser reaches the page\'s first script: the navigation committed, the head read'],
    ['fontLoaded', 'the page\'s font is loaded'],
    ['firstTextFrame', 'the first frame showing the intro\'s text is presented: the window the page is built with'],
    ['programScript', 'the program\'s script is started, after that frame'],
    ['compileStart', 'the program\'s script has run up to the WebAssembly\'s compile'],
    ['compileEnd', 'the WebAssembly is compiled'],
    ['preRun', 'the WebAssembly is running; the font is awaited'],
    ['mainReturned', 'the program\'s main has taken the window over and shown it'],
];
const FirstText = 'Запущенная вами программа';

function Probe(firstText) {
    const mark = name => {
        window.benchPhases ??= {};
        window.benchPhases[name] ??= performance.now();
    };
    const BrowserModule = WebAssembly.Module;
    WebAssembly.Module = function (bytes) {
        mark('compileStart');
        const module = new BrowserModule(bytes);
        mark('compileEnd');
        return module;
    };
    WebAssembly.Module.prototype = BrowserModule.prototype;
    window.Module = { preRun: [() => mark('preRun')], postRun: [() => mark('mainReturned')] };
    new MutationObserver(records => {
        for (const record of records)
            for (const node of record.addedNodes) {
                if (node.nodeName === 'SCRIPT') {
                    // The head's font rule is read by now.
                    if (!window.benchPhases || !window.benchPhases.firstScript)
                        Promise.all(Array.from(document.fonts, face => face.loaded)).then(() => mark('fontLoaded'));
                    mark('firstScript');
                    // The program's script is the page's last, put in
                    // from its <template> once the page has shown.
                    window.benchPhases.programScript = performance.now();
                }
                // The parser may add an element and its text in two steps.
                if (node.nodeType === Node.TEXT_NODE && node.data.includes(firstText) && node.parentElement)
                    node.parentElement.setAttribute('elementtiming', 'bench-first-text');
                if (node.nodeType === Node.ELEMENT_NODE && node.textContent.includes(firstText))
                    for (const element of [node, ...node.querySelectorAll('*')])
                        if (Array.from(element.childNodes).some(c => c.nodeType === Node.TEXT_NODE &&
                                                                      c.data.includes(firstText)))
                            element.setAttribute('elementtiming', 'bench-first-text');
            }
    }).observe(document, { childList: true, subtree: true });
    new PerformanceObserver(list => {
        for (const entry of list.getEntries())
            if (entry.identifier === 'bench-first-text') {
                window.benchPhases ??= {};
                window.benchPhases.firstTextFrame ??= entry.renderTime;
            }
    }).observe({ type: 'element', buffered: true });
}

const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
const loads = [];
try {
    for (let load = -1; load < Loads; ++load) {
        const tab = await browser.newPage();
        try {
            await tab.evaluateOnNewDocument(Probe, FirstText);
            await tab.goto(pathToFileURL(page).href, { waitUntil: 'load', timeout: WaitMs });
            await tab.waitForFunction(() => window.benchPhases && window.benchPhases.firstTextFrame,
                                      { timeout: WaitMs, polling: 20 });
            const phases = await tab.evaluate(() => ({
                ...window.benchPhases,
                responseEnd: performance.getEntriesByType('navigation')[0].responseEnd,
            }));
            if (load >= 0)
                loads.push(phases);
        } finally {
            await tab.close();
            await new Promise(done => setTimeout(done, SettleMs));
        }
    }
} finally {
    await browser.close();
}

const median = name => {
    const values = loads.map(phases => phases[name]).filter(v => v !== undefined).sort((a, b) => a - b);
    return values.length ? values[values.length >> 1] : undefined;
};
console.log(`\nWhere the web page's start-up goes, median of ${Loads} loads from file:// (ms from the navigation's start)`);
let before = 0;
for (const [name, meaning] of Phases) {
    const at = median(name);
    if (at === undefined)
        continue;
    const after = at - before;
    console.log(`${at.toFixed(1).padStart(7)}  ${`${after < 0 ? '' : '+'}${after.toFixed(1)}`.padStart(7)}  ${meaning}`);
    before = at;
}
