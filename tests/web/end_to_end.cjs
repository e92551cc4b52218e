// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page as people use it, in headless Chromium: the whole test by
// clicks on the options' texts, by keyboard alone, by touch on a phone's
// screen, in a browser that leaves the module's inflating to the page; what
// a screen reader is given; the result sharp at twice the resolution; and an
// error box that the test goes on after. Each run ends
// with the score read from the canvas, where the disc stands, and from the
// accessibility tree, in words. The runs by clicks and by keyboard also run
// in Firefox and WebKit (KVORNEL_WEB_BROWSER=firefox or webkit, browser.cjs).
// Usage: node end_to_end.cjs <run> <page.html> <strings.txt> [reference.png or folder],
// with KVORNEL_PRINT_LAYOUT naming the Linux build's kvornel_print_layout.
'use strict';
const {launch, browserName, pageAddress, Verdict, WaitMilliseconds} = require('./browser.cjs');
const q = require('./questionnaire.cjs');

// The window's client size, from the program's layout table.
const [ClientWidth, ClientHeight] = require('child_process')
    .execFileSync(process.env.KVORNEL_PRINT_LAYOUT, {encoding: 'utf8'}).trim().split(' ').map(Number);
if (!(ClientWidth > 0 && ClientHeight > 0)) throw new Error('no client size from kvornel_print_layout');

// MiniBrowser's window is never narrower than its toolbar, 447 px: WebKit
// takes the test 480 px wide.
const DesktopView = {width: browserName() === 'webkit' ? 480 : 400, height: 300, deviceScaleFactor: 1};
const PhoneView = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
// Twice the resolution, as on most phones and many laptops.
const SharpView = {width: 400, height: 300, deviceScaleFactor: 2};
// The colours the result is painted in besides the window's own.
const ResultColours = ['FF0000', 'FFFF00', '008000', 'FFFFFF', '000000'];
// The space bar by the character it types, the name both Chromium's and
// Firefox's key input know.
const Space = ' ';

const verdict = new Verdict();
const [run, file, strings, reference] = process.argv.slice(2);

// Presses on a visible text: a mouse click or a tap at its centre.
async function press(page, selector, text, touch) {
  const centre = await q.centreOfText(page, selector, text);
  if (!centre) throw new Error(`no "${text}" on the page`);
  if (touch) await page.touchscreen.tap(centre.x, centre.y);
  else await page.mouse.click(centre.x, centre.y);
}

async function start(page, touch) {
  await press(page, '.kv-button', 'Начать', touch);
  const state = await q.waitForState(page, (s) => s.remaining === 29);
  if (state.remaining !== 29) throw new Error(`"Начать" did not show statement 1: ${state.counter}`);
}

// Answers statement n with the value and moves on, as a person does.
async function answerByPointer(page, n, value, touch) {
  const text = q.OptionTexts[value];
  await press(page, '.kv-option span', text, touch);
  let state = await q.waitForState(page, (s) => s.checked.length === 1 && s.checked[0] === text);
  if (state.checked[0] !== text) throw new Error(`statement ${n}: "${text}" was not chosen`);
  await press(page, '.kv-button', 'Дальше', touch);
  state = await q.waitForState(page, (s) => n === 30 ? s.resultShown : s.remaining === 30 - n - 1);
  if (n === 30 ? !state.resultShown : state.remaining !== 30 - n - 1)
    throw new Error(`statement ${n}: "Дальше" did not move on (${state.counter})`);
}

async function answerByKeyboard(page, n, value) {
  const text = q.OptionTexts[value];
  await page.keyboard.press(String(value));
  let state = await q.waitForState(page, (s) => s.checked[0] === text && s.focusText === text);
  if (state.checked[0] !== text) throw new Error(`statement ${n}: the digit ${value} chose ${state.checked}`);
  await page.keyboard.press('Tab');
  state = await q.waitForState(page, (s) => s.focusText === 'Дальше');
  if (state.focusText !== 'Дальше') throw new Error(`statement ${n}: Tab went to "${state.focusText}"`);
  await page.keyboard.press(n % 2 ? Space : 'Enter');
  state = await q.waitForState(page, (s) => n === 30 ? s.resultShown : s.remaining === 30 - n - 1);
  if (n === 30 ? !state.resultShown : state.remaining !== 30 - n - 1)
    throw new Error(`statement ${n}: "Дальше" did not move on (${state.counter})`);
}

async function shiftTab(page) {
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
}

// The result: the disc of the score exactly where the score puts it, and the
// score in words for a screen reader.
async function checkResult(page, answers, how) {
  const score = q.scoreOf(answers);
  let faults = await q.discFaults(page, score);
  for (const end = Date.now() + WaitMilliseconds; faults.length && Date.now() < end;) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    faults = await q.discFaults(page, score);
  }
  verdict.check(!faults.length, `${how}: the disc of ${score} points stands at its place` +
                                (faults.length ? `: ${faults.join('; ')}` : ''));
  for (const neighbour of [score - 1, score + 1])
    verdict.check((await q.discFaults(page, neighbour)).length > 0,
                  `${how}: the disc is not where ${neighbour} points would put it`);
  const words = `Ваш результат: ${score} из 120.`;
  if (browserName() !== 'chromium') {
    // Firefox gives puppeteer no accessibility tree, nor WebKit WebDriver:
    // the words are looked for in the page's text that is not hidden from
    // screen readers.
    const given = await page.evaluate((words) => Array.from(document.querySelectorAll('body *'))
        .some((e) => e.textContent.includes(words) && !e.closest('[aria-hidden=true]')), words);
    verdict.check(given, `${how}: the page holds "${words}" for a screen reader`);
    return;
  }
  const tree = await q.accessibilityTree(page);
  verdict.check(tree.some((node) => node.name.includes(words)),
                `${how}: a screen reader is given "${words}"`);
}

async function byPointer(page, answers, touch) {
  await start(page, touch);
  for (let n = 1; n <= 30; n++) await answerByPointer(page, n, Number(answers[n - 1]), touch);
  await checkResult(page, answers, touch ? 'by touch' : 'by clicks');
}

const Runs = {
  async clicks(page) {
    await byPointer(page, '534125341253412534125341253412', false);
  },

  async touch(page) {
    const box = await page.evaluate(() => {
      const r = document.querySelector('.kv-form').getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
    });
    verdict.check(box.left >= 0 && box.top >= 0 && box.right <= PhoneView.width &&
                  box.bottom <= PhoneView.height,
                  `the whole window is on a 360x640 screen: ${JSON.stringify(box)}`);
    const head = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      viewport: (document.querySelector('meta[name=viewport]') || {}).content || '',
    }));
    verdict.check(head.lang === 'ru', `the page is in Russian: lang="${head.lang}"`);
    verdict.check(/width=device-width/.test(head.viewport) &&
                  !/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/.test(head.viewport),
                  `the page fits a phone's width and keeps pinch zoom: "${head.viewport}"`);
    await byPointer(page, '254312543125431254312543125431', true);
  },

  // A browser without DecompressionStream (Safari before 16.4) inflates
  // the page's module with the page's own script, and runs the same test.
  async own_inflate(page) {
    const lacking = await page.evaluate(() => typeof DecompressionStream === 'undefined');
    verdict.check(lacking, 'the page runs with no DecompressionStream');
    await byPointer(page, '415324153241532415324153241532', false);
  },

  // The same page from a web server, as from the disk.
  async served(page) {
    await start(page, false);
    verdict.check(true, 'the page served over HTTP starts the test');
    const title = await page.title();
    verdict.check(title === 'Кворнел', `the window's caption is the page's title: "${title}"`);
  },

  // The served site: its program fetched from beside the page, compiled as
  // it arrives, and a whole test.
  async site(page) {
    const streamed = await page.evaluate(() => window.kvStreamedModules);
    verdict.check(streamed.length === 1 && streamed[0].type === 'application/wasm' &&
                  streamed[0].url.endsWith('/kvornel.wasm'),
                  `the module is compiled as it arrives, served as application/wasm: ${JSON.stringify(streamed)}`);
    // Fetched once, by the preload that comes with the program's script.
    const fetches = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => entry.name.endsWith('/kvornel.wasm')).map((entry) => entry.initiatorType));
    verdict.check(JSON.stringify(fetches) === '["link"]',
                  `the module is fetched once, by its preload: ${JSON.stringify(fetches)}`);
    await byPointer(page, '251432514325143251432514325143', false);
  },

  async keyboard(page) {
    const answers = '123451234512345123451234512345';
    let state = await q.pageState(page);
    verdict.check(state.focusText === 'Начать', `"Начать" has the focus at the start: "${state.focusText}"`);
    // Tab from the window's last stop goes on to the browser, as on any page,
    // and Shift+Tab comes back to it. Headless Firefox driven over WebDriver
    // BiDi sends the keys that follow a trip through its own toolbar nowhere
    // the page hears, and MiniBrowser under automation takes Tab from the
    // page's last stop round to its first, so there the round trip is left
    // to the Chromium run.
    if (browserName() === 'chromium') {
      await page.keyboard.press('Tab');
      state = await q.waitForState(page, (s) => !s.focusInWindow);
      verdict.check(!state.focusInWindow, 'Tab from "Начать" leaves the window');
      await shiftTab(page);
      state = await q.waitForState(page, (s) => s.focusText === 'Начать');
      verdict.check(state.focusText === 'Начать', `Shift+Tab comes back to "Начать": "${state.focusText}"`);
    }
    await page.keyboard.press(Space);
    state = await q.waitForState(page, (s) => s.remaining === 29);
    // A quick second Space lands on the option the program focused: it must not answer.
    await page.keyboard.press(Space);
    state = await q.pageState(page);
    verdict.check(state.remaining === 29 && state.checked.length === 0,
                  `a quick second Space answers nothing: ${JSON.stringify(state.checked)}`);
    // "Дальше" waits for an answer, so the options are the window's last
    // stop: Tab goes on to the browser, and a screen reader is told why
    // "Дальше" was passed over. Shift+Tab comes back to the options. (Not
    // in headless Firefox nor MiniBrowser, as above.)
    if (browserName() === 'chromium') {
      await page.keyboard.press('Tab');
      state = await q.waitForState(page, (s) => !s.focusInWindow);
      verdict.check(!state.focusInWindow, 'Tab with no answer leaves the window');
      const told = await page.waitForFunction(
          () => Array.from(document.querySelectorAll('[aria-live=assertive]'))
                     .some((region) => region.textContent.startsWith('Кнопка Дальше недоступна')),
          {timeout: WaitMilliseconds, polling: 25}).then(() => true, () => false);
      verdict.check(told, 'a screen reader is told why "Дальше" waits');
      await shiftTab(page);
      state = await q.waitForState(page, (s) => Object.values(q.OptionTexts).includes(s.focusText));
      verdict.check(Object.values(q.OptionTexts).includes(state.focusText),
                    `Shift+Tab comes back to an option: "${state.focusText}"`);
    }
    await page.keyboard.press('Home');
    // Once an option is chosen, why "Дальше" waited no longer holds: it
    // leaves the region, where reading the whole page would find it.
    if (browserName() !== 'firefox') {
      await q.waitForState(page, (s) => s.checked.length === 1);
      const cleared = await page.waitForFunction(
          () => Array.from(document.querySelectorAll('[aria-live=assertive]'))
                     .every((region) => !region.textContent.includes('Кнопка Дальше недоступна')),
          {timeout: WaitMilliseconds, polling: 25}).then(() => true, () => false);
      verdict.check(cleared, 'once an option is chosen, why "Дальше" waited is no longer in the page');
    }
    for (let n = 1; n <= 30; n++) await answerByKeyboard(page, n, Number(answers[n - 1]));
    verdict.check(true, 'thirty statements answered by keyboard alone');
    await checkResult(page, answers, 'by keyboard');
  },

  async accessibility(page) {
    await start(page, false);
    const named = `${q.statement(strings, 1)} ${q.CounterText}29`;
    const radios = (tree) => tree.filter((node) => node.role === 'radio');
    let tree = await q.accessibilityTree(page);
    verdict.check(tree.some((node) => node.role === 'radiogroup' && node.name.trim() === named),
                  `a radio group named "${named}"`);
    // One name for the statement: the group's own, the same words as the
    // statement and the count shown, and not also a reference to them, which
    // Orca would read as a second, older, label.
    const naming = await page.evaluate(() => {
      const group = document.querySelector('[role=radiogroup]');
      const shown = Array.from(document.querySelectorAll('.kv-form .kv-label'))
          .filter((label) => label.getClientRects().length > 0)
          .map((label) => label.textContent.replace(/\s+/g, ' ').trim());
      return {label: (group.getAttribute('aria-label') || '').replace(/\s+/g, ' ').trim(),
              by: group.getAttribute('aria-labelledby'), shown};
    });
    verdict.check(naming.by === null && naming.shown.length >= 2 &&
                  naming.label === `${naming.shown[0]} ${naming.shown[1]}`,
                  `the group is named by the statement and the count shown: ${JSON.stringify(naming)}`);
    const texts = [5, 4, 3, 2, 1].map((value) => q.OptionTexts[value]);
    verdict.check(JSON.stringify(radios(tree).map((r) => r.name)) === JSON.stringify(texts) &&
                  radios(tree).every((r) => r.checked === 'false'),
                  `five radios named by their texts, none checked: ${JSON.stringify(radios(tree))}`);
    await press(page, '.kv-option span', q.OptionTexts[3], false);
    await q.waitForState(page, (s) => s.checked.length === 1);
    tree = await q.accessibilityTree(page);
    verdict.check(radios(tree).every((r) => (r.checked === 'true') === (r.name === q.OptionTexts[3])),
                  `only "${q.OptionTexts[3]}" is checked: ${JSON.stringify(radios(tree))}`);
    verdict.check(tree.some((node) => node.role === 'button' && node.name === 'Дальше'),
                  'the button "Дальше"');
    const bar = tree.find((node) => node.role === 'progressbar');
    verdict.check(bar && bar.name === 'Номер вопроса' && Number(bar.value) === 1,
                  `the progress bar "Номер вопроса" at 1: ${JSON.stringify(bar)}`);
    // Each statement and the count are spoken once, as the group's name when
    // the focus comes into the options; the labels that show them on the
    // screen are not also told as they change.
    const live = await page.evaluate(() => Array.from(document.querySelectorAll('.kv-form [aria-live]'))
        .filter((region) => region.textContent.includes('Осталось') ||
                            region.closest('.kv-control')).length);
    verdict.check(live === 0, `no label is told as it changes: ${live} live`);
    const focusedRadio = tree.find((node) => node.role === 'radio' && node.focused === true);
    verdict.check(focusedRadio && focusedRadio.name === q.OptionTexts[3],
                  `the chosen option has the focus: ${JSON.stringify(focusedRadio)}`);
    await press(page, '.kv-button', 'Дальше', false);
    await q.waitForState(page, (s) => s.remaining === 28);
    tree = await q.accessibilityTree(page);
    const second = `${q.statement(strings, 2)} ${q.CounterText}28`;
    verdict.check(tree.some((node) => node.role === 'radiogroup' && node.name.trim() === second) &&
                  radios(tree).every((r) => r.checked === 'false'),
                  `the next statement names the group, no radio checked: "${second}"`);
  },

  async sharp(page) {
    const answers = '555554444433333222221111155555';
    await start(page, false);
    for (let n = 1; n <= 30; n++) await answerByKeyboard(page, n, Number(answers[n - 1]));
    await checkResult(page, answers, 'at twice the resolution');
    const score = q.scoreOf(answers);
    const disc = q.discBox(score);
    const lines = await page.evaluate((disc, client) => {
      const form = document.querySelector('.kv-form.kv-shown');
      const canvas = form.querySelector('canvas');
      // Device pixels per window pixel, as the page reports the window's width.
    const scale = canvas.width / Number(form.dataset.clientWidth);
      const context = canvas.getContext('2d');
      const row = (y, from, to) => {
        const d = context.getImageData(from * scale, y * scale, (to - from) * scale, 1).data;
        const colours = [];
        for (let i = 0; i < d.length; i += 4)
          colours.push([d[i], d[i + 1], d[i + 2]].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase());
        return colours;
      };
      const column = (x, from, to) => {
        const d = context.getImageData(x * scale, from * scale, 1, (to - from) * scale).data;
        const colours = [];
        for (let i = 0; i < d.length; i += 4)
          colours.push([d[i], d[i + 1], d[i + 2]].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase());
        return colours;
      };
      const background = getComputedStyle(form).backgroundColor.match(/\d+/g)
          .map((c) => Number(c).toString(16).padStart(2, '0')).join('').toUpperCase();
      return {scale, background,
              // Across the disc's middle, where its outline stands upright,
              // away from the score's text.
              discLeft: row(disc.top + 11, disc.left - 3, disc.left + 4),
              discRight: row(disc.top + 11, disc.right - 3, disc.right + 4),
              bandDown: column(100, 150, client.height), bandAcross: row(60, 180, client.width)};
    }, disc, {width: ClientWidth, height: ClientHeight});
    verdict.check(lines.scale === 2, `the canvas holds two device pixels per window pixel: ${lines.scale}`);
    const palette = new Set([...ResultColours, lines.background]);
    for (const [name, colours] of Object.entries({'disc, left': lines.discLeft,
                                                  'disc, right': lines.discRight,
                                                  'band, down': lines.bandDown,
                                                  'band, across': lines.bandAcross})) {
      let widest = 0;
      let run = 0;
      for (const colour of colours) {
        run = palette.has(colour) ? 0 : run + 1;
        widest = Math.max(widest, run);
      }
      verdict.check(widest <= 1, `${name}: no smear wider than one device pixel (widest ${widest})`);
      verdict.check(colours.some((c) => c !== lines.background), `${name}: the line crosses the drawing`);
    }
    // The disc's outline on either side: black, two device pixels wide.
    const blackRuns = (colours) => {
      const runs = [];
      let length = 0;
      for (const colour of [...colours, '']) {
        if (colour === '000000') length++;
        else if (length) { runs.push(length); length = 0; }
      }
      return runs;
    };
    const runs = [blackRuns(lines.discLeft), blackRuns(lines.discRight)];
    verdict.check(runs.every((side) => side.length === 1 && side[0] === 2),
                  `the disc's outline is two device pixels of black on each side: ${JSON.stringify(runs)}`);
  },

  // The result of 60 points against the Qt build's picture of it, pixel by
  // pixel where the picture is one colour for two pixels around, which
  // leaves out the edges and the text, whose font renders apart; the
  // window's colour is the platform's own on each side.
  async reference(page) {
    const answers = '123451234512345123451234512345';
    if (q.scoreOf(answers) !== 60) throw new Error('the answers do not give 60 points');
    await start(page, false);
    for (let n = 1; n <= 30; n++) await answerByKeyboard(page, n, Number(answers[n - 1]));
    await checkResult(page, answers, 'against the Qt picture');
    const picture = 'data:image/png;base64,' + require('fs').readFileSync(reference).toString('base64');
    const result = await page.evaluate(async (picture) => {
      const form = document.querySelector('.kv-form.kv-shown');
      const canvas = form.querySelector('canvas');
      const image = new Image();
      image.src = picture;
      await image.decode();
      const expected = document.createElement('canvas');
      expected.width = image.width;
      expected.height = image.height;
      expected.getContext('2d').drawImage(image, 0, 0);
      const want = expected.getContext('2d').getImageData(0, 0, image.width, image.height).data;
      const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      if (canvas.width !== image.width || canvas.height !== image.height)
        return {size: `${canvas.width}x${canvas.height} against ${image.width}x${image.height}`};
      const at = (data, x, y) => (data[(y * image.width + x) * 4] << 16) |
                                 (data[(y * image.width + x) * 4 + 1] << 8) | data[(y * image.width + x) * 4 + 2];
      const wantBackground = at(want, 0, image.height - 1);
      const haveBackground = at(have, 0, image.height - 1);
      const reach = 2;
      let compared = 0;
      const differing = [];
      for (let y = reach; y < image.height - reach; y++)
        for (let x = reach; x < image.width - reach; x++) {
          const colour = at(want, x, y);
          let uniform = true;
          for (let dy = -reach; dy <= reach && uniform; dy++)
            for (let dx = -reach; dx <= reach && uniform; dx++)
              uniform = at(want, x + dx, y + dy) === colour;
          if (!uniform) continue;
          compared++;
          const wanted = colour === wantBackground ? haveBackground : colour;
          if (at(have, x, y) !== wanted)
            differing.push(`${x},${y} is ${at(have, x, y).toString(16)} instead of ${wanted.toString(16)}`);
        }
      return {compared, differing: differing.length, first: differing.slice(0, 6)};
    }, picture);
    verdict.check(!result.size, `the canvas is the picture's size ${result.size || ''}`);
    verdict.check(result.compared > 30000 && result.differing === 0,
                  `the result of 60 points is the Qt picture's: ${result.differing} of ` +
                  `${result.compared} pixels differ ${JSON.stringify(result.first)}`);
  },

  // The intro, statement 1 with its answer chosen and the result of 60
  // points against Chromium's own pictures of them, pixel for pixel, texts
  // included: tests/result/reference/chromium, which make screen-references
  // writes anew.
  async screens(page) {
    const answers = '123451234512345123451234512345';
    const fs = require('fs');
    const path = require('path');
    const scratch = fs.mkdtempSync(path.join(require('os').tmpdir(), 'kvornel-screens-'));
    const compare = path.join(__dirname, '..', 'support', 'reference_picture.sh');
    const shoot = async (name) => {
      const screen = path.join(scratch, `${name}.png`);
      await (await page.$('.kv-form.kv-shown')).screenshot({path: screen});
      const compared = require('child_process').spawnSync(
          compare, [screen, path.join(reference, `${name}.png`), `chromium_${name}`], {encoding: 'utf8'});
      verdict.check(compared.status === 0, (compared.stdout || compared.stderr || '').trim());
    };
    try {
      await shoot('intro');
      await start(page, false);
      const first = q.OptionTexts[Number(answers[0])];
      await press(page, '.kv-option span', first, false);
      await q.waitForState(page, (s) => s.checked[0] === first);
      await shoot('statement_1');
      for (let n = 1; n <= 30; n++) await answerByPointer(page, n, Number(answers[n - 1]), false);
      await checkResult(page, answers, 'for its picture');
      await shoot(`result_${q.scoreOf(answers)}`);
    } finally {
      fs.rmSync(scratch, {recursive: true, force: true});
    }
  },

  // The browser zooms to twice the size on the result: the window is drawn
  // anew at the new resolution, its band too, not its old pixels enlarged.
  async zoomed(page) {
    const answers = '443322115544332211554433221155';
    await start(page, false);
    for (let n = 1; n <= 30; n++) await answerByKeyboard(page, n, Number(answers[n - 1]));
    await checkResult(page, answers, 'at the resolution it started at');
    // A zoom halves the page's width and height in CSS pixels.
    await page.setViewport({width: DesktopView.width / 2, height: DesktopView.height / 2,
                            deviceScaleFactor: 2});
    const redrawn = await page.waitForFunction(
        (width) => document.querySelector('.kv-form.kv-shown canvas').width === 2 * width,
        {timeout: WaitMilliseconds, polling: 50}, ClientWidth).then(() => true, () => false);
    verdict.check(redrawn, 'the canvas takes twice the pixels as the browser zooms');
    await checkResult(page, answers, 'after the zoom');
    // Pixels enlarged twice come in uniform 2x2 blocks; a band drawn anew at
    // the resolution has its curved edges cut across some of them. The part
    // of the window looked at, 60..140 across and from 185 down to the
    // bottom, holds only the band's start on the window's colour.
    const cutBlocks = await page.evaluate((clientHeight) => {
      const context = document.querySelector('.kv-form.kv-shown canvas').getContext('2d');
      const width = 160;
      const height = 2 * (clientHeight - 185);
      const d = context.getImageData(120, 370, width, height).data;
      const at = (x, y) => (y * width + x) * 4;
      const same = (a, b) => d[a] === d[b] && d[a + 1] === d[b + 1] && d[a + 2] === d[b + 2];
      let cut = 0;
      for (let y = 0; y < height; y += 2)
        for (let x = 0; x < width; x += 2)
          if (!same(at(x, y), at(x + 1, y)) || !same(at(x, y), at(x, y + 1)) ||
              !same(at(x, y), at(x + 1, y + 1)))
            cut++;
      return cut;
    }, ClientHeight);
    verdict.check(cutBlocks > 0, `the band is drawn at the new resolution: ${cutBlocks} blocks cut`);
  },

  async error_box(page) {
    const answers = '333334444455555111112222233333';
    const failingPress = 5;
    await start(page, false);
    for (let n = 1; n <= 30; n++) {
      if (n !== failingPress) {
        await answerByPointer(page, n, Number(answers[n - 1]), false);
        continue;
      }
      const text = q.OptionTexts[Number(answers[n - 1])];
      await press(page, '.kv-option span', text, false);
      await q.waitForState(page, (s) => s.checked[0] === text);
      await press(page, '.kv-button', 'Дальше', false);
      let state = await q.waitForState(page, (s) => s.dialogOpen);
      verdict.check(state.dialogOpen && state.dialogText === 'Проверка: ошибка в обработчике' &&
                    state.focusInDialog,
                    `a failing handler opens the error box, which takes the focus: "${state.dialogText}"`);
      const tree = await q.accessibilityTree(page);
      verdict.check(tree.some((node) => node.role === 'alertdialog' && node.name === 'Кворнел'),
                    'a screen reader is given the box as an alert named by the program');
      await page.keyboard.press('Enter');
      state = await q.waitForState(page, (s) => !s.dialogOpen && s.focusText === 'Дальше');
      verdict.check(!state.dialogOpen && state.focusText === 'Дальше' && state.remaining === 30 - n,
                    `Enter closes it and the focus is back on "Дальше": "${state.focusText}", ${state.counter}`);
      await press(page, '.kv-button', 'Дальше', false);
      state = await q.waitForState(page, (s) => s.remaining === 30 - n - 1);
      verdict.check(state.remaining === 30 - n - 1, 'the test goes on after the box');
    }
    await checkResult(page, answers, 'after the error box');
  },
};

// The runs whose page comes from a web server of this machine, compressed
// as a server sends it, rather than from the disk.
const ServedRuns = ['served', 'site'];

(async () => {
  let address = pageAddress(file);
  let server = null;
  if (ServedRuns.includes(run)) {
    const path = require('path');
    server = await require('./serve.cjs').serve(path.dirname(path.resolve(file)), {compress: true});
    address = `${server.origin}/${path.basename(file)}`;
  }
  const views = {touch: PhoneView, sharp: SharpView};
  const browser = await launch();
  // The page is one file: it fetches nothing else, and sends nothing anywhere.
  // The browser's own guess at an icon, before the page gives it one, is
  // not the page's. Served, it also hands the browser the files beside it
  // that make it installable and keep it offline; the site, its program's.
  const beside = ['manifest.webmanifest', 'icon_192.png', 'icon_512.png', 'service_worker.js',
                  ...(run === 'site' ? ['kvornel.js', 'kvornel.wasm'] : [])]
      .map((name) => new URL(name, address).href);
  const fetched = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => verdict.check(false, `no error in the page: ${error.message}`));
    page.on('request', (request) => {
      const url = request.url();
      if (!url.startsWith('data:') && url !== address && !url.endsWith('/favicon.ico') &&
          !(server && beside.includes(url)))
        fetched.push(url);
    });
    await page.emulate({viewport: views[run] || DesktopView,
                        userAgent: await browser.userAgent()});
    if (run === 'own_inflate') await page.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
    if (run === 'site') {
      await page.evaluateOnNewDocument(() => {
        const streaming = WebAssembly.instantiateStreaming;
        window.kvStreamedModules = [];
        WebAssembly.instantiateStreaming = (response, imports) => Promise.resolve(response).then((r) => {
          window.kvStreamedModules.push({url: r.url, type: r.headers.get('Content-Type')});
          return streaming.call(WebAssembly, r, imports);
        });
      });
    }
    await page.goto(address);
    await page.waitForSelector('.kv-form.kv-shown', {timeout: WaitMilliseconds});
    if (!Runs[run]) throw new Error(`no run "${run}"`);
    await Runs[run](page);
    verdict.check(fetched.length === 0, `the page fetched nothing but itself: ${fetched.join(' ')}`);
  } catch (error) {
    verdict.check(false, error.message);
  } finally {
    await browser.close();
    if (server) await server.stop();
  }
  verdict.finish();
})();
