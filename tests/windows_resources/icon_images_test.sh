#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon as Windows loads it, under Wine: at every size it holds,
# LoadImage gives an icon of that size that draws as the drawing made for the
# size, or as the 32-pixel drawing enlarged pixel for pixel; the 256-pixel
# image Windows picks is the PNG one, and it decodes on its own.
#
# Usage: icon_images_test.sh <wine-prefix> <kvornel.exe> <resources-dir> <icon_images.exe>
set -u
prefix=$1
program=$2
resources=$3
icon_images=$4
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/icon_rows.sh"
source "$(dirname "$0")/../app/x_session.sh"
source "$(dirname "$0")/../wine/wine_session.sh"

# The sizes drawn for themselves, then the enlargements of mainicon.pbm.
drawn_sizes=(16 20 24)
sizes=(16 20 24 32 48 64 256)

use_wine_prefix "$prefix"
start_x_session
output=$(timeout 120 "$WINE" "$icon_images" "$program" "${sizes[@]}" 2>&1 | tr -d '\r')
status=$?
[[ $status -eq 0 ]] && pass "Windows loads and decodes the icon at ${sizes[*]} pixels" ||
    fail "icon_images ended with $status: $(grep -v '^[#o.?]*$' <<<"$output")"

for size in "${sizes[@]}"; do
    picture=$resources/mainicon.pbm
    [[ " ${drawn_sizes[*]} " == *" $size "* ]] && picture=$resources/mainicon$size.pbm
    header=$(grep -m1 "^$size " <<<"$output")
    rows=$(awk -v header="$header" '$0 == header { take = 1; next } /^[0-9]/ { take = 0 } take' <<<"$output")
    format=$(awk '{print $2}' <<<"$header")
    wanted_format=$([[ $size -ge 256 ]] && echo png || echo bitmap)
    [[ "$format" == "$wanted_format" ]] && pass "the ${size}-pixel image is a $format" ||
        fail "the ${size}-pixel image is a ${format:-nothing}, not a $wanted_format"
    [[ "$(awk '{print $3}' <<<"$header")" == "${size}x$size" ]] &&
        pass "LoadImage gives a ${size}x$size icon" ||
        fail "LoadImage gives a $(awk '{print $3}' <<<"$header") icon for ${size}x$size"
    if [[ "$rows" == "$(icon_rows "$picture" "$size")" ]]; then
        pass "the ${size}-pixel icon draws as $(basename "$picture") at $size pixels"
    else
        fail "the ${size}-pixel icon does not draw as $(basename "$picture") (# black, o white, . see-through):"$'\n'"$rows"
    fi
done

finish_checks
