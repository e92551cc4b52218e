# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Stores the WebAssembly inside a linked page gzip-compressed, in place of
the module itself. The browser decodes and parses every byte of the page
before its first frame, so the module's bytes hold that frame back; gzip
takes them to under two fifths. The page inflates the module as it starts
(start_at_once.js, inflate.js).

Usage: compress_module.py <page.html>
"""

import base64
import gzip
import os
import re
import sys
from pathlib import Path

# Where the linker puts the module: the one base64 data address of the page.
EMBEDDED = re.compile(r'"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')
WASM_MAGIC = b"\0asm"


def main():
    page = Path(sys.argv[1])
    text = page.read_text(encoding="utf-8")
    found = EMBEDDED.findall(text)
    if len(found) != 1:
        sys.exit(f"compress_module: {page} holds {len(found)} embedded modules, not one")
    module = base64.b64decode(found[0])
    if module[:4] != WASM_MAGIC:
        sys.exit(f"compress_module: what {page} holds is not a WebAssembly module")
    # No time stamp, so that the same module gives the same page.
    packed = base64.b64encode(gzip.compress(module, compresslevel=9, mtime=0)).decode("ascii")
    temporary = page.with_suffix(".compressing")
    temporary.write_text(text.replace(found[0], packed, 1), encoding="utf-8")
    os.replace(temporary, page)


if __name__ == "__main__":
    main()
