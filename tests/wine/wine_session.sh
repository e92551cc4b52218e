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

# A fresh test prefix (make_prefix.sh), or the test fails.
make_wine_prefix() {
    "$(dirname "${BASH_SOURCE[0]}")/make_prefix.sh" "$1" >/dev/null 2>&1 ||
        { echo "FAIL: no Wine prefix"; exit 1; }
}

# A value of the prefix's registry set (key, name, type, data) or removed (key,
# name). The next program reads it once the server has restarted.
set_prefix_value() { "$WINE" reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1; }
remove_prefix_value() { "$WINE" reg delete "$1" /v "$2" /f >/dev/null 2>&1; }

# The server stopped and awaited, so that the next program starts on the
# prefix's registry as it now stands, as after a user's sign-in.
restart_wine_server() {
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" -w
}

# The X session on the prefix, and a scratch folder, $scratch, that goes when
# the script ends.
start_wine_session() {
    use_wine_prefix "$1"
    start_x_session
    scratch=$(mktemp -d)
    trap 'stop_x_session; rm -rf "$scratch"' EXIT
}
