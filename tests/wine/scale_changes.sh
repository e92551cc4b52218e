#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program moved between monitors of different scales while it
# runs: on the intro, on a statement and on the result, WM_DPICHANGED is sent
# inside the process (as Windows sends it) through 96 -> 144 -> 192 -> 120
# -> 96 dpi, and after each change the client area must be, pixel for pixel,
# what a fresh start at that scale shows on the same screen, and what the
# window shows when it and every control are repainted whole.
#
# Wine draws an option's circle, and sets its caption after it, at the
# system's scale, which a start at another scale changes and a move does not
# (Windows draws them at the window's). So the options' boxes are left out of
# the comparison with a fresh start; the whole repaint covers them.
#
# Usage: scale_changes.sh <new-wine-prefix> <kvornel.exe> <dpi_change.exe>
#                         <window_command.exe>
# The screens that differ are kept beside the prefix, in <prefix>-differences.
set -u
prefix=$1
kept=$prefix-differences
rm -rf "$kept"
program=$2
dpi_change=$3
window_command=$4
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
source "$here/wine_dpi.sh"
source "$here/scaled_steps.sh"
make_wine_prefix "$prefix"
source "$here/../support/window_shots.sh"
start_wine_session "$prefix"

source "$here/../support/checks.sh"

# The pointer off the window, so that nothing is drawn as under it.
pointer_away() { xdotool mousemove 0 0; }

# Every answer "50 на 50", the last one too; then up to twenty seconds for
# the result's legend to be painted (its top cell is red).
answer_all() {
    for _ in $(seq 30); do
        click_layer 100 120
        click_layer 150 180
    done
    wait_for_result
}

shot_of() {
    pointer_away
    settled_shot "$1"
}

# A fresh start at each scale: the intro, statement 1 and the result of 60.
fresh() {
    dpi=$1
    set_dpi "$dpi"
    start_program "$WINE" "$program"
    shot_of "$scratch/intro-$dpi.png"
    press_next
    shot_of "$scratch/statement-$dpi.png"
    answer_all
    shot_of "$scratch/result-$dpi.png"
    xdotool key alt+F4
    wait_for_exit
}
for dpi in 144 192 120 96; do
    fresh "$dpi"
done

# The same screens at 96 dpi, each moved through the scales; the prefix is
# left at 96 by the last fresh start.
differs() {
    local differing what=$1 shot=$2 other=$3
    differing=$(compare -metric AE "$shot" "$other" null: 2>&1)
    [[ "$differing" == 0 ]] && return 1
    mkdir -p "$kept"
    compare "$shot" "$other" "$kept/$what-difference.png" 2>/dev/null
    cp "$shot" "$kept/$what.png"
    cp "$other" "$kept/$what-other.png"
    echo "$differing pixels ($(identify -format '%wx%h' "$shot") against" \
        "$(identify -format '%wx%h' "$other"); both, and where they differ, in $kept)"
}
# The options' boxes, from the top one's corner to the bottom one's, painted over.
without_options() {
    convert "$1" -fill black -draw "rectangle $(scaled 24),$(scaled 80) $(scaled 204),$(scaled 161)" "$2"
}
compare_with_fresh() {
    local screen=$1 shot="$scratch/moved-$1-$dpi.png" repainted="$scratch/repainted-$1-$dpi.png"
    local difference
    shot_of "$shot"
    without_options "$shot" "$scratch/moved.png"
    without_options "$scratch/$screen-$dpi.png" "$scratch/started.png"
    if difference=$(differs "$screen-$dpi" "$scratch/moved.png" "$scratch/started.png"); then
        fail "$screen, moved to $dpi dpi: differs from a start at $dpi dpi in $difference"
    else
        pass "$screen, moved to $dpi dpi: the same as a start at $dpi dpi, the options aside"
    fi
    timeout 30 "$WINE" "$window_command" Кворнел repaint
    shot_of "$repainted"
    if difference=$(differs "$screen-$dpi-repainted" "$shot" "$repainted"); then
        fail "$screen, moved to $dpi dpi: a whole repaint changes $difference"
    else
        pass "$screen, moved to $dpi dpi: every control is painted at the new scale"
    fi
}
move_through_scales() {
    local screen=$1 from=96 to
    for to in 144 192 120 96; do
        if timeout 30 "$WINE" "$dpi_change" Кворнел "$from" "$to"; then
            dpi=$to
            compare_with_fresh "$screen"
        else
            fail "$screen: the window never took the move from $from to $to dpi"
            return
        fi
        from=$to
    done
}
dpi=96
start_program "$WINE" "$program"
move_through_scales intro
press_next
move_through_scales statement
answer_all
move_through_scales result
xdotool key alt+F4
wait_for_exit

finish_checks
