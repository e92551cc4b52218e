# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A square PBM drawing as an icon shows it, for the tests that read icons
# back. Source it.

# icon_rows <drawing.pbm> [size]: rows of # (black), o (white) and .
# (see-through). The white reached from the border without crossing black,
# sideways only, is see-through. At another size than the drawing's own, each
# pixel is taken from the drawing's pixel at x * width / size, as icons are
# enlarged here.
icon_rows() {
    sed 's/#.*//' "$1" | tr -s ' \t\n' '\n\n\n' | grep -v '^$' | awk -v out="${2:-0}" '
        NR == 2 { size = $1 }
        NR >= 4 { pixel[NR - 4] = $1 == 1 ? "#" : "o" }
        END {
            if (out == 0)
                out = size
            for (i = 0; i < size; ++i) {
                stack[++top] = i; stack[++top] = (size - 1) * size + i
                stack[++top] = i * size; stack[++top] = i * size + size - 1
            }
            while (top > 0) {
                p = stack[top--]
                if (pixel[p] != "o")
                    continue
                pixel[p] = "."
                x = p % size; y = int(p / size)
                if (x > 0) stack[++top] = p - 1
                if (x < size - 1) stack[++top] = p + 1
                if (y > 0) stack[++top] = p - size
                if (y < size - 1) stack[++top] = p + size
            }
            for (y = 0; y < out; ++y) {
                for (x = 0; x < out; ++x)
                    printf "%s", pixel[int(y * size / out) * size + int(x * size / out)]
                printf "\n"
            }
        }'
}
