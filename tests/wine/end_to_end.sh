#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine, as a person uses it: the window as the
# desktop shows it, a whole test by mouse and one by keyboard alone, each
# with its own pattern of answers, the painted result read back from the
# screen, and exit code 0 whenever the window is closed. The screens under a
# Cyrillic and a Western locale must be the same, pixel for pixel.
#
# Wine keeps a maximised window's X window at its old size when the window
# has no sizing border, so maximising is checked as Windows reports it; the
# painting of a maximised result is checked in-process by the Qt suites.
#
# Usage: end_to_end.sh <wine-prefix> <kvornel.exe> <locale-dir> <strings.txt> <window_command.exe>
#                      <accessibility_events.exe>
set -u
prefix=$1
program=$2
locale_dir=$3
strings=$4
window_command=$5
accessibility_events=$6
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
source "$here/../support/result_disc.sh"
source "$here/../support/scored_answers.sh"
source "$here/../support/window_shots.sh"
start_wine_session "$prefix"

source "$here/../support/checks.sh"

run_program() {
    start_program env LANG="$1" LC_ALL="$1" LOCPATH="$locale_dir" "$WINE" "$program"
}

# Waits until the result shows the disc of the score, exactly where the
# score puts it, and keeps its screenshot's pixels for the other checks.
wait_for_disc() {
    local score=$1 shot=$2 faults
    for _ in $(seq 100); do
        import -window "$WINDOW" "$shot"
        faults=$(disc_faults "$shot" "$score")
        [[ -z "$faults" ]] && break
        sleep 0.1
    done
    settled_shot "$shot"
    faults=$(disc_faults "$shot" "$score")
    if [[ -z "$faults" ]]; then
        pass "the disc of $score points stands at $(disc_box "$score" | tr ' ' ',')"
    else
        fail "the disc of $score points: $faults"
    fi
}

# The legend's cells, the band along rays of the scale, and the figures.
check_painting() {
    local table=$1 score=$2
    local expected=(FF0000 FFFF00 008000 FFFF00 FF0000) y colour i=0
    for y in 10 30 50 70 90; do
        colour=$(pixel "$table" 21 $((y + 1)))
        [[ "$colour" == "${expected[i]}" ]] && pass "legend row at $y is $colour" ||
            fail "legend row at $y is $colour, not ${expected[i]}"
        i=$((i + 1))
    done
    # Each ray away from the disc crosses one solid run of the band's colour
    # at least 22 pixels long.
    local points
    for points in 4 16 30 42 56 66 80 90 104 116; do
        ((points > score - 9 && points < score + 9)) && continue
        read -r want run gaps < <(awk -v p="$points" '
            { colour[$1 " " $2] = $3 }
            END {
                a = p * 0.013089969389957472
                want = (p < 24.5 || p > 96.5) ? "FF0000" : (p < 48.5 || p > 72.5) ? "FFFF00" : "008000"
                # One mark a pixel along the ray: 1 in the band colour, 0 not.
                for (r = 170; r <= 230; r += 0.25) {
                    key = int(57 + r * sin(a)) " " int(12 + r * cos(a))
                    if (key == previous) continue
                    previous = key
                    marks = marks (colour[key] == want ? 1 : 0)
                }
                sub(/^0+/, "", marks); sub(/0+$/, "", marks)
                print want, gsub(/1/, "1", marks), gsub(/0/, "0", marks)
            }' "$table")
        if ((run >= 22 && gaps == 0)); then
            pass "the band at $points points is a solid run of $run $want pixels"
        else
            fail "the band at $points points: $run $want pixels with $gaps others between"
        fi
    done
    # The figures' white is the window's colour, none left white.
    local whites
    whites=$(awk '($1 >= 276 && $2 < 120) || ($1 < 46 && $2 >= 117 && $2 < 207) {
        if ($3 == "FFFFFF") n++ } END {print n + 0}' "$table")
    [[ "$whites" == 0 ]] && pass "no white left inside the figures" || fail "$whites white pixels inside the figures"
}

close_and_check() {
    activate_window || fail "the window never became active"
    xdotool key alt+F4
    wait_for_exit
    [[ "$EXIT_CODE" == 0 ]] && pass "closed $1, exit code 0" || fail "closed $1, exit code $EXIT_CODE"
}

option_y() { echo $((80 + (5 - $1) * 16 + 8)); }
# Near the right end of the options' boxes, past most captions: the whole box
# answers a click.
option_x=200
# The centre of an option's circle, black once it is chosen.
option_dot_x=30
press_next() { xdotool mousemove --window "$WINDOW" 150 180 click 1; }

# By mouse: the intro, statement 1 with an answer chosen and the result are
# kept for comparing the locales.
mouse_run() {
    local locale=$1 answers=$2 n
    run_program "$locale"
    settled_shot "$scratch/intro-$locale.png"
    press_next
    xdotool mousemove --window "$WINDOW" "$option_x" "$(option_y "${answers:0:1}")" click 1
    settled_shot "$scratch/statement-$locale.png"
    press_next
    for ((n = 1; n < 30; n++)); do
        xdotool mousemove --window "$WINDOW" "$option_x" "$(option_y "${answers:n:1}")" click 1
        press_next
    done
    wait_for_disc "$(score_of "$answers")" "$scratch/result-$locale.png"
}

mouse_answers=123451234512345123451234512345
run_program ru_RU.UTF-8
title=$(xdotool getwindowname "$WINDOW")
[[ "$title" == "Кворнел" ]] && pass "title $title" || fail "title is '$title'"
client_size() { xwininfo -id "$WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
# The client size and state as Windows has them.
windows_size() { "$WINE" "$window_command" Кворнел size | tr -d '\r'; }
size=$(client_size)
[[ "$size" == 311x237 ]] && pass "client area $size" || fail "client area is $size"
# The border does not resize it; the maximise button does, and restoring
# gives the size back. The window manager draws the border, so the buttons'
# commands are sent from inside Wine, as Windows' own title bar sends them.
xdotool windowsize "$WINDOW" 400 300
wait_for_window_manager
size=$(client_size)
[[ "$size" == 311x237 ]] && pass "resizing leaves $size" || fail "resizing made it $size"
title_command() { "$WINE" "$window_command" Кворнел "$1" || fail "no window to $1"; }
wait_for_state() {
    for _ in $(seq 50); do
        [[ $(windows_size) == *" $1" ]] && return
        sleep 0.1
    done
}
title_command maximize
wait_for_state maximized
size=$(windows_size)
[[ "$size" != "311x237 "* && "$size" == *maximized ]] && pass "maximised to $size" ||
    fail "maximising left $size"
title_command restore
wait_for_state normal
size=$(windows_size)
[[ "$size" == "311x237 normal" ]] && pass "restored to $size" || fail "restoring made it $size"
size=$(client_size)
[[ "$size" == 311x237 ]] && pass "the X window is back at $size" || fail "the X window is $size"
close_and_check "on the intro screen"

mouse_run ru_RU.UTF-8 "$mouse_answers"
check_painting "$scratch/result-ru_RU.UTF-8.png.txt" "$(score_of "$mouse_answers")"
close_and_check "on the result screen"
# The three screens against Wine's own pictures of them, texts included.
for screen in intro:intro statement:statement_1 result:result_60; do
    if said=$("$here/../support/reference_picture.sh" "$scratch/${screen%:*}-ru_RU.UTF-8.png" \
        "$here/../result/reference/wine/${screen#*:}.png" "wine_${screen#*:}"); then
        pass "$said"
    else
        fail "$said"
    fi
done

# By keyboard alone: Space on "Начать", then for every statement the answer,
# Tab to "Дальше" and Space or Enter in turn. The first statement is answered
# with the arrow down from the top option, which chooses 4; every third after
# it by arrows, Home or End from the top option, the others by their digit,
# with Cyrillic letters typed after it that must not change it (their UTF-16
# low bytes are the digits 1 to 5). "Начать" and the first "Дальше" get a
# quick double Space: the second must not answer the statement it brings up.
keyboard_answers=424224415422312224245422134441
# From the top option, which has the focus when a statement comes up.
arrows_to=(none End "Up Up" "Down Down" Down Home)
nothing_chosen() {
    local shot="$scratch/double-space.png" v dots=""
    settled_shot "$shot"
    for v in 1 2 3 4 5; do
        [[ $(convert "$shot" -format "%[hex:u.p{$option_dot_x,$(($(option_y $v) - 2))}]" info: | tail -c 6) == 000000 ]] &&
            dots="$dots $v"
    done
    [[ -z "$dots" ]] && pass "nothing chosen after a quick double Space on $1" ||
        fail "a quick double Space on $1 chose the option of value$dots"
}
run_program ru_RU.UTF-8
activate_window || fail "the window never became active"
xdotool key --delay 40 space space
nothing_chosen "Начать"
xdotool key --delay 20 Down Tab
xdotool key --delay 40 space space
nothing_chosen "Дальше"
for ((n = 1; n < 30; n++)); do
    if ((n % 2)); then next=space; else next=Return; fi
    answer=${keyboard_answers:n:1}
    if ((n % 3 == 0)); then
        # shellcheck disable=SC2086 # the keys are words of their own
        xdotool key --delay 20 ${arrows_to[answer]} Tab "$next"
    else
        xdotool key --delay 20 "$answer"
        xdotool type --delay 20 "бвгде"
        xdotool key --delay 20 Tab "$next"
    fi
done
wait_for_disc "$(score_of "$keyboard_answers")" "$scratch/keyboard.png"
close_and_check "after a test taken by keyboard"

run_program ru_RU.UTF-8
press_next
xdotool mousemove --window "$WINDOW" 30 "$(option_y 3)" click 1
close_and_check "in the middle of the test"

# With no answer chosen, Tab, Shift+Tab and Enter find "Дальше" disabled:
# the focus stays on the top option, and a screen reader is told its
# description, which says why, at each press.
events="$scratch/accessibility-events.txt"
"$WINE" "$accessibility_events" 120 >"$events" 2>/dev/null &
listener=$!
# The lines from the given one on, without Windows' line ends.
events_from() { tail -n +"$1" "$events" | tr -d '\r'; }
wait_for_event() {
    local from=$1 line=$2
    for _ in $(seq 100); do
        events_from "$from" | grep -qxF "$line" && return
        sleep 0.1
    done
    return 1
}
if wait_for_event 1 listening; then
    run_program ru_RU.UTF-8
    xdotool key space
    top_option="очень характерно для меня"
    wait_for_event 1 "focus $top_option" || fail "the focus never came to the top option"
    for pressed in Tab Tab shift+Tab Return; do
        from=$(($(wc -l <"$events") + 1))
        xdotool key "$pressed"
        if ! wait_for_event "$from" "description $top_option"; then
            fail "$pressed with no answer: no description told; told: $(events_from "$from" | tr '\n' '|')"
        elif events_from "$from" | grep -q '^focus '; then
            fail "$pressed with no answer moved the focus: $(events_from "$from" | tr '\n' '|')"
        else
            pass "$pressed with no answer: the top option keeps the focus and tells its description"
        fi
    done
    close_and_check "with no answer chosen"
else
    fail "the accessibility event listener never started"
fi
kill "$listener" 2>/dev/null
wait "$listener" 2>/dev/null

# Under a Western locale the screens are the same as under the Cyrillic one.
mouse_run en_US.UTF-8 "$mouse_answers"
close_and_check "on the result screen, Western locale"
for screen in intro statement result; do
    differing=$(compare -metric AE "$scratch/$screen-ru_RU.UTF-8.png" "$scratch/$screen-en_US.UTF-8.png" null: 2>&1)
    [[ "$differing" == 0 ]] && pass "the $screen screen is the same under both locales" ||
        fail "the $screen screen differs in $differing pixels between the locales"
done

finish_checks
