#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A fresh Wine prefix for the tests, with the fonts Wine's own controls draw
# with (the radio circles come from Marlett, the error box's text from Tahoma).
set -euo pipefail
prefix=$1
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
source "$(dirname "$0")/wine_session.sh"
timeout 120 "$WINE" wineboot -i
timeout 60 "$WINESERVER" -w
[[ -f "$prefix/system.reg" ]] || { echo "FAIL: wineboot made no prefix"; exit 1; }
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
