#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine at the display scales Windows offers most:
# 100, 125, 150 and 200 % (96, 120, 144 and 192 dots per inch). At each, read
# back from screenshots: the window's size; every text's ink inside its box;
# the disc's outline exactly on its scaled box for the scores 120 and 60; the
# score's text inside its disc; the legend's cells clear of the band; and the
# band itself solid from end to end on 1,201 rays, with no pixel past the rays
# of 0 and 120 points.
#
# Usage: display_scales.sh <new-wine-prefix> <kvornel.exe> <strings.txt> <kvornel_print_layout>
set -u
prefix=$1
program=$2
strings=$3
# The client area's size at 96 dpi, from the program's layout table.
read -r client_width client_height < <("$4")
[[ "$client_width" =~ ^[0-9]+$ && "$client_height" =~ ^[0-9]+$ ]] ||
    { echo "FAIL: no client size from $4"; exit 1; }
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
source "$here/wine_dpi.sh"
source "$here/scaled_steps.sh"
source "$here/../support/scored_answers.sh"
source "$here/../support/result_disc.sh"
make_wine_prefix "$prefix"
source "$here/../support/window_shots.sh"
start_wine_session "$prefix"

source "$here/../support/checks.sh"

option_y() { echo $((80 + (5 - $1) * 16 + 8)); }

# The last column with ink (dark pixels, smoothing's light edges aside) in
# the rows [top, bottom) and the columns [left, right); -1 if none.
last_ink() {
    awk -v t="$2" -v b="$3" -v l="$4" -v r="$5" '
        function digit(at) { return index("0123456789ABCDEF", substr($3, at, 1)) - 1 }
        function channel(at) { return digit(at) * 16 + digit(at + 1) }
        $2 >= t && $2 < b && $1 >= l && $1 < r {
            red = channel(1); green = channel(3); blue = channel(5)
            grey = red - green < 40 && green - red < 40 && green - blue < 40 && blue - green < 40
            if (grey && red < 160 && $1 > last) last = $1
        }
        BEGIN { last = -1 } END { print last }' "$1"
}

# A text's ink must end before its box's last column: ink in that column is
# a letter cut by the box or touching it. A right-justified label ("flush")
# ends its text at its right edge, as Windows draws it: there the ink may
# reach the last column, and test_wine_window checks, letter by letter at
# each of these scales, that none is cut.
check_ink() {
    local table=$1 what=$2 left=$3 top=$4 right=$5 bottom=$6 reach=$7 ink free=1
    [[ ${8:-} == flush ]] && free=0
    ink=$(last_ink "$table" "$(scaled "$top")" "$(scaled "$bottom")" "$(scaled "$left")" \
        "$(scaled "$reach")")
    if [[ ! "$ink" =~ ^-?[0-9]+$ ]]; then
        fail "$dpi dpi: $what could not be read from the screenshot"
    elif ((ink < 0)); then
        fail "$dpi dpi: no text found in $what"
    elif ((ink < $(scaled "$right") - free)); then
        pass "$dpi dpi: $what ends at column $ink, inside its box (right edge $(scaled "$right"))"
    else
        fail "$dpi dpi: $what ends at column $ink, its box at $(scaled "$right")"
    fi
}

# The disc of the score: its outline on each side of its box, scaled, and
# nothing black or white just outside; the score's text inside it.
marker_box() {
    local left top
    read -r left top < <(disc_box "$1")
    echo "$left $top $((left + 23)) $((top + 23))"
}
check_disc() {
    local table=$1 score=$2 left top right bottom
    read -r left top right bottom < <(marker_box "$score")
    local l t r b
    l=$(scaled "$left") t=$(scaled "$top") r=$(scaled "$right") b=$(scaled "$bottom")
    local found
    # For each side: black on the edge line within the box, and none on the
    # line just outside it; both looked for along the box's length.
    found=$(awk -v l="$l" -v t="$t" -v r="$r" -v b="$b" '
        $1 >= l - 1 && $1 <= r && $2 >= t - 1 && $2 <= b && $3 == "000000" {
            if ($1 == l && $2 >= t && $2 < b) el = 1
            if ($1 == l - 1) ol = 1
            if ($1 == r - 1 && $2 >= t && $2 < b) er = 1
            if ($1 == r) or = 1
            if ($2 == t && $1 >= l && $1 < r) et = 1
            if ($2 == t - 1) ot = 1
            if ($2 == b - 1 && $1 >= l && $1 < r) eb = 1
            if ($2 == b) ob = 1
        }
        END { print el + 0 "" ol + 0 " " er + 0 "" or + 0 " " et + 0 "" ot + 0 " " eb + 0 "" ob + 0 }' "$table")
    [[ "$found" == "10 10 10 10" ]] &&
        pass "$dpi dpi: the disc of $score points lies exactly on $l,$t..$r,$b" ||
        fail "$dpi dpi: the disc of $score points on $l,$t..$r,$b: edge/outside black on left right top bottom: $found"
    # Around the box, as far as a wider text or cell could reach, nothing is
    # black or white: the text and its white cell stay inside the outline.
    local spill
    spill=$(awk -v l="$l" -v t="$t" -v r="$r" -v b="$b" -v m="$(scaled 8)" '
        $1 >= l - m && $1 < r + m && $2 >= t && $2 < b && ($1 < l || $1 >= r) &&
            ($3 == "000000" || $3 == "FFFFFF") { n++ }
        END { print n + 0 }' "$table")
    [[ "$spill" == 0 ]] && pass "$dpi dpi: the score $score stays inside its disc" ||
        fail "$dpi dpi: $spill black or white pixels beside the disc of $score"
}

# The legend's cells end before the band begins on their rows.
check_legend() {
    local table=$1 y colour gap
    for y in 10 30 50 70 90; do
        read -r colour gap < <(awk -v row="$(scaled $((y + 6)))" -v from="$(scaled 21)" '
            $2 == row { c[$1] = $3 }
            END {
                cell = c[from]
                for (x = from; c[x] == cell; x++) ;
                # Background must follow the cell before the band colours do.
                print cell, (c[x] == "FF0000" || c[x] == "FFFF00" || c[x] == "008000") ? 0 : 1
            }' "$table")
        [[ "$gap" == 1 ]] && pass "$dpi dpi: the legend cell at $y ($colour) ends clear of the band" ||
            fail "$dpi dpi: the legend cell at $y ($colour) runs into the band"
    done
}

# The band along 1,201 rays, a tenth of a point apart: one unbroken run of
# band colours crossing the band on every ray away from the disc, and no
# band pixel left of the ray of 0 points or above the ray of 120: the scale's
# centre is the point (57, 12), the ray of 0 points runs straight down it,
# along the pixels of column 57, and the ray of 120 straight right, along
# row 12. At a scale k, the layer's point p is the screen's point int(p * k),
# as the window's coordinates are scaled.
check_band() {
    local table=$1 score=$2 result
    result=$(awk -v s="$dpi" -v score="$score" '
        function ceil(v) { return v == int(v) ? v : int(v) + 1 }
        { c[$1 " " $2] = $3 }
        $3 == "FF0000" || $3 == "FFFF00" || $3 == "008000" {
            k = s / 96
            if ($2 > 150 * k && $1 < int(57 * k)) past0++
            if ($1 > 220 * k && $2 < int(12 * k)) past120++
        }
        END {
            k = s / 96
            for (i = 0; i <= 1200; i++) {
                # The rays of the ends run along the edge of the band; they are
                # looked at a fiftieth of a point inside it. A ray runs through
                # the middles of pixels, (57.5, 12.5) for the centre, and each
                # step looks at the pixel whose middle is nearest, on the
                # inner side.
                p = i == 0 ? 0.02 : i == 1200 ? 119.98 : i / 10
                if (p > score - 9 && p < score + 9) continue
                a = p * 0.013089969389957472
                marks = ""; previous = ""
                for (r = 180; r <= 222; r += 0.25) {
                    key = ceil((57.5 + r * sin(a)) * k - 0.5) " " ceil((12.5 + r * cos(a)) * k - 0.5)
                    if (key == previous) continue
                    previous = key
                    v = c[key]
                    marks = marks ((v == "FF0000" || v == "FFFF00" || v == "008000") ? 1 : 0)
                }
                # A ray that grazes the edge of the band steps out of it and back in
                # by one pixel where the rows of the edge jut; a crack lies within.
                sub(/^0+/, "", marks); sub(/0+$/, "", marks)
                sub(/^10+/, "", marks); sub(/0+1$/, "", marks)
                if (marks ~ /0/) { broken++; if (broken <= 3) where = where " " p }
            }
            print broken + 0, past0 + 0, past120 + 0, where
        }' "$table")
    local broken past0 past120 where
    read -r broken past0 past120 where <<<"$result"
    [[ "$broken" == 0 ]] && pass "$dpi dpi: the band is unbroken on every ray" ||
        fail "$dpi dpi: the band is broken on $broken rays (at$where points)"
    [[ "$past0" == 0 && "$past120" == 0 ]] &&
        pass "$dpi dpi: the band ends on the rays of 0 and 120 points" ||
        fail "$dpi dpi: $past0 band pixels past the ray of 0 points, $past120 past 120"
}

run_at() {
    dpi=$1
    set_dpi "$dpi"
    start_program "$WINE" "$program"
    local size
    size=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    local want
    want="$(scaled "$client_width")x$(scaled "$client_height")"
    [[ "$size" == "$want" ]] && pass "$dpi dpi: client area $size" ||
        fail "$dpi dpi: client area $size, not $want"

    local shot="$scratch/intro-$dpi.png"
    settled_shot "$shot"
    check_ink "$shot.txt" "the intro" 8 8 285 73 296
    check_ink "$shot.txt" "the intro's last lines" 8 200 280 "$client_height" 296

    # Answers that make the highest score, 120; the statements the cut letters
    # were seen on, and the counter from 9 down, are looked at on the way.
    local n answers
    answers=$(answers_named "assured throughout")
    press_next
    for ((n = 0; n < 30; n++)); do
        case $((n + 1)) in 1 | 4 | 21 | 22 | 25 | 27 | 30)
            shot="$scratch/statement-$((n + 1))-$dpi.png"
            settled_shot "$shot"
            check_ink "$shot.txt" "statement $((n + 1))" 8 8 285 73 296
            check_ink "$shot.txt" "the counter at statement $((n + 1))" 8 200 280 "$client_height" 296 \
                flush
            ;;
        esac
        click_layer 200 "$(option_y "${answers:n:1}")"
        if ((n < 29)); then press_next; else click_layer 150 180; fi
    done
    wait_for_result
    shot="$scratch/result-120-$dpi.png"
    settled_shot "$shot"
    check_disc "$shot.txt" 120
    check_legend "$shot.txt"
    check_ink "$shot.txt" "\"чем выше, тем вы увереннее.\"" 158 205 "$client_width" 220 "$client_width"
    xdotool key alt+F4
    wait_for_exit

    # Every answer 3: 60 points, the seams and both ends of the band in sight.
    start_program "$WINE" "$program"
    press_next
    for ((n = 0; n < 30; n++)); do
        click_layer 200 "$(option_y 3)"
        click_layer 150 180
    done
    wait_for_result
    shot="$scratch/result-60-$dpi.png"
    settled_shot "$shot"
    check_disc "$shot.txt" 60
    check_band "$shot.txt" 60
    xdotool key alt+F4
    wait_for_exit
}

for dpi in 96 120 144 192; do
    run_at "$dpi"
done

finish_checks
