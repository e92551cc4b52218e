// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the bench: the web page's first screen as plain HTML, with no
// program. It is the page's own first screen as the program built it,
// taken from the page once it shows: the same style sheet and font, the
// same elements, texts and places, the canvas left blank; every script
// left out. What the browser needs to show that much is as fast as the
// intro's text can appear.

import { mkdirSync, writeFileSync } from 'node:fs';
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
