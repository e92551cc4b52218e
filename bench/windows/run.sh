#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's speed under Wine, in a private X server without a window
# manager, on a prefix of its own: the GDI result paint, then the start-up of
# the program against a bare window.
#
# Usage: run.sh <windows-x86_64-build-dir> [runs]
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/wine/wine_session.sh"
"$here/../../tests/wine/make_prefix.sh" "$build/bench/wine-prefix" >/dev/null
use_wine_prefix "$build/bench/wine-prefix"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; "$WINESERVER" -k 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$display_file")"
# A server that stays up keeps its own start out of every measured start.
"$WINESERVER" -p

"$WINE" "$build/bench/windows/kvornel_bench_paint.exe"
"$WINE" "$build/bench/windows/kvornel_bench_startup.exe" "$build/bench/windows/first_frame.dll" \
    "$build/kvornel.exe" "$build/bench/windows/kvornel_floor_window.exe" \
    "$build/bench/windows/kvornel_bare_window.exe" ${2:+"$2"}
