// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The questionnaire's page as a person uses it, for the web runs: its texts,
// the score thirty answers give, the page's state read back, and the
// result's disc read from the canvas's pixels.
'use strict';
const fs = require('fs');
const {WaitMilliseconds} = require('./browser.cjs');

// The options' texts by the value they answer, 1 to 5.
const OptionTexts = {
  5: 'очень характерно для меня',
  4: 'скорее да, чем нет',
  3: '50 на 50',
  2: 'скорее нет, чем да',
  1: 'описание совсем не верно',
};
const CounterText = 'Осталось вопросов:';

// The tables of tests/support, written out by hand: the score of thirty
// answers, and the left and top of the disc's box at each score.
function table(name) {
  return fs.readFileSync(require('path').join(__dirname, '..', 'support', name), 'utf8')
           .split('\n').filter((l) => l.trim() && !l.startsWith('#')).map((l) => l.trim().split(/\s+/));
}
const ScoredAnswers = new Map(table('scored_answers.txt').map(([answers, score]) => [answers, Number(score)]));
const DiscCorners = new Map(table('disc_boxes.txt').map(([score, left, top]) => [Number(score), [Number(left), Number(top)]]));

function scoreOf(answers) {
  if (!ScoredAnswers.has(answers)) throw new Error(`the answers ${answers} are not in scored_answers.txt`);
  return ScoredAnswers.get(answers);
}

// The statement's text as the data file has it, by its number.
function statement(strings, number) {
  const line = fs.readFileSync(strings, 'utf8').split(/\r?\n/)
                 .find((l) => l.startsWith(`${10100 + number}\t`));
  return line ? line.split('\t')[1] : '';
}

// What the page shows now: the counter, the dialog, the focus.
async function pageState(page) {
  return page.evaluate(() => {
    const labels = Array.from(document.querySelectorAll('.kv-label:not(.kv-hidden)'));
    const counter = labels.map((l) => l.textContent).find((t) => t.startsWith('Осталось')) || '';
    const dialog = document.querySelector('dialog.kv-message');
    const focus = document.activeElement;
    return {
      // The program has taken the window the page is built with over.
      started: !!document.querySelector('.kv-form.kv-shown'),
      counter,
      remaining: counter ? Number(counter.replace(/\D+/g, '')) : null,
      resultShown: !document.querySelector('.kv-button:not(.kv-hidden)'),
      dialogOpen: !!(dialog && dialog.open),
      dialogText: dialog && dialog.open ? dialog.querySelector('p').textContent : '',
      focusText: focus ? (focus.closest('label') || focus).textContent.trim() : '',
      focusInDialog: !!(dialog && dialog.contains(focus)),
      focusInWindow: !!(focus && focus.closest('.kv-form')),
      checked: Array.from(document.querySelectorAll('input[type=radio]'))
                   .filter((r) => r.checked).map((r) => r.parentNode.textContent.trim()),
    };
  });
}

// Polls until the state passes the test; the last state seen either way.
async function waitForState(page, test, milliseconds = WaitMilliseconds) {
  const end = Date.now() + milliseconds;
  let state = await pageState(page);
  while (!test(state) && Date.now() < end) {
    await new Promise((resolve) => setTimeout(resolve, 25));
    state = await pageState(page);
  }
  return state;
}

// The centre of the visible element whose own text is the text, in CSS pixels.
async function centreOfText(page, selector, text) {
  return page.evaluate((selector, text) => {
    const element = Array.from(document.querySelectorAll(selector))
                         .find((e) => e.textContent.trim() === text && e.getClientRects().length);
    if (!element) return null;
    const box = element.getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
  }, selector, text);
}

// The disc's box for the score, 23 pixels across, from disc_boxes.txt.
function discBox(score) {
  if (!DiscCorners.has(score)) throw new Error(`no disc box for ${score} points in disc_boxes.txt`);
  const [left, top] = DiscCorners.get(score);
  return {left, top, right: left + 22, bottom: top + 22};
}

// Colours of the result's canvas at window pixels, as "RRGGBB"; each read
// at the device pixel under the window pixel's centre, which a window pixel
// covers at any scale, a fractional one too.
async function canvasColours(page, points) {
  return page.evaluate((points) => {
    const form = document.querySelector('.kv-form.kv-shown');
    const canvas = form.querySelector('canvas');
    // Device pixels per window pixel, as the page reports the window's width.
    const scale = canvas.width / Number(form.dataset.clientWidth);
    const context = canvas.getContext('2d');
    return points.map(([x, y]) => {
      const d = context.getImageData(Math.floor((x + 0.5) * scale), Math.floor((y + 0.5) * scale),
                                     1, 1).data;
      return [d[0], d[1], d[2]].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase();
    });
  }, points);
}

// What is wrong with the disc of the score on the canvas; empty when it
// stands exactly there: the outline black at the middle of each side, the
// pixel outside each not black, white inside the top and the bottom.
async function discFaults(page, score) {
  const box = discBox(score);
  const middleX = box.left + 11;
  const middleY = box.top + 11;
  const probes = [
    ['left outline', box.left, middleY, 'black'], ['left of it', box.left - 1, middleY, 'other'],
    ['right outline', box.right, middleY, 'black'], ['right of it', box.right + 1, middleY, 'other'],
    ['top outline', middleX, box.top, 'black'], ['above it', middleX, box.top - 1, 'other'],
    ['inside the top', middleX, box.top + 1, 'white'],
    ['bottom outline', middleX, box.bottom, 'black'], ['below it', middleX, box.bottom + 1, 'other'],
    ['inside the bottom', middleX, box.bottom - 1, 'white'],
  ];
  const colours = await canvasColours(page, probes.map(([, x, y]) => [x, y]));
  const faults = [];
  probes.forEach(([name, x, y, want], i) => {
    const colour = colours[i];
    const right = want === 'black' ? colour === '000000'
                : want === 'white' ? colour === 'FFFFFF' : colour !== '000000';
    if (!right) faults.push(`${name} at ${x},${y} is ${colour}`);
  });
  return faults;
}

// The accessibility tree as Chromium gives it to screen readers.
async function accessibilityTree(page) {
  const session = await page.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter((node) => !node.ignored).map((node) => {
    const property = (name) => {
      const found = (node.properties || []).find((p) => p.name === name);
      return found ? found.value.value : undefined;
    };
    return {
      role: node.role ? node.role.value : '',
      name: node.name ? node.name.value : '',
      value: node.value ? node.value.value : undefined,
      checked: property('checked'),
      focused: property('focused'),
    };
  });
}

module.exports = {OptionTexts, CounterText, scoreOf, statement, pageState, waitForState,
                  centreOfText, discBox, canvasColours, discFaults, accessibilityTree};
