# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the window $WINDOW at the display scale
# $dpi: the layer's places turned into the screen's, the button pressed, and
# the result awaited. Needs $scratch (start_wine_session).

# Layer pixels to screen pixels, rounded as the program rounds (MulDiv).
scaled() { echo $((($1 * dpi * 2 + 96) / 192)); }

click_layer() { xdotool mousemove --window "$WINDOW" "$(scaled "$1")" "$(scaled "$2")" click 1; }

# "Начать" or "Дальше", then up to five seconds for the window to change.
press_next() {
    local before="$scratch/before.png" after="$scratch/after.png"
    import -window "$WINDOW" "$before"
    click_layer 150 180
    for _ in $(seq 50); do
        import -window "$WINDOW" "$after"
        cmp -s "$before" "$after" || return 0
        sleep 0.1
    done
    echo "note: the button changed nothing on the screen"
}

# Up to twenty seconds for the result: the legend's top cell painted red.
wait_for_result() {
    local poll="$scratch/poll.png"
    for _ in $(seq 200); do
        import -window "$WINDOW" "$poll"
        [[ $(convert "$poll" -format "%[hex:u.p{$(scaled 21),$(scaled 16)}]" info: | tail -c 6) == \
            FF0000 ]] && return
        sleep 0.1
    done
    echo "note: the result was not painted"
}
