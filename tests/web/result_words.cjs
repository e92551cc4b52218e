// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result's words as the page shows them over or beside its picture:
// each text whole in its cell, the cells within the window and apart from
// each other and from the band, the score inside its disc and the disc where
// the score puts it; none of them given to screen readers, which hear the
// result in words once. At the browser's own settings the words stand on
// their painted cells and the window looks as painted.
'use strict';
const {accessibilityTree, discBox} = require('./questionnaire.cjs');

// The band, in window pixels: 24 arcs of radius 200 on centres moved from
// (46, 1) to (69, 24) one pixel down-right each, a pen 2 pixels wide, over
// the quarter below and right of each centre. (Read against the painted
// band, this misses only the arcs' square ends, by up to 2 pixels.)
const Band = {firstCentre: [46, 1], copies: 24, radius: 200, halfPen: 1};
// The painted cells' top-left corners at the browser's own settings: the
// legend rows from the top, then the three captions.
const PaintedCorners = [[20, 10], [20, 30], [20, 50], [20, 70], [20, 90],
                        [220, 165], [198, 185], [158, 205]];
const Legend = ['97-120: слишком самоуверен', '73-96: уверен в себе',
                '49-72: среднее значение уверенности', '25-48: скорее не уверен, чем уверен',
                '0-24: очень неуверен в себе'];
const Captions = ['Ваш результат', 'на шкале,', 'чем выше, тем вы увереннее.'];

// Whether a box in window pixels reaches into the band: within the quarter
// of a copy, some point of it lies on that copy's circle.
function onBand(box) {
  for (let i = 0; i < Band.copies; i++) {
    const cx = Band.firstCentre[0] + i;
    const cy = Band.firstCentre[1] + i;
    const left = Math.max(box.left, cx - Band.halfPen);
    const top = Math.max(box.top, cy - Band.halfPen);
    if (left >= box.right || top >= box.bottom) continue;
    const near = Math.hypot(left - cx, top - cy);
    const far = Math.hypot(box.right - cx, box.bottom - cy);
    if (near <= Band.radius + Band.halfPen && far >= Band.radius - Band.halfPen) return true;
  }
  return false;
}

// The words' boxes as the page lays them out, in CSS pixels and in window
// pixels of the picture.
async function readWords(page) {
  return page.evaluate(() => {
    const form = document.querySelector('.kv-form.kv-shown');
    const canvas = form.querySelector('canvas');
    const picture = canvas.getBoundingClientRect();
    const scale = picture.width / Number(form.dataset.clientWidth);
    const plain = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                           width: r.width, height: r.height});
    const inWindowPixels = (r) => ({left: (r.left - picture.left) / scale, top: (r.top - picture.top) / scale,
                                    right: (r.right - picture.left) / scale,
                                    bottom: (r.bottom - picture.top) / scale});
    const words = Array.from(form.querySelectorAll('.kv-word')).filter((w) => w.getClientRects().length)
        .map((cell) => {
          const range = document.createRange();
          range.selectNodeContents(cell.querySelector('span'));
          const style = getComputedStyle(cell);
          return {
            text: cell.textContent.trim(),
            disc: cell.classList.contains('kv-word-disc'),
            cell: plain(cell.getBoundingClientRect()),
            cellInPicture: inWindowPixels(cell.getBoundingClientRect()),
            lines: Array.from(range.getClientRects()).filter((r) => r.width > 0 && r.height > 0).map(plain),
            fontSize: parseFloat(getComputedStyle(cell.querySelector('span')).fontSize),
            hiddenFromReaders: !!cell.closest('[aria-hidden=true]'),
            background: style.backgroundColor,
          };
        });
    return {words, scale, window: plain(form.getBoundingClientRect()), picture: plain(picture),
            pageWidth: document.documentElement.clientWidth,
            scrollsAcross: document.documentElement.scrollWidth > document.documentElement.clientWidth + 1};
  });
}

// What is wrong with the result's words now; empty when all is well.
async function wordsFaults(page, score) {
  const seen = await readWords(page);
  const faults = [];
  const slack = 1;
  const inside = (inner, outer) => inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
                                   inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
  const texts = seen.words.map((w) => w.text);
  for (const wanted of [...Legend, ...Captions, String(score)])
    if (!texts.includes(wanted)) faults.push(`no "${wanted}" on the result`);
  if (seen.scrollsAcross) faults.push('the page scrolls across');
  for (const word of seen.words) {
    if (word.lines.some((line) => !inside(line, word.cell))) faults.push(`"${word.text}" runs out of its cell`);
    if (!inside(word.cell, seen.window)) faults.push(`"${word.text}" runs out of the window`);
    if (!word.hiddenFromReaders) faults.push(`"${word.text}" is given to screen readers a second time`);
    // The score stands in its disc, which stands on the band.
    if (word.text !== String(score) && onBand(shrunk(word.cellInPicture, slack / seen.scale)))
      faults.push(`"${word.text}" lies on the band`);
  }
  for (let i = 0; i < seen.words.length; i++)
    for (let j = i + 1; j < seen.words.length; j++) {
      const a = seen.words[i].cell;
      const b = seen.words[j].cell;
      if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack &&
          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack)
        faults.push(`"${seen.words[i].text}" and "${seen.words[j].text}" overlap`);
    }
  // The score within its disc, whose centre is the marker's.
  const number = seen.words.find((w) => w.text === String(score));
  if (number) {
    const box = discBox(score);
    const centre = [(box.left + box.right + 1) / 2, (box.top + box.bottom + 1) / 2];
    const cell = number.cellInPicture;
    const cellCentre = [(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2];
    if (number.disc) {
      if (Math.hypot(cellCentre[0] - centre[0], cellCentre[1] - centre[1]) > 1)
        faults.push(`the grown disc stands at ${cellCentre} and not at ${centre}`);
      const radius = (number.cell.width) / 2;
      const middle = [(number.cell.left + number.cell.right) / 2, (number.cell.top + number.cell.bottom) / 2];
      for (const line of number.lines)
        for (const [x, y] of [[line.left, line.top], [line.right, line.top], [line.left, line.bottom],
                              [line.right, line.bottom]])
          if (Math.hypot(x - middle[0], y - middle[1]) > radius + slack)
            faults.push(`the score's corner ${Math.round(x)},${Math.round(y)} is outside its grown disc`);
    } else if (!inside(cell, {left: box.left, top: box.top, right: box.right + 1, bottom: box.bottom + 1})) {
      faults.push(`the score's cell ${JSON.stringify(cell)} is outside its disc`);
    }
  }
  return {faults, seen};
}

function shrunk(box, by) {
  return {left: box.left + by, top: box.top + by, right: box.right - by, bottom: box.bottom - by};
}

// At the browser's own settings: each word on its painted cell, and on a
// desktop the window its own size.
function paintedPlaceFaults(seen, clientWidth) {
  const faults = [];
  if (clientWidth && Math.abs(seen.window.width - clientWidth) > 0.01)
    faults.push(`the window is ${seen.window.width} wide, not ${clientWidth}`);
  const order = [...Legend, ...Captions];
  order.forEach((text, i) => {
    const word = seen.words.find((w) => w.text === text);
    if (!word) return;
    const [x, y] = PaintedCorners[i];
    const at = word.cellInPicture;
    // Within the page's layout unit at any scale.
    if (Math.abs(at.left - x) > 0.05 || Math.abs(at.top - y) > 0.05)
      faults.push(`"${text}" stands at ${at.left},${at.top}, not on its cell at ${x},${y}`);
  });
  return faults;
}

// How many pixels of the window the words change on the screen, against the
// window with the words hidden, which shows the picture as painted: within
// the words' cells and outside them.
async function pixelsTheWordsChange(page) {
  const box = await page.evaluate(() => {
    const r = document.querySelector('.kv-form.kv-shown canvas').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  const withWords = await page.screenshot({clip: box, encoding: 'base64'});
  const hiding = await page.addStyleTag({content: '.kv-words { visibility: hidden !important; }'});
  const painted = await page.screenshot({clip: box, encoding: 'base64'});
  await hiding.evaluate((style) => style.remove());
  return page.evaluate(async (withWords, painted) => {
    const pixels = async (shot) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + shot;
      await image.decode();
      const copy = document.createElement('canvas');
      copy.width = image.width;
      copy.height = image.height;
      copy.getContext('2d').drawImage(image, 0, 0);
      return {width: image.width, height: image.height,
              data: copy.getContext('2d').getImageData(0, 0, image.width, image.height).data};
    };
    const shown = await pixels(withWords);
    const under = await pixels(painted);
    const picture = document.querySelector('.kv-form.kv-shown canvas').getBoundingClientRect();
    const ratio = shown.width / picture.width;
    // The cells in device pixels, two device pixels wider on each side for
    // the edges the browser snaps to its pixels.
    const cells = Array.from(document.querySelectorAll('.kv-form.kv-shown .kv-word')).map((cell) => {
      const r = cell.getBoundingClientRect();
      return [(r.left - picture.left) * ratio - 2, (r.top - picture.top) * ratio - 2,
              (r.right - picture.left) * ratio + 2, (r.bottom - picture.top) * ratio + 2];
    });
    const apart = {inCells: 0, outside: 0};
    for (let y = 0; y < shown.height; y++)
      for (let x = 0; x < shown.width; x++) {
        const i = (y * shown.width + x) * 4;
        const a = shown.data;
        const b = under.data;
        if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) continue;
        if (cells.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b)) apart.inCells++;
        else apart.outside++;
      }
    return apart;
  }, withWords, painted);
}

// The result in words is given once, and none of the picture's words.
async function readerFaults(page, score) {
  const tree = await accessibilityTree(page);
  const sentence = `Ваш результат: ${score} из 120.`;
  const faults = [];
  const told = tree.filter((node) => node.name.includes(sentence)).length;
  if (told < 1) faults.push(`no "${sentence}" for a screen reader`);
  for (const text of [...Legend, ...Captions])
    if (tree.some((node) => node.name.trim() === text)) faults.push(`"${text}" is given as a node of its own`);
  return faults;
}

module.exports = {wordsFaults, paintedPlaceFaults, pixelsTheWordsChange, readerFaults, onBand, readWords};
