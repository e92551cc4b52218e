# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a page's first window into the page itself, so that the browser
paints it before the WebAssembly has compiled; the program takes that very
window over as it starts (dom.js). The window is the program's own: the
page is opened once in headless Chromium at build time, and the window the
program has made and shown is copied out as it stands.

Only its place is changed. The program centres the window on what the page
shows, which the build cannot know, so the copy is centred by CSS by the
same rule: on the page's box, whole pixels down, never past its top-left
corner (platform/placement.cpp).

Usage: prepaint.py <chromium> <page.html>
"""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# A desktop-sized view; the copy does not depend on it but for its place.
VIEW = "800,600"
# Virtual time the page gets to start: far more than it needs, as the
# browser skips ahead while the page waits for nothing.
START_BUDGET_MS = "10000"
BROWSER_TIMEOUT_S = 120

WINDOW = re.compile(r'<section class="kv-form[^"]*"[^>]*>.*?</section>', re.S)
STYLE = re.compile(r'style="([^"]*)"')


# Added to the copy the browser opens: the control the program gives the
# focus to as it starts is marked, for the page to give it the focus as soon
# as it shows (start_program.js).
MARK_FOCUS = """<script>
setInterval(function () {
  var focused = document.activeElement;
  if (focused && focused.closest('.kv-form.kv-shown') && !focused.classList.contains('kv-form'))
    focused.setAttribute('data-kv-focus', '');
}, 10);
</script>"""


def dumped_page(chromium, text, page):
    with tempfile.TemporaryDirectory(prefix="kvornel-prepaint-") as folder:
        # Beside the page, so that it opens as the page does.
        opened = page.with_name(page.stem + ".opened.html")
        end = text.rindex("</body>")
        opened.write_text(text[:end] + MARK_FOCUS + text[end:], encoding="utf-8")
        try:
            run = subprocess.run(
                [chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
                 f"--user-data-dir={folder}", f"--window-size={VIEW}",
                 f"--virtual-time-budget={START_BUDGET_MS}", "--dump-dom", opened.as_uri()],
                capture_output=True, text=True, timeout=BROWSER_TIMEOUT_S, check=False)
        finally:
            opened.unlink()
    if run.returncode != 0:
        sys.exit(f"prepaint: {chromium} failed ({run.returncode}): {run.stderr[-2000:]}")
    return run.stdout


def centred(window):
    """The window with its place given as the centring rule in CSS."""
    style = STYLE.search(window)
    declarations = [part.strip() for part in html.unescape(style.group(1)).split(";") if part.strip()]
    kept = [d for d in declarations if not re.match(r"(left|top)\s*:", d)]
    ratio = next(d for d in declarations if d.startswith("aspect-ratio"))
    width, height = re.findall(r"\d+", ratio.split(":", 1)[1])[:2]
    place = []
    for edge, size in (("left", width), ("top", height)):
        # Half-pixels before whole ones, for a browser without round().
        place.append(f"{edge}: max(0px, calc((100% - {size}px) / 2))")
        place.append(f"{edge}: max(0px, round(down, (100% - {size}px) / 2, 1px))")
    written = html.escape("; ".join(kept + place) + ";", quote=True)
    window = window[:style.start(1)] + written + window[style.end(1):]
    # Shown by the page until the program, once it has taken the window
    # over, shows it as its own.
    opening, rest = window.split(">", 1)
    opening = opening.replace('class="kv-form', 'class="kv-form kv-prepainted', 1).replace(" kv-shown", "", 1)
    return opening + ">" + rest


def main():
    chromium, page = shutil.which(sys.argv[1]), Path(sys.argv[2]).resolve()
    if not chromium:
        sys.exit(f"prepaint: no {sys.argv[1]} to write the page's first window with: install chromium")
    text = page.read_text(encoding="utf-8")
    if 'class="kv-form kv-prepainted' in text:
        sys.exit(f"prepaint: {page} has its window already")
    windows = WINDOW.findall(dumped_page(chromium, text, page))
    if len(windows) != 1 or "kv-shown" not in windows[0].split(">", 1)[0]:
        sys.exit(f"prepaint: the page showed {len(windows)} windows, not one shown window")
    end = text.index("</main>")
    written = text[:end] + centred(windows[0]) + "\n" + text[end:]
    temporary = page.with_suffix(".prepaint")
    temporary.write_text(written, encoding="utf-8")
    os.replace(temporary, page)


if __name__ == "__main__":
    main()
