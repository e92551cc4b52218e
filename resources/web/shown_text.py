# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The characters the program can show, for the web page's font subset.

They come from four places: the texts of the string table (the scoring key
is data, never shown), the string literals of the product code and of the
shared layer code that hold Cyrillic (the program speaks Russian; a literal of
ASCII alone names a resource or a font, or is a message for developers), the
texts of the page's shell that hold Cyrillic (its heading and the notice for
a browser with JavaScript off), and the digits, which scores and counters are
written with.

To these come the letters by which FreeType's auto-hinter measures the
heights of a script (its blue zones), for the two scripts the texts use:
browsers on Linux draw small text with slight hinting, which places every
glyph of a script, digits and punctuation among them, by those heights. A
font without the Latin ones draws the digits a shade differently from the
whole face.

Usage: shown_text.py <strings.txt> <test_content.h> <output.txt> <source>...
writes the font's characters, each once, in code point order, as UTF-8.
"""

import re
import sys

DIGITS = "0123456789"
# The letters of the auto-hinter's Latin and Cyrillic blue zones: capitals'
# tops and bottoms, ascenders, the small letters' tops and bottoms, descenders.
HINTING_REFERENCE = "THEZOCQSLU" "fijkdbh" "xzroesc" "pqgjy" "БВЕПЗОСЭШ" "хпншезос" "руф"
SCORING_KEY_ID = re.compile(r"\bScoringKeyId\s*=\s*(\d+)\b")
# Comments, character literals and string literals, in the order the
# compiler meets them, so that a quote inside a comment starts nothing.
TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"',
    re.DOTALL,
)
ESCAPES = {'"': '"', "'": "'", "\\": "\\", "n": "\n", "t": "\t", "?": "?"}


def scoring_key_id(test_content_header):
    with open(test_content_header, encoding="utf-8") as header:
        found = SCORING_KEY_ID.search(header.read())
    if not found:
        raise SystemExit(f"{test_content_header}: no ScoringKeyId")
    return found.group(1)


def string_table_texts(path, skipped_id):
    """The texts of the table: identifier, one tab, the text; # starts a comment."""
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            identifier, _, text = line.partition("\t")
            if identifier != skipped_id:
                yield text


def unescaped(body):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


# What a page's shell shows: the text between its tags, outside its style
# sheets and scripts, and not the build's @PLACEHOLDERS@.
PAGE_HIDDEN = re.compile(r"<(style|script)\b.*?</\1>|<[^>]*>|@[A-Z_]+@|\{\{\{[^}]*\}\}\}", re.DOTALL)


def page_texts(path):
    with open(path, encoding="utf-8") as page:
        for text in PAGE_HIDDEN.sub("\n", page.read()).split("\n"):
            if text.strip():
                yield " ".join(text.split())


def string_literals(path):
    if path.endswith(".html"):
        yield from page_texts(path)
        return
    with open(path, encoding="utf-8") as source:
        text = source.read()
    # An #include names a file, not a text.
    text = re.sub(r"^\s*#\s*include[^\n]*", "", text, flags=re.MULTILINE)
    for match in TOKEN.finditer(text):
        if match.group(1) is not None:
            yield unescaped(match.group(1))


def is_shown(literal):
    return any("\u0400" <= c <= "\u04ff" for c in literal)


def shown_texts(strings_txt, test_content_header, sources):
    """The fixed texts the program shows, and the digits."""
    texts = [DIGITS]
    texts += string_table_texts(strings_txt, scoring_key_id(test_content_header))
    for source in sources:
        texts += [literal for literal in string_literals(source) if is_shown(literal)]
    return texts


def shown_characters(strings_txt, test_content_header, sources):
    characters = set("".join(shown_texts(strings_txt, test_content_header, sources)))
    # Line breaks are laid out, not drawn.
    return "".join(sorted(characters - {"\n", "\t"}))


def font_characters(strings_txt, test_content_header, sources):
    """What the font needs: the characters shown, and the hinting's reference letters."""
    shown = shown_characters(strings_txt, test_content_header, sources)
    return "".join(sorted(set(shown) | set(HINTING_REFERENCE)))


def main(arguments):
    if len(arguments) < 4:
        raise SystemExit(__doc__)
    strings_txt, test_content_header, output, *sources = arguments
    characters = font_characters(strings_txt, test_content_header, sources)
    with open(output, "w", encoding="utf-8") as out:
        out.write(characters)


if __name__ == "__main__":
    main(sys.argv[1:])
