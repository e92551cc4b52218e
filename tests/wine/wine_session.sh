# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the Windows build: Wine's 64-bit loader on the
# tests' own prefix in the build tree. This machine's kernel runs no 32-bit
# programs, so the 32-bit build is only inspected, never run.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

use_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
    [[ -f "$WINEPREFIX/system.reg" ]] || { echo "FAIL: no Wine prefix at $WINEPREFIX"; exit 1; }
}

# The X session on the prefix, and a scratch folder, $scratch, that goes when
# the script ends.
start_wine_session() {
    use_wine_prefix "$1"
    start_x_session
    scratch=$(mktemp -d)
    trap 'stop_x_session; rm -rf "$scratch"' EXIT
}
