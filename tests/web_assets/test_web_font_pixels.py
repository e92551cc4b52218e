# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's font draws every text the program shows in Chromium as the
whole face does: the same width and the same pixels, at the layout's 11 px
and at twice that, as on a screen of device pixel ratio 2.

Each text is drawn on a canvas once in each face, black on white, and the
pixels are read back and compared in the page; Chromium prints the outcome
into the page, which --dump-dom hands back.

Usage: test_web_font_pixels.py <chromium> <full.ttf> <subset.woff2>
       <resources dir> <test_content.h> <source>...
"""

import base64
import html
import json
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "resources", "web"))
import shown_text  # noqa: E402

SIZES = [11, 22]
QUESTION_COUNT = 30
HIGHEST_SCORE = 120
REMAINING_QUESTIONS = "Осталось вопросов:"

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
@font-face { font-family: "Whole"; src: url(data:font/ttf;base64,@WHOLE@) format("truetype"); }
@font-face { font-family: "Subset"; src: url(data:font/woff2;base64,@SUBSET@) format("woff2"); }
</style></head><body><pre id="outcome">not drawn</pre><script>
const texts = @TEXTS@;
const sizes = @SIZES@;
function drawn(text, size, face) {
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d');
    context.font = `${size}px ${face}`;
    const width = context.measureText(text).width;
    canvas.width = Math.ceil(width) + 2 * size;
    canvas.height = 2 * size;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000';
    context.font = `${size}px ${face}`;
    context.textBaseline = 'top';
    context.fillText(text, size, size / 2);
    return { width, pixels: context.getImageData(0, 0, canvas.width, canvas.height).data };
}
const loads = [];
for (const size of sizes)
    for (const face of ['Whole', 'Subset'])
        loads.push(document.fonts.load(`${size}px ${face}`, texts.join('')));
Promise.all(loads).then(() => {
    const differing = [];
    let inked = 0;
    for (const size of sizes)
        for (const text of texts) {
            const whole = drawn(text, size, 'Whole');
            const subset = drawn(text, size, 'Subset');
            let pixels = 0;
            for (let i = 0; i < whole.pixels.length; i += 4)
                if (whole.pixels[i] !== subset.pixels[i] || whole.pixels[i + 1] !== subset.pixels[i + 1] ||
                    whole.pixels[i + 2] !== subset.pixels[i + 2])
                    ++pixels;
            if (whole.pixels.some((value, i) => i % 4 === 0 && value < 128))
                ++inked;
            if (pixels || whole.width !== subset.width)
                differing.push({ text, size, pixels, whole: whole.width, subset: subset.width });
        }
    document.getElementById('outcome').textContent = JSON.stringify({ differing, inked });
}, error => { document.getElementById('outcome').textContent = 'failed: ' + error; });
</script></body></html>
"""


def data(path):
    with open(path, "rb") as font:
        return base64.b64encode(font.read()).decode("ascii")


def main(arguments):
    if len(arguments) < 6:
        raise SystemExit(__doc__)
    chromium, whole, subset, resources, header, *sources = arguments
    texts = [t for t in shown_text.shown_texts(os.path.join(resources, "strings.txt"), header, sources)
             if t.strip()]
    # The texts the program puts together: the counter and the score.
    texts += [REMAINING_QUESTIONS + str(left) for left in range(QUESTION_COUNT)]
    texts += [str(score) for score in range(HIGHEST_SCORE + 1)]
    page = (PAGE.replace("@WHOLE@", data(whole)).replace("@SUBSET@", data(subset))
            .replace("@TEXTS@", json.dumps(texts, ensure_ascii=False)).replace("@SIZES@", json.dumps(SIZES)))
    with tempfile.TemporaryDirectory() as work:
        page_path = os.path.join(work, "fonts.html")
        with open(page_path, "w", encoding="utf-8") as out:
            out.write(page)
        dom = subprocess.run(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
             f"--user-data-dir={os.path.join(work, 'profile')}", "--virtual-time-budget=20000",
             "--dump-dom", "file://" + page_path],
            capture_output=True, text=True, timeout=240, check=True).stdout
    outcome = html.unescape(re.search(r'<pre id="outcome">(.*?)</pre>', dom, re.DOTALL).group(1))
    if not outcome.startswith("{"):
        print(f"FAIL  Chromium drew nothing: {outcome}")
        return 1
    result = json.loads(outcome)
    failed = 0
    drawn = len(texts) * len(SIZES)
    if result["inked"] != drawn:
        print(f"FAIL  only {result['inked']} of {drawn} drawings left ink on the canvas")
        failed += 1
    for size in SIZES:
        differing = [d for d in result["differing"] if d["size"] == size]
        print(("ok    " if not differing else "FAIL  ")
              + f"at {size} px, the {len(texts)} texts draw as in the whole face")
        for d in differing[:8]:
            print(f"        {d['text']!r}: {d['pixels']} pixels differ, width {d['whole']} in the whole face, "
                  f"{d['subset']} in the subset")
        failed += bool(differing)
    print(f"{failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
