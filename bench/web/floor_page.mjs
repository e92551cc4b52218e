// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the bench: the web page's first screen as plain HTML, with no
// program. It is the page's own first screen as the program built it,
// taken from the page once it shows: the same style sheet and font, the
// same elements, texts and places, the canvas left blank; every script
// left out. What the browser needs to show that much is as fast as the
// intro's text can appear.

import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Writes the floor page into the folder from the page at ourPage, opened in
// the browser, and returns its path.
export async function WriteFloorPage(browser, ourPage, folder, firstText, waitMs) {
    const page = await browser.newPage();
    let parts;
    try {
        await page.goto(pathToFileURL(ourPage).href, { waitUntil: 'load', timeout: waitMs });
        await page.waitForFunction(text => {
            const form = document.querySelector('.kv-form.kv-shown');
            return form && form.textContent.includes(text);
        }, { timeout: waitMs, polling: 20 }, firstText);
        parts = await page.evaluate(() => {
            const body = document.body.cloneNode(true);
            for (const script of body.querySelectorAll('script'))
                script.remove();
            return {
                lang: document.documentElement.lang,
                title: document.title,
                styles: Array.from(document.querySelectorAll('style'), style => style.textContent),
                icons: Array.from(document.querySelectorAll('link[rel~="icon"]'), link => link.outerHTML),
                body: body.innerHTML,
            };
        });
    } finally {
        await page.close();
    }
    const html = `<!DOCTYPE html>
<html lang="${parts.lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${parts.title}</title>
${parts.icons.join('\n')}
${parts.styles.map(style => `<style>${style}</style>`).join('\n')}
</head>
<body>
${parts.body}
</body>
</html>
`;
    mkdirSync(folder, { recursive: true });
    const floor = join(folder, 'index.html');
    writeFileSync(floor, html);
    return floor;
}

// The floor made as big as the page, byte for byte, by a comment at the end
// of its body that the browser reads and shows nothing of: what the page's
// bytes alone cost its first frame, whatever they hold. Returns its path.
export function WriteSizedFloorPage(floorPage, ourPage, folder) {
    const floor = readFileSync(floorPage, 'utf8');
    const missing = statSync(ourPage).size - Buffer.byteLength(floor);
    const end = floor.lastIndexOf('</body>');
    const line = 'x'.repeat(99) + '\n';
    const filler = missing > 7 ? '<!--' + line.repeat(Math.ceil((missing - 7) / line.length)).slice(0, missing - 7) + '-->' : '';
    mkdirSync(folder, { recursive: true });
    const sized = join(folder, 'index.html');
    writeFileSync(sized, floor.slice(0, end) + filler + floor.slice(end));
    return sized;
}
