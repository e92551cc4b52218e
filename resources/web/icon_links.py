# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's icon links, each PNG inside its link as a data: URL, and
the data: URL of the largest alone; the browser picks the size it shows.

Usage: icon_links.py <links.html> <largest.url> <size>:<icon.png>...
"""

import base64
import sys


def data_url(path):
    with open(path, "rb") as picture:
        return "data:image/png;base64," + base64.b64encode(picture.read()).decode("ascii")


def main(arguments):
    if len(arguments) < 3:
        raise SystemExit(__doc__)
    links_path, largest_path, *icons = arguments
    sized = sorted((int(size), path) for size, path in (icon.split(":", 1) for icon in icons))
    with open(links_path, "w", encoding="utf-8") as links:
        for size, path in sized:
            links.write(f'<link rel="icon" type="image/png" sizes="{size}x{size}" href="{data_url(path)}">\n')
    with open(largest_path, "w", encoding="utf-8") as largest:
        largest.write(data_url(sized[-1][1]))


if __name__ == "__main__":
    main(sys.argv[1:])
