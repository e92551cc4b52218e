#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server: the window as the desktop sees it, the
# whole test once by keyboard alone and once by mouse alone, the result's disc
# on a screenshot, and exit code 0 whenever the window is closed.
set -u
program=$1
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/../support/result_disc.sh"
source "$(dirname "$0")/../support/scored_answers.sh"
start_x_session

source "$(dirname "$0")/../support/checks.sh"

# Screenshots of the window's client area until it shows the disc of the
# score exactly where the score puts it, for at most ten seconds. The clicks
# and keys before it are not waited for one by one: the program takes its
# input in the order it was sent, clicks spaced as x_session.sh says.
check_result() {
    local score=$1 shot faults
    shot=$(mktemp --suffix=.png)
    for _ in $(seq 100); do
        import -window "$WINDOW" "$shot"
        faults=$(disc_faults "$shot" "$score")
        [[ -z "$faults" ]] && break
        sleep 0.1
    done
    if [[ -z "$faults" ]]; then
        pass "the disc of $score points stands at $(disc_box "$score" | tr ' ' ',')"
    else
        fail "the disc of $score points: $faults"
    fi
    rm -f "$shot"
}

close_and_check() {
    xdotool key alt+F4
    wait_for_exit
    [[ "$EXIT_CODE" == 0 ]] && pass "closed $1, exit code 0" || fail "closed $1, exit code $EXIT_CODE"
}

# The window as the desktop sees it, started in a locale without Cyrillic.
LANG=C LC_ALL=C start_program "$program"
title=$(xdotool getwindowname "$WINDOW")
[[ "$title" == "Кворнел" ]] && pass "title $title" || fail "title is '$title'"
client_size() { xwininfo -id "$WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
size=$(client_size)
[[ "$size" == 311x237 ]] && pass "client area $size" || fail "client area is $size"

# Polls for up to five seconds until the client area's size matches the
# pattern; sets size to the last one read.
wait_for_size() {
    for _ in $(seq 50); do
        size=$(client_size)
        [[ "$size" == $1 ]] && return
        sleep 0.1
    done
}
# The border does not resize it, the maximise button does.
xdotool windowsize "$WINDOW" 400 300
wait_for_window_manager
size=$(client_size)
[[ "$size" == 311x237 ]] && pass "resizing leaves $size" || fail "resizing made it $size"
wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
wait_for_size '!(311x237)'
[[ "$size" != 311x237 ]] && pass "maximised to $size" || fail "maximising left $size"
wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz
wait_for_size 311x237
[[ "$size" == 311x237 ]] && pass "restored to $size" || fail "restoring made it $size"
activate_window || fail "the window never became active"

# Keyboard alone: Space on "Начать", then for every statement the digit of the
# answer, Tab to "Дальше" and Space or Enter: every answer 1.
xdotool key space
for n in $(seq 30); do
    if ((n % 2)); then next=space; else next=Return; fi
    xdotool key --delay 20 1 Tab "$next"
done
check_result "$(score_of 111111111111111111111111111111)"
close_and_check "on the result screen"

# Mouse alone: the option "50 на 50", clicked right of its caption (its whole
# box answers), and "Дальше" for every statement: every answer 3.
start_program "$program"
click_at 150 180
for n in $(seq 30); do
    click_at 190 120
    click_at 150 180
done
check_result "$(score_of 333333333333333333333333333333)"
close_and_check "after a test taken by mouse"

# Closing on the intro screen and in the middle of the test.
start_program "$program"
close_and_check "on the intro screen"
start_program "$program"
click_at 150 180
click_at 30 88
close_and_check "in the middle of the test"

finish_checks
