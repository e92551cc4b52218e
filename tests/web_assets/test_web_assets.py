# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's font and icon, as the build wrote them.

The font must draw every text the program shows exactly as the whole face
does: each character there, at the same advance, with the same kerning and
line metrics, and nothing the program never shows. The style sheet must carry
that very font, and the icon must be the program's icon.

Usage: test_web_assets.py <full.ttf> <subset.woff2> <font_face.css>
       <icon_links.html> <icon_32.url> <resources dir> <test_content.h> <source>...
"""

import base64
import os
import re
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

# The gatherer the build uses; no compiled copy of it is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "resources", "web"))
import shown_text  # noqa: E402

# Texts the program shows, written out by hand as a user sees them, so that a
# gatherer that misses a source of text fails here.
SEEN_TEXTS = [
    ("the counter on the last statement", "Осталось вопросов:1"),
    ("the counter at the start", "Осталось вопросов:29"),
    ("the score on the disc", "0123456789"),
    ("the top legend row", " 97-120: слишком самоуверен "),
    ("the middle legend row", " 49-72: среднее значение уверенности "),
    ("the caption under the scale", "чем выше, тем вы увереннее."),
    ("the button before the test", "Начать"),
    ("the button during the test", "Дальше"),
    ("an option", "скорее да, чем нет"),
    ("statement 11", "(мужчиной)"),
    ("statement 23", "Мне трудно говорить «нет»."),
    ("statement 29", "Я всегда высказываю своё мнение."),
    ("the box of a failed handler", "Действие прервано непредвиденной ошибкой."),
    ("the result in words", "Ваш результат: 120 из 120."),
    ("the page's message when the browser cannot run the test", "нет поддержки WebAssembly"),
    ("the browsers the page names", "Chromium и Firefox"),
]
# Characters the program never shows and the hinting does not measure by:
# the scoring key's "+", the Latin of resource and font names, and Cyrillic
# letters no text uses.
UNSEEN = ["+", "M", "P", "w", "ъ", "Ф"]
# What the layout takes from the face besides the advances.
LINE_METRICS = [
    ("head", "unitsPerEm"),
    ("hhea", "ascent"),
    ("hhea", "descent"),
    ("hhea", "lineGap"),
    ("OS/2", "usWinAscent"),
    ("OS/2", "usWinDescent"),
    ("OS/2", "sTypoAscender"),
    ("OS/2", "sTypoDescender"),
    ("OS/2", "sTypoLineGap"),
    ("OS/2", "xAvgCharWidth"),
]

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def glyph(font, character):
    return font.getBestCmap().get(ord(character))


def kerning(font, left, right):
    """The horizontal kerning the 'kern' feature gives the pair, in font units."""
    table = font["GPOS"].table
    lookups = sorted(
        {
            index
            for record in table.FeatureList.FeatureRecord
            if record.FeatureTag == "kern"
            for index in record.Feature.LookupListIndex
        }
    )
    total = 0
    for index in lookups:
        lookup = table.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            if lookup.LookupType == 9:
                subtable = subtable.ExtSubTable
            if subtable.LookupType != 2 or left not in subtable.Coverage.glyphs:
                continue
            value = None
            if subtable.Format == 1:
                pairs = subtable.PairSet[subtable.Coverage.glyphs.index(left)].PairValueRecord
                found = [pair for pair in pairs if pair.SecondGlyph == right]
                if not found:
                    continue
                value = found[0].Value1
            else:
                first = subtable.ClassDef1.classDefs.get(left, 0)
                second = subtable.ClassDef2.classDefs.get(right, 0)
                value = subtable.Class1Record[first].Class2Record[second].Value1
            total += getattr(value, "XAdvance", 0) or 0
            # A lookup applies its first subtable that takes the pair.
            break
    return total


def legacy_kerning(font, left, right):
    """The pair's kerning in the older 'kern' table, in font units."""
    if "kern" not in font:
        return 0
    return sum(table.kernTable.get((left, right), 0) for table in font["kern"].kernTables)


def icon_pixels(png_bytes):
    """Rows of (grey, alpha) pairs, read back through ImageMagick."""
    with tempfile.NamedTemporaryFile(suffix=".png") as picture:
        picture.write(png_bytes)
        picture.flush()
        text = subprocess.run(
            ["convert", picture.name, "-depth", "8", "txt:-"], check=True, capture_output=True, text=True
        ).stdout
    pixels = {}
    for line in text.splitlines()[1:]:
        place, _, rest = line.partition(":")
        x, y = map(int, place.split(","))
        hex_colour = re.search(r"#([0-9A-F]{8})", rest).group(1)
        pixels[x, y] = (int(hex_colour[0:2], 16), int(hex_colour[6:8], 16))
    return pixels


def expected_icon(pbm_path):
    """The desktop's rule: black stays black, white reachable from the border
    without crossing black is transparent, enclosed white stays white."""
    with open(pbm_path) as pbm:
        words = [w for line in pbm if not line.startswith("#") for w in line.split()]
    width, height = int(words[1]), int(words[2])
    black = [[words[3 + y * width + x] == "1" for x in range(width)] for y in range(height)]
    outside = set()
    pending = [(x, y) for x in range(width) for y in (0, height - 1)]
    pending += [(x, y) for y in range(height) for x in (0, width - 1)]
    while pending:
        x, y = pending.pop()
        if not (0 <= x < width and 0 <= y < height) or black[y][x] or (x, y) in outside:
            continue
        outside.add((x, y))
        pending += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    pixels = {}
    for y in range(height):
        for x in range(width):
            pixels[x, y] = (0, 255) if black[y][x] else (0, 0) if (x, y) in outside else (255, 255)
    return pixels


def data_url_bytes(url, mime):
    prefix = f"data:{mime};base64,"
    return base64.b64decode(url[len(prefix):]) if url.startswith(prefix) else b""


def main(arguments):
    if len(arguments) < 8:
        raise SystemExit(__doc__)
    full_path, subset_path, css_path, links_path, icon_url_path, resources, header, *sources = arguments
    full, subset = TTFont(full_path), TTFont(subset_path)
    shown = shown_text.shown_characters(os.path.join(resources, "strings.txt"), header, sources)
    subset_characters = {chr(code) for code in subset.getBestCmap()}

    check(subset.flavor == "woff2", "the font is WOFF2")
    missing = [c for c in shown if c not in subset_characters]
    check(not missing, f"every one of the {len(shown)} characters the program shows is in the font"
          + (f"; missing: {''.join(missing)!r}" if missing else ""))
    extra = sorted(subset_characters - set(shown) - set(shown_text.HINTING_REFERENCE))
    check(not extra, "the font holds no character beyond those shown and the hinting's reference letters"
          + (f"; extra: {''.join(extra)!r}" if extra else ""))
    absent = sorted(set(shown_text.HINTING_REFERENCE) - subset_characters)
    check(not absent, "the font holds the letters the hinting measures heights by"
          + (f"; missing: {''.join(absent)!r}" if absent else ""))
    for what, text in SEEN_TEXTS:
        absent = sorted({c for c in text if c not in subset_characters})
        check(not absent, f"{what}, {text!r}, can be drawn" + (f"; missing {absent}" if absent else ""))
    for character in UNSEEN:
        check(character not in subset_characters, f"{character!r}, never shown, is left out")

    full_advances, subset_advances = full["hmtx"].metrics, subset["hmtx"].metrics
    differing = [
        c for c in shown
        if glyph(subset, c) is None
        or subset_advances[glyph(subset, c)][0] != full_advances[glyph(full, c)][0]
    ]
    check(not differing, "every shown character's advance is the whole face's"
          + (f"; differing: {''.join(differing)!r}" if differing else ""))
    for table, field in LINE_METRICS:
        check(getattr(subset[table], field) == getattr(full[table], field),
              f"{table}.{field} is the whole face's ({getattr(full[table], field)})")

    # Every pair of neighbours in the texts the program shows.
    pairs = set()
    for text in shown_text.shown_texts(os.path.join(resources, "strings.txt"), header, sources):
        pairs.update(zip(text, text[1:]))
    for _, text in SEEN_TEXTS:
        pairs.update(zip(text, text[1:]))
    kerned = {(a, b): kerning(full, glyph(full, a), glyph(full, b)) for a, b in pairs}
    differing = [
        a + b for (a, b), value in kerned.items()
        if kerning(subset, glyph(subset, a), glyph(subset, b)) != value
    ]
    check(any(kerned.values()), f"the whole face kerns some of the {len(pairs)} pairs the texts hold")
    check(not differing, "every such pair is kerned as in the whole face"
          + (f"; differing: {differing[:10]}" if differing else ""))
    # Text shaped with no script, as digits at the start of a line, is kerned
    # by the older kern table.
    kerned = {(a, b): legacy_kerning(full, glyph(full, a), glyph(full, b)) for a, b in pairs}
    differing = [
        a + b for (a, b), value in kerned.items()
        if legacy_kerning(subset, glyph(subset, a), glyph(subset, b)) != value
    ]
    check(kerned[("1", "1")] != 0, "the whole face's kern table kerns \"11\", which statement 11 begins with")
    check(not differing, "every such pair is kerned by the kern table as in the whole face"
          + (f"; differing: {differing[:10]}" if differing else ""))

    with open(subset_path, "rb") as font_file:
        font_bytes = font_file.read()
    with open(css_path, encoding="utf-8") as css_file:
        css = css_file.read()
    family = re.search(r'font-family:\s*"([^"]+)"', css)
    check(family is not None and family.group(1) == "Kvornel Sans",
          "the @font-face rule names the family Kvornel Sans")
    # The face's licence reserves its name for the face as its authors made it.
    names = subset["name"]
    for name_id in (1, 3, 4, 6, 16, 17):
        for record in names.names:
            if record.nameID == name_id:
                check("Liberation" not in record.toUnicode(),
                      f"name {name_id} of the subset, {record.toUnicode()!r}, is free of the reserved name")
    check(names.getDebugName(1) == "Kvornel Sans", "the subset's family is Kvornel Sans")
    check("Red Hat" in (names.getDebugName(0) or ""), "the subset keeps the face's copyright notice")
    url = re.search(r'src:\s*url\("([^"]+)"\)\s*format\("woff2"\)', css)
    check(url is not None and data_url_bytes(url.group(1), "font/woff2") == font_bytes,
          "the @font-face rule carries the subset font itself")
    check("SIL Open Font License" in css, "the style sheet names the font's licence")

    with open(links_path, encoding="utf-8") as links_file:
        links = dict(
            (int(size), data_url_bytes(href, "image/png"))
            for size, href in re.findall(r'<link rel="icon" type="image/png" sizes="(\d+)x\1" href="([^"]+)">',
                                         links_file.read())
        )
    check(sorted(links) == [16, 32], "the page links a 16 and a 32 pixel icon")
    with open(icon_url_path, encoding="utf-8") as url_file:
        check(data_url_bytes(url_file.read(), "image/png") == links.get(32),
              "the icon's data: URL alone is the 32 pixel icon")
    for size, picture in ((16, "mainicon16.pbm"), (32, "mainicon.pbm")):
        if size not in links:
            continue
        read = icon_pixels(links[size])
        wanted = expected_icon(os.path.join(resources, picture))
        wrong = sorted(place for place in wanted if read.get(place) != wanted[place])
        check(len(read) == size * size and not wrong,
              f"the {size} pixel icon is {picture}: black, transparent around it, white inside"
              + (f"; {len(wrong)} pixels differ, first at {wrong[0]}" if wrong else ""))

    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
