# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives a subset of a font a family name of its own. The face's licence
reserves its name for the face as its authors made it, and a subset is a
modified version; its copyright, trademark and licence notices stay.

Usage: rename_font.py <input font> <family> <output font>
"""

import sys

from fontTools.ttLib import TTFont

FAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME = 1, 3, 4, 6
TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY = 16, 17


def main(arguments):
    if len(arguments) != 3:
        raise SystemExit(__doc__)
    source, family, output = arguments
    font = TTFont(source)
    names = font["name"]
    for name_id in (TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY):
        names.removeNames(nameID=name_id)
    postscript = family.replace(" ", "") + "-Regular"
    for name_id, text in (
        (FAMILY, family),
        (FULL_NAME, family),
        (UNIQUE_ID, postscript + " subset"),
        (POSTSCRIPT_NAME, postscript),
    ):
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode BMP, English
        names.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English
    font.save(output)


if __name__ == "__main__":
    main(sys.argv[1:])
