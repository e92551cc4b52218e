#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server that no window manager runs, as in a kiosk
# or a bare X session: nothing activates the window, yet the keys reach it
# under the pointer. The whole test by keyboard, then Enter and Space on the
# result: no error box, the same picture, and the window still closes. Then
# the starts after a window manager was killed and left its record on the
# root window: none waits for an answer that no one will give.
set -u
program=$1
window_message=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/../support/result_disc.sh"
source "$(dirname "$0")/../support/scored_answers.sh"

source "$(dirname "$0")/../support/checks.sh"

shots=$(mktemp -d)
clean_pid=""
clean_runtime=""
# start_x_session ends its own session on exit; this ends the rest too.
cleanup() {
    [[ -n "$clean_pid" ]] && kill "$clean_pid" 2>/dev/null
    stop_x_session
    rm -rf "$shots" "${clean_runtime:-/nonexistent}"
}

# Waits up to ten seconds for the disc of the score on a screenshot, which
# it leaves in the file.
wait_for_result() {
    local score=$1 shot=$2
    for _ in $(seq 100); do
        import -window "$WINDOW" "$shot"
        FAULTS=$(disc_faults "$shot" "$score")
        [[ -z "$FAULTS" ]] && return
        sleep 0.1
    done
}

# The program answers once it has taken every event sent before; twice, so
# that what the events started has been done too.
wait_until_taken() {
    "$window_message" ping "$WINDOW" && "$window_message" ping "$WINDOW"
}

start_x_session 1024x768x24 none
trap cleanup EXIT
start_program "$program"

# Space on the intro starts the test; Tab with no answer chosen stays on the
# top option, so Down chooses the next one, 4; Tab goes to "Дальше". Every
# other statement is answered with the digit 5 instead: 4 on the odd
# statements and 5 on the even ones.
xdotool key --delay 20 space
for n in $(seq 30); do
    if ((n % 2)); then
        xdotool key --delay 20 Tab Down Tab space
    else
        xdotool key --delay 20 5 Tab Return
    fi
done
score=$(score_of 454545454545454545454545454545)
wait_for_result "$score" "$shots/result.png"
if [[ -z "$FAULTS" ]]; then
    pass "by keyboard in a window nobody activated: the disc of $score points"
else
    fail "by keyboard in a window nobody activated, the disc of $score points: $FAULTS"
fi

# Enter and Space on the result press nothing: the button that took them
# before the result is hidden.
xdotool key --delay 20 Return space
if wait_until_taken; then
    pass "the program took Enter and Space on the result and answers"
else
    fail "the program does not answer after Enter and Space on the result"
fi
import -window "$WINDOW" "$shots/after_keys.png"
changed=$(compare -metric AE "$shots/result.png" "$shots/after_keys.png" null: 2>&1)
[[ "$changed" == 0 ]] && pass "Enter and Space leave the result's picture as it was" ||
    fail "Enter and Space changed $changed pixels of the result's picture"
windows=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l)
((windows == 1)) && pass "no box opened: the program shows its one window" ||
    fail "the program shows $windows windows: $(for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID"); do
        printf '"%s" ' "$(xdotool getwindowname "$id")"; done)"
# A box the keys had opened would hold every close request back. Without a
# window manager a first request now and then has no effect while a second
# closes the window, so it is asked once a second, for twenty seconds at most.
EXIT_CODE=running
for request in $(seq 20); do
    "$window_message" close "$WINDOW"
    for _ in $(seq 10); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break 2
        sleep 0.1
    done
done
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] && pass "closed on request (asked $request times), exit code 0" ||
    fail "closed on request: exit code $EXIT_CODE after $request requests"
stop_x_session

# Milliseconds from the start of the program until its window is mapped on the
# display in DISPLAY, read from the root window's events as they come; the
# program is ended again. Sets START_MS, empty if it never mapped in ten seconds.
time_start() {
    local events=$shots/events ready line begin
    mkfifo "$events.fifo"
    # A child started while the exit trap is set may run it as it is killed,
    # ending the servers under the test; the children here start without.
    trap - EXIT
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
    trap cleanup EXIT
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
largest() { printf '%s\n' "$@" | sort -n | tail -n 1; }

# A window manager killed with -9 leaves its record: the root window still
# lists what it supported and names its check window, which is gone.
# Another client keeps a server from starting afresh, with a bare root window,
# as its last client leaves; sets HOLDER to it.
hold_server() {
    rm -f "$shots/holder"
    xprop -root -spy _NET_SUPPORTING_WM_CHECK >"$shots/holder" 2>&1 &
    HOLDER=$!
    for _ in $(seq 100); do
        [[ -s "$shots/holder" ]] && break
        sleep 0.1
    done
}

while read -r manager; do
    trap - EXIT
    start_x_session 1024x768x24 none
    clean_display=$DISPLAY
    clean_pid=$XVFB_PID
    clean_runtime=$XDG_RUNTIME_DIR
    trap - EXIT
    hold_server
    clean_holder=$HOLDER
    # shellcheck disable=SC2086 # the manager's command and its arguments
    start_x_session 1024x768x24 $manager
    trap - EXIT
    hold_server
    holder=$HOLDER
    trap cleanup EXIT
    kill -9 "$WM_PID"
    wait "$WM_PID" 2>/dev/null
    WM_PID=""
    stale_display=$DISPLAY
    if ! xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS ||
        ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
        fail "$manager left no record to test with: $(xprop -root _NET_SUPPORTING_WM_CHECK)"
        kill "$clean_pid" "$holder" "$clean_holder"
        stop_x_session
        rm -rf "$clean_runtime"
        continue
    fi
    # Starts alternate between the two servers, so that the machine's load
    # weighs on both alike. A burst of load from elsewhere can still stretch
    # a few starts of one kind, so a round that misses the bound is taken
    # again, up to three rounds; the second a start waits for a manager that
    # is gone stretches every start of every round.
    all_figures=""
    verdict=fail
    for round in 1 2 3; do
        clean=()
        stale=()
        for _ in $(seq 7); do
            DISPLAY=$clean_display time_start
            clean+=("${START_MS:-timeout}")
            DISPLAY=$stale_display time_start
            stale+=("${START_MS:-timeout}")
        done
        if [[ " ${clean[*]} ${stale[*]} " == *" timeout "* ]]; then
            verdict=timeout
            all_figures="no manager: ${clean[*]} ms; stale record: ${stale[*]} ms"
            break
        fi
        clean_median=$(median "${clean[@]}")
        clean_largest=$(largest "${clean[@]}")
        stale_median=$(median "${stale[@]}")
        stale_largest=$(largest "${stale[@]}")
        figures="stale record ${stale[*]} ms (median $stale_median), no manager ${clean[*]} ms (median $clean_median)"
        all_figures+="round $round: $figures; "
        # No start slower than 1.2 times a start with no manager, the slowest
        # of those, nor in the middle.
        if ((stale_largest * 10 <= clean_largest * 12 && stale_median * 10 <= clean_median * 12)); then
            verdict=pass
            break
        fi
    done
    case $verdict in
    pass) pass "after $manager was killed, starts take no longer than with no manager: $all_figures" ;;
    timeout) fail "after $manager was killed: a window never appeared ($all_figures)" ;;
    *) fail "after $manager was killed, starts take longer than 1.2 times those with no manager: $all_figures" ;;
    esac
    kill "$clean_pid" "$holder" "$clean_holder"
    stop_x_session
    rm -rf "$clean_runtime"
done <<'MANAGERS'
openbox --sm-disable
icewm
MANAGERS

finish_checks
