#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server that no window manager runs, as in a kiosk
# or a bare X session: nothing activates the window, yet the keys reach it
# under the pointer. The whole test by keyboard, then Enter and Space on the
# result: no error box, the same picture, and the window still closes. Then
# a start after a window manager was killed and left its record on the root
# window: the program asks that record nothing, so waits for no answer. How
# long such starts take is measured by make bench.
set -u
program=$1
window_message=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/../support/result_disc.sh"
source "$(dirname "$0")/../support/scored_answers.sh"

source "$(dirname "$0")/../support/checks.sh"

shots=$(mktemp -d)
# start_x_session ends its own session on exit; this ends the rest too.
cleanup() {
    stop_x_session
    rm -rf "$shots"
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

# Starts the program with the root window's events recorded, waits for its
# window and until it has taken its start-up's events, and ends it again.
# Sets WINDOW, empty if none came in twenty seconds, and REQUESTS to the
# frame requests it sent (_NET_REQUEST_FRAME_EXTENTS), each of which the
# program waits on until a window manager answers.
watched_start() {
    local events=$shots/events
    rm -f "$events"
    # A child started while the exit trap is set may run it as it is killed,
    # ending the servers under the test; the watcher starts without.
    trap - EXIT
    stdbuf -oL xev -root -event substructure -event property >"$events" 2>/dev/null &
    local watcher=$!
    trap 'kill $watcher 2>/dev/null; cleanup' EXIT
    # xev watches once it reports a change of the root window's properties.
    for _ in $(seq 100); do
        xprop -root -f _KVORNEL_WATCH 8s -set _KVORNEL_WATCH ready
        grep -q PropertyNotify "$events" 2>/dev/null && break
        sleep 0.1
    done
    start_program "$program"
    [[ -n "$WINDOW" ]] && wait_until_taken
    REQUESTS=$(grep -c '(_NET_REQUEST_FRAME_EXTENTS)' "$events")
    kill "$PROGRAM_PID" "$watcher" 2>/dev/null
    wait "$PROGRAM_PID" "$watcher" 2>/dev/null
    PROGRAM_PID=""
    trap cleanup EXIT
}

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
    # shellcheck disable=SC2086 # the manager's command and its arguments
    start_x_session 1024x768x24 $manager
    trap - EXIT
    hold_server
    holder=$HOLDER
    trap cleanup EXIT
    # While the manager runs, the program asks it for the frame, and the
    # record of the root window's events shows the request.
    watched_start
    if [[ -n "$WINDOW" ]] && ((REQUESTS > 0)); then
        pass "under $manager the program asks for its frame, seen on the root window"
    else
        fail "under $manager: window '$WINDOW', $REQUESTS frame requests seen on the root window"
    fi
    kill -9 "$WM_PID"
    wait "$WM_PID" 2>/dev/null
    WM_PID=""
    if ! xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS ||
        ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
        fail "$manager left no record to test with: $(xprop -root _NET_SUPPORTING_WM_CHECK)"
    else
        # Its record says it offers frames; the program sees that no one is
        # there to answer, asks nothing and so waits for nothing.
        watched_start
        if [[ -n "$WINDOW" ]] && ((REQUESTS == 0)); then
            pass "after $manager was killed, the program asks its record nothing and shows its window"
        else
            fail "after $manager was killed: window '$WINDOW', $REQUESTS frame requests to a manager that is gone"
        fi
    fi
    kill "$holder"
    stop_x_session
done <<'MANAGERS'
openbox --sm-disable
icewm
MANAGERS

finish_checks
