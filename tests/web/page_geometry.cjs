// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's geometry shows about the window on the screen now: each
// text whole within its box, the window and the page's width; no two texts
// overlapping; every target big enough; the statement's font size; whether
// the page scrolls across.
'use strict';

// The faults found, as sentences; none when all is well. Targets are the
// options' rows and the buttons, at least minTarget CSS px high (and 24 wide);
// on a phone (fillsWidth) the window spans the page's width and each option's
// row the window's.
async function geometryFaults(page, {minTarget = 24, minStatementFont = 0, fillsWidth = false} = {}) {
  return page.evaluate((minTarget, minStatementFont, fillsWidth) => {
    const faults = [];
    const form = document.querySelector('.kv-form.kv-shown');
    if (!form) return ['no window is shown'];
    const round = (box) => `${Math.round(box.left)},${Math.round(box.top)} ` +
                           `${Math.round(box.width)}x${Math.round(box.height)}`;
    const slack = 1;
    const inside = (inner, outer) => inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
                                     inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
    const windowBox = form.getBoundingClientRect();
    const pageWidth = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > pageWidth + slack)
      faults.push(`the page scrolls across: ${document.documentElement.scrollWidth} in ${pageWidth}`);
    if (windowBox.left < -slack || windowBox.right > pageWidth + slack)
      faults.push(`the window ${round(windowBox)} is not within the page's width ${pageWidth}`);
    if (fillsWidth && Math.abs(windowBox.width - pageWidth) > slack)
      faults.push(`the window is ${Math.round(windowBox.width)} wide on a page ${pageWidth} wide`);

    const shown = (element) => element.getClientRects().length > 0;
    const texts = Array.from(form.querySelectorAll('.kv-label, .kv-option, .kv-button'))
        .filter((element) => shown(element) && element.textContent.trim());
    for (const element of texts) {
      const box = element.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(element);
      const lines = Array.from(range.getClientRects()).filter((r) => r.width > 0 && r.height > 0);
      const name = `"${element.textContent.trim().slice(0, 30)}"`;
      if (lines.some((line) => !inside(line, box)))
        faults.push(`${name} runs out of its box ${round(box)}`);
      if (!inside(box, windowBox))
        faults.push(`${name} ${round(box)} runs out of the window ${round(windowBox)}`);
      const style = getComputedStyle(element);
      if (style.overflow !== 'visible' &&
          (element.scrollWidth > element.clientWidth + slack || element.scrollHeight > element.clientHeight + slack))
        faults.push(`${name} is cut by its box`);
    }
    for (let i = 0; i < texts.length; i++)
      for (let j = i + 1; j < texts.length; j++) {
        const a = texts[i].getBoundingClientRect();
        const b = texts[j].getBoundingClientRect();
        const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (across > slack && down > slack)
          faults.push(`"${texts[i].textContent.trim().slice(0, 20)}" and ` +
                      `"${texts[j].textContent.trim().slice(0, 20)}" overlap`);
      }

    const targets = Array.from(form.querySelectorAll('.kv-option, .kv-button')).filter(shown);
    for (const target of targets) {
      const box = target.getBoundingClientRect();
      const name = `"${target.textContent.trim().slice(0, 30)}"`;
      if (box.height < minTarget - 0.01 || box.width < 24)
        faults.push(`the target ${name} is ${Math.round(box.width)}x${Math.round(box.height)}`);
      if (fillsWidth && target.classList.contains('kv-option') && box.width < windowBox.width * 0.85)
        faults.push(`the option ${name} is ${Math.round(box.width)} wide in a window ${Math.round(windowBox.width)} wide`);
    }
    const statement = Array.from(form.querySelectorAll('.kv-label')).find(
        (label) => shown(label) && /^\s*\d+\. /.test(label.textContent));
    if (statement && parseFloat(getComputedStyle(statement).fontSize) < minStatementFont)
      faults.push(`the statement is set at ${getComputedStyle(statement).fontSize}`);
    return faults;
  }, minTarget, minStatementFont, fillsWidth);
}

module.exports = {geometryFaults};
