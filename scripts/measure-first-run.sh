#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a fresh clone to the program's first window: clones this repository's
# checked-out commit into a new folder, runs `make run` there in a private
# Xvfb and stops the clock when the window is mapped. The Debian packages stay
# as they are, so their download and installation are not in the figure;
# everything else is: the clone, the package check, CMake's set-up and the
# build of the program.
#
# Usage: scripts/measure-first-run.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
display_file=$work/display

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
run_pid=
cleanup() {
    [[ -n "$run_pid" ]] && kill -- "-$run_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
[[ -s "$display_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"
# The server answers before the clock starts, or the measurement is void.
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }

start=$(date +%s.%N)
git clone -q "$source_dir" "$work/kvornel"
git -C "$work/kvornel" checkout -q "$(git -C "$source_dir" rev-parse HEAD)"
setsid make -C "$work/kvornel" run >"$work/run.log" 2>&1 &
run_pid=$!

# Half an hour at most; the program alone builds in minutes.
window=
for _ in $(seq 18000); do
    window=$(xdotool search --onlyvisible --name '^Кворнел$' 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && break
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
done
end=$(date +%s.%N)
if [[ -z "$window" ]]; then
    tail -n 20 "$work/run.log" >&2
    echo "The window never appeared." >&2
    exit 1
fi
awk -v start="$start" -v end="$end" -v cores="$(nproc)" 'BEGIN {
    seconds = end - start
    printf "Fresh clone to the first window: %.1f s (%d min %02d s) on %d cores\n",
        seconds, int(seconds / 60), int(seconds % 60), cores }'
