# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the window $WINDOW, and their pixels read back for awk.

# The screenshot's pixels as lines "x y RRGGBB".
pixels() {
    convert "$1" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\): .*#\([0-9A-F]\{6\}\).*/\1 \2 \3/p'
}

# One pixel of such a table.
pixel() { awk -v x="$2" -v y="$3" '$1 == x && $2 == y {print $3; exit}' "$1"; }

# A screenshot once the window has stopped changing (up to five seconds), and
# its pixel table beside it, as "$shot.txt".
settled_shot() {
    local shot=$1 previous="$1.previous.png"
    import -window "$WINDOW" "$previous"
    for _ in $(seq 50); do
        sleep 0.1
        import -window "$WINDOW" "$shot"
        cmp -s "$shot" "$previous" && break
        cp "$shot" "$previous"
    done
    cmp -s "$shot" "$previous" || echo "note: the window kept changing"
    rm -f "$previous"
    pixels "$shot" >"$shot.txt"
}
