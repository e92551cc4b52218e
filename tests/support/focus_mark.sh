# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard's focus mark on a statement screen of the window $WINDOW, as a
# person sees it, along the walk of focus_walk.txt: an option chosen by
# mouse, then Tab to "Дальше", Tab round into the options, an arrow, and
# Shift+Tab. After each key the screen may change only around the control
# that lost the focus and the one that took it, and around the one that
# took it the mark must show. Source it after window_shots.sh and
# checks.sh; the window must be on statement 1.

FOCUS_WALK=$(dirname "${BASH_SOURCE[0]}")/focus_walk.txt

# A control's box in the client area at 96 dpi, "left top right bottom", by
# its name in focus_walk.txt.
focus_box_of() {
    case $1 in
        option[1-5]) local top=$((80 + (5 - ${1#option}) * 16)); echo "24 $top 204 $((top + 17))" ;;
        next) echo "8 168 289 193" ;;
        *) echo "no control $1 in this window" >&2; return 1 ;;
    esac
}
# Where in a control's box its mark is looked for, from the left edge: an
# option's caption, away from its circle, or the whole button.
focus_mark_from() { [[ $1 == option* ]] && echo 40 || echo 8; }
# How far a platform may draw a focus mark outside its control's box.
FOCUS_MARK_REACH=2
# The least number of pixels that make a mark around a caption or a button:
# a dotted frame round "50 на 50" alone has over a hundred.
FOCUS_MARK_LEAST=40

# The pixels that differ between two pixel tables, as lines "x y".
changed_pixels() {
    awk 'NR == FNR { before[$1 " " $2] = $3; next }
         before[$1 " " $2] != $3 { print $1, $2 }' "$1" "$2"
}

# Checks one key's change from shot $1 to shot $2 (pixel tables beside them):
# $3 names the step; $4 the box that must show the mark, its inner part
# from the left edge $5 on (an option's caption, away from its circle); the
# rest are the other boxes allowed to change.
check_focus_step() {
    local step=$1 before=$2 after=$3 marked=$4 mark_from=$5
    shift 5
    local allowed=("$marked" "$@") changes outside inside
    changes=$(changed_pixels "$before.txt" "$after.txt")
    outside=$(awk -v reach="$FOCUS_MARK_REACH" -v boxes="$(printf '%s;' "${allowed[@]}")" '
        BEGIN { n = split(boxes, box, ";") }
        NF < 2 { next }
        { for (i = 1; i < n; i++) {
              split(box[i], b, " ")
              if ($1 >= b[1] - reach && $1 < b[3] + reach && $2 >= b[2] - reach && $2 < b[4] + reach)
                  next
          }
          count++; if (!first) first = $1 "," $2 }
        END { print count + 0, first }' <<<"$changes")
    inside=$(awk -v reach="$FOCUS_MARK_REACH" -v from="$mark_from" -v box="$marked" '
        BEGIN { split(box, b, " ") }
        $1 >= from && $1 < b[3] + reach && $2 >= b[2] - reach && $2 < b[4] + reach { count++ }
        END { print count + 0 }' <<<"$changes")
    [[ "${outside%% *}" == 0 ]] && pass "$step: nothing changed away from the focus" ||
        fail "$step: ${outside%% *} pixels changed away from the focus, the first at ${outside#* }"
    ((inside >= FOCUS_MARK_LEAST)) && pass "$step: the focus mark shows ($inside pixels changed)" ||
        fail "$step: no focus mark where the focus went (only $inside pixels changed there)"
}

# The whole walk; $1 is a scratch folder, $2 the left of the point in the
# chosen option's caption to click.
check_focus_mark() {
    local folder=$1 option_x=$2
    local key browser_key focused left what before="" step=0 box top
    while read -r -u 3 key browser_key focused left what; do
        [[ -z "$key" || "$key" == \#* ]] && continue
        box=$(focus_box_of "$focused") || return 1
        if [[ "$key" == click ]]; then
            read -r _ top _ <<<"$box"
            xdotool mousemove --window "$WINDOW" "$option_x" $((top + 8)) click 1
        else
            xdotool key "$key"
        fi
        settled_shot "$folder/$step.png"
        [[ -n "$before" ]] &&
            check_focus_step "$key $what" "$before" "$folder/$step.png" "$box" "$(focus_mark_from "$focused")" \
                "$(focus_box_of "$left")"
        before=$folder/$step.png
        step=$((step + 1))
    done 3<"$FOCUS_WALK"
    ((step > 1)) || fail "no key walked from $FOCUS_WALK"
    # To look at them: KVORNEL_KEEP_PICTURES names a folder to keep them in.
    [[ -n "${KVORNEL_KEEP_PICTURES:-}" ]] && cp "$folder"/*.png "$KVORNEL_KEEP_PICTURES"
}
