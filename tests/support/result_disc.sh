# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The result's disc on a screenshot of the client area, for the end-to-end
# runs: where the table puts its box, and whether the disc stands exactly
# there. A disc one score away stands at least one pixel off on some side,
# so only the right score passes.

# The disc's box for a score: "left top", as disc_boxes.txt writes it out;
# it is 23 pixels across.
disc_box() {
    awk -v s="$1" '$1 == s {print $2, $3}' "$(dirname "${BASH_SOURCE[0]}")/disc_boxes.txt"
}

# Prints what the screenshot shows wrong for the disc of the score, on one
# line; nothing when it is right: the outline black at the middle of each of
# its four sides, the pixel just outside each not black, and white just
# inside the top and the bottom, where the score's text does not reach.
disc_faults() {
    local shot=$1 score=$2 left top right bottom middle_x middle_y
    read -r left top < <(disc_box "$score")
    right=$((left + 22))
    bottom=$((top + 22))
    middle_x=$((left + 11))
    middle_y=$((top + 11))
    local names=("left outline" "left of it" "right outline" "right of it"
        "top outline" "above it" "inside the top" "bottom outline" "below it" "inside the bottom")
    local xs=("$left" $((left - 1)) "$right" $((right + 1))
        "$middle_x" "$middle_x" "$middle_x" "$middle_x" "$middle_x" "$middle_x")
    local ys=("$middle_y" "$middle_y" "$middle_y" "$middle_y"
        "$top" $((top - 1)) $((top + 1)) "$bottom" $((bottom + 1)) $((bottom - 1)))
    local wants=(black other black other black other white black other white)
    local format="" i
    for i in "${!names[@]}"; do
        format+="%[hex:u.p{${xs[i]},${ys[i]}}] "
    done
    local colours
    read -r -a colours < <(convert "$shot" -format "$format" info: 2>/dev/null)
    local faults=""
    for i in "${!names[@]}"; do
        local colour=${colours[i]:-none}
        colour=${colour: -6}
        case "${wants[i]}" in
        black) [[ "$colour" == 000000 ]] ;;
        white) [[ "$colour" == FFFFFF ]] ;;
        other) [[ "$colour" != 000000 ]] ;;
        esac || faults+="${names[i]} at ${xs[i]},${ys[i]} is $colour; "
    done
    echo "$faults"
}
