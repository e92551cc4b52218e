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

# Wine has no Microsoft Sans Serif, the window's face on Windows; left alone it
# takes Liberation Sans, whose own table asks to be drawn black and white below
# 18 pixels. Wine then measures its letters as smoothed and draws them up to a
# pixel wider each, so that a text runs past its measure (at 11 pixels "чем
# выше, тем вы увереннее." measures 154 and inks 156). Microsoft Sans Serif is
# drawn as the desktop's smoothing says at every size, and fits the window's
# texts. DejaVu Sans Condensed stands in for it here: smoothed at every size,
# so Wine draws it as it measures it, and as narrow as the window's texts need
# (153 pixels for that caption, which has 153 up to the window's edge).
"$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Microsoft Sans Serif' \
    /t REG_SZ /d 'DejaVu Sans Condensed' /f >/dev/null
timeout 60 "$WINESERVER" -w
