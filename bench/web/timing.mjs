// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the web page's timings share (bench.mjs from the disk, served.mjs
// from a web server): the probe that marks the frames showing the pages'
// texts, the pages loaded in turn, their medians and the table printed.

// Runs in the page before any of its own scripts. Each text's node is
// caught as it enters the document, and its element marked for Element
// Timing before it can be painted; the browser then reports the time the
// first frame painting that text was presented, in milliseconds from the
// navigation's start (performance.timeOrigin), in window.benchFrames under
// the text's name. Text that is laid out but not yet visible, as in a web
// font's block period, is not painted and so not reported: the mark is the
// first frame that shows it. A text named "started" replaces another in an
// element already painted, which Element Timing does not report again: it
// is taken as the next animation frame's start after the frame that drew
// it, at most a frame late. With press, "Начать" is clicked as soon as a
// frame has shown it and the page has been read. The first contentful
// paint goes to window.benchFirstContentfulPaint.
export function TextFramesProbe(texts, press) {
    window.benchFrames = {};
    const pressOnceShown = button => {
        if (!press || window.benchPressed || button.tagName !== 'BUTTON' || button.textContent.trim() !== 'Начать')
            return;
        window.benchPressed = true;
        const click = () => button.click();
        requestAnimationFrame(() => setTimeout(() => {
            if (document.readyState === 'loading')
                document.addEventListener('DOMContentLoaded', click);
            else
                click();
        }, 0));
    };
    const shownAfter = name => requestAnimationFrame(() => requestAnimationFrame(now => {
        if (window.benchFrames[name] === undefined)
            window.benchFrames[name] = now;
    }));
    const mark = node => {
        if (node.nodeType === Node.TEXT_NODE && node.parentElement) {
            for (const [name, text] of Object.entries(texts))
                if (node.data.includes(text)) {
                    if (name === 'started')
                        shownAfter(name);
                    else
                        node.parentElement.setAttribute('elementtiming', name);
                }
            pressOnceShown(node.parentElement);
        } else if (node.nodeType === Node.ELEMENT_NODE) {
            for (const child of node.childNodes)
                mark(child);
            pressOnceShown(node);
        }
    };
    new MutationObserver(records => {
        for (const record of records) {
            if (record.type === 'characterData')
                mark(record.target);
            for (const node of record.addedNodes)
                mark(node);
        }
    }).observe(document, { childList: true, subtree: true, characterData: true });
    new PerformanceObserver(list => {
        for (const entry of list.getEntries())
            if (window.benchFrames[entry.identifier] === undefined)
                window.benchFrames[entry.identifier] = entry.renderTime;
    }).observe({ type: 'element', buffered: true });
    new PerformanceObserver(list => {
        for (const entry of list.getEntries())
            if (entry.name === 'first-contentful-paint')
                window.benchFirstContentfulPaint = entry.startTime;
    }).observe({ type: 'paint', buffered: true });
}

// Loads every page in turn under each condition: one round that is not
// counted, then `loads` rounds, the order reversed every round, so that no
// page always follows another. load(page, condition) times one load;
// record(page, condition, figures, counted) keeps what it found.
export async function LoadInTurn({ pages, loads, conditions = [null], load, record }) {
    for (let round = -1; round < loads; ++round)
        for (const condition of conditions) {
            const order = round % 2 === 0 ? pages : [...pages].reverse();
            for (const page of order)
                record(page, condition, await load(page, condition), round >= 0);
        }
}

export function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The rows under their heading, the first column to the left and the
// others to the right.
export function PrintTable(heading, rows) {
    const widths = rows[0].map((_, column) => Math.max(...rows.map(row => row[column].length)));
    console.log(`\n${heading}`);
    for (const row of rows)
        console.log(row.map((cell, column) => (column === 0 ? cell.padEnd(widths[0]) : cell.padStart(widths[column])))
                       .join('   '));
}
