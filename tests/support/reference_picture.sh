#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen against its reference picture, pixel for pixel, text included.
# Prints one line saying how it went; exits 0 when they are the same.
# Where they differ, the reference, the screen and their difference (in red)
# are kept side by side as one picture in the current folder.
#
# With KVORNEL_WRITE_REFERENCES=1 (make screen-references) the screen
# becomes the reference instead, and where the old one differed the same
# picture of the difference is kept.
#
# Usage: reference_picture.sh <screen.png> <reference.png> <difference-name>
set -u
screen=$1
reference=$2
difference="$PWD/$3.difference.png"

# How many pixels differ, 0 for none; the difference picture is written when any do.
differing() {
    local count sizes
    # compare looks for a smaller picture inside a larger one: sizes first.
    sizes=$(identify -format '%wx%h\n' "$screen" "$reference" 2>/dev/null | sort -u | wc -l)
    if [[ "$sizes" != 1 ]]; then
        convert "$reference" "$screen" -background magenta +append "$difference" 2>/dev/null
        echo "the size, $(identify -format '%wx%h' "$reference") against $(identify -format '%wx%h' "$screen")"
        return
    fi
    count=$(compare -metric AE "$screen" "$reference" -compose src -highlight-color red \
        -lowlight-color none "$difference.part.png" 2>&1 >/dev/null)
    if [[ "$count" =~ ^[0-9]+$ ]] && ((count == 0)); then
        rm -f "$difference.part.png"
        echo 0
        return
    fi
    convert "$reference" "$screen" \( "$reference" "$difference.part.png" -composite \) \
        -background magenta +append "$difference" 2>/dev/null
    rm -f "$difference.part.png"
    echo "$count pixels"
}

if [[ ! -s "$screen" ]]; then
    echo "no screen to compare at $screen"
    exit 1
fi
if [[ -n "${KVORNEL_WRITE_REFERENCES:-}" ]]; then
    note="new"
    if [[ -f "$reference" ]]; then
        count=$(differing)
        if [[ "$count" == 0 ]]; then note="unchanged"; else
            note="changed: $count, shown in $difference"; fi
    fi
    mkdir -p "$(dirname "$reference")" && cp "$screen" "$reference" &&
        echo "wrote $reference ($note)"
    exit
fi
if [[ ! -f "$reference" ]]; then
    echo "no reference picture $reference (make screen-references writes it)"
    exit 1
fi
count=$(differing)
if [[ "$count" == 0 ]]; then
    echo "the screen is its reference $(basename "$reference"), pixel for pixel"
else
    echo "the screen differs from $reference in $count; reference, screen and difference side by side in $difference"
    exit 1
fi
