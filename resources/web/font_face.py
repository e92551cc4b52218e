# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a style sheet with one @font-face rule that carries the font itself
as a data: URL, so that a page of one file needs nothing from the disk or the
network for its text. The font's copyright and licence, from its own name
table, stand in a comment above the rule.

Usage: font_face.py <font.woff2> <family> <output.css>
"""

import base64
import sys

from fontTools.ttLib import TTFont

COPYRIGHT, LICENCE, LICENCE_URL = 0, 13, 14


def notice(font):
    names = font["name"]
    lines = [names.getDebugName(i) for i in (COPYRIGHT, LICENCE, LICENCE_URL)]
    # "*/" would end the comment early.
    return "\n".join(line.replace("*/", "* /") for line in lines if line)


def main(arguments):
    if len(arguments) != 3:
        raise SystemExit(__doc__)
    font_path, family, output = arguments
    with open(font_path, "rb") as font_file:
        data = font_file.read()
    rule = (
        f"/* {family}, the characters the program shows only.\n{notice(TTFont(font_path))} */\n"
        "@font-face {\n"
        f'  font-family: "{family}";\n'
        "  font-style: normal;\n"
        "  font-weight: 400;\n"
        # Nothing to wait for: the data is in the page.
        "  font-display: block;\n"
        f'  src: url("data:font/woff2;base64,{base64.b64encode(data).decode("ascii")}") format("woff2");\n'
        "}\n"
    )
    with open(output, "w", encoding="utf-8") as out:
        out.write(rule)


if __name__ == "__main__":
    main(sys.argv[1:])
