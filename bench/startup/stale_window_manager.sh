#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts after a window manager was killed with -9 and left its record on the
# root window, against starts on a server that never had one (the floor),
# alternating so that the machine's load weighs on both alike: milliseconds
# from the start to the window's map, and the ratios of the slowest and of
# the middle start. The tests check the cause directly (test_no_window_manager:
# no request to the gone manager); this says what it costs.
#
# Usage: stale_window_manager.sh <kvornel> [starts of each kind, 7 unless given]
set -u
program=$1
starts=${2:-7}
source "$(dirname "$0")/../../tests/app/x_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds from the start of the program until its window is mapped on the
# display in DISPLAY, read from the root window's events as they come; the
# program is ended again. Sets START_MS, empty if it never mapped in ten seconds.
time_start() {
    local events=$work/events ready line begin
    mkfifo "$events.fifo"
    stdbuf -oL xev -root -event substructure -event property >"$events.fifo" 2>/dev/null &
    local watcher=$!
    exec {ready}<"$events.fifo"
    # xev watches once it reports a change of the root window's properties.
    xprop -root -f _KVORNEL_TIMING 8s -set _KVORNEL_TIMING ready
    START_MS=""
    while read -r -t 10 -u "$ready" line; do
        [[ "$line" == PropertyNotify* ]] && break
    done
    begin=$EPOCHREALTIME
    "$program" &
    local started=$!
    while read -r -t 10 -u "$ready" line; do
        if [[ "$line" == MapNotify* ]]; then
            START_MS=$(awk -v a="$begin" -v b="$EPOCHREALTIME" 'BEGIN {printf "%d", (b - a) * 1000}')
            break
        fi
    done
    kill "$started" "$watcher" 2>/dev/null
    wait "$started" "$watcher" 2>/dev/null
    exec {ready}<&-
    rm -f "$events.fifo"
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
largest() { printf '%s\n' "$@" | sort -n | tail -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Another client keeps a server from starting afresh, with a bare root window,
# as its last client leaves; sets HOLDER to it.
hold_server() {
    rm -f "$work/holder"
    xprop -root -spy _NET_SUPPORTING_WM_CHECK >"$work/holder" 2>&1 &
    HOLDER=$!
    for _ in $(seq 100); do
        [[ -s "$work/holder" ]] && break
        sleep 0.1
    done
}

status=0
while read -r manager; do
    start_x_session 1024x768x24 none
    clean_display=$DISPLAY clean_pid=$XVFB_PID clean_runtime=$XDG_RUNTIME_DIR
    hold_server
    clean_holder=$HOLDER
    # shellcheck disable=SC2086 # the manager's command and its arguments
    start_x_session 1024x768x24 $manager
    hold_server
    kill -9 "$WM_PID"
    wait "$WM_PID" 2>/dev/null
    WM_PID=""
    stale_display=$DISPLAY
    clean=()
    stale=()
    for _ in $(seq "$starts"); do
        DISPLAY=$clean_display time_start
        clean+=("${START_MS:-timeout}")
        DISPLAY=$stale_display time_start
        stale+=("${START_MS:-timeout}")
    done
    if [[ " ${clean[*]} ${stale[*]} " == *" timeout "* ]]; then
        echo "after $manager was killed: a window never appeared (stale record ${stale[*]} ms; no manager ${clean[*]} ms)"
        status=1
    else
        echo "after $manager was killed: stale record ${stale[*]} ms, no manager ${clean[*]} ms;" \
            "slowest $(ratio "$(largest "${stale[@]}")" "$(largest "${clean[@]}")") x the floor's," \
            "middle $(ratio "$(median "${stale[@]}")" "$(median "${clean[@]}")") x"
    fi
    kill "$clean_pid" "$HOLDER" "$clean_holder" 2>/dev/null
    stop_x_session
    rm -rf "$clean_runtime"
done <<'MANAGERS'
openbox --sm-disable
icewm
MANAGERS
exit "$status"
