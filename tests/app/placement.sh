#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window manager shows the window and what its border lets a person
# do, under openbox and IceWM: the whole window, frame included, centred on the
# work area; no size change while the border is dragged, though maximise and
# restore work; on screens smaller than the window, the title bar and "Начать"
# on the screen.
#
# Usage: placement.sh <kvornel> <kvornel_print_layout>
set -u
program=$1
print_layout=$2
source "$(dirname "$0")/x_session.sh"

source "$(dirname "$0")/../support/checks.sh"

# "Начать" in the client area at scale 1: left, top, width, height; and the
# client area's size, from the program's layout table.
read -r button_left button_top button_width button_height <<<"8 168 281 25"
read -r client_width client_height < <("$print_layout")
[[ "$client_width" =~ ^[0-9]+$ && "$client_height" =~ ^[0-9]+$ ]] ||
    { echo "FAIL: no client size from $print_layout"; exit 1; }

# Sets what the window measures on the screen at the scale: "Начать" and the
# client area in device pixels.
set_scale() {
    scale=$1
    start_left=$((button_left * scale)) start_top=$((button_top * scale))
    start_width=$((button_width * scale)) start_height=$((button_height * scale))
    client_size=$((client_width * scale))x$((client_height * scale))
}

# Sets the client area (left top width height), the frame extents (frame_left
# frame_right frame_top frame_bottom) and the work area (area_left area_top
# area_width area_height).
read_geometry() {
    read -r left top width height < <(xwininfo -id "$WINDOW" | awk '
        /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS |
        sed 's/.*= //; s/,//g')
    read -r area_left area_top area_width area_height _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
}

# Waits up to ten seconds for the window manager to have framed the window
# and, where it ties maximising to resizing, for the program to have answered.
wait_until_framed() {
    for _ in $(seq 100); do
        xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q MAXIMIZE_VERT &&
            xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' && return
        sleep 0.1
    done
}

# A window manager is fully up once it has taken a first window in; the
# program asks it about the frame only briefly. The arguments are settings of
# the program's environment.
start_framed_program() {
    start_program env "$@" "$program"
    xdotool key alt+F4
    wait_for_exit
    start_program env "$@" "$program"
    wait_until_framed
}

client_size_now() { xwininfo -id "$WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }

# Where a frame of the given length starts along an axis of the work area,
# doubled to stay in whole pixels: centred where it fits, at the area's start
# where it does not.
doubled_expected_start() {
    local area_start=$1 area_length=$2 length=$3
    ((length <= area_length)) && echo $((2 * area_start + area_length - length)) || echo $((2 * area_start))
}

# Sets offset_x and offset_y, doubled, of the frame from its place.
measure_place() {
    local frame_width frame_height
    read_geometry
    frame_width=$((width + frame_left + frame_right))
    frame_height=$((height + frame_top + frame_bottom))
    offset_x=$((2 * (left - frame_left) - $(doubled_expected_start "$area_left" "$area_width" "$frame_width")))
    offset_y=$((2 * (top - frame_top) - $(doubled_expected_start "$area_top" "$area_height" "$frame_height")))
}

# Waits up to five seconds for the window to stand in its place: a window
# manager may change the frame once more after mapping.
check_place() {
    local name=$1 offset_x offset_y
    # Doubled offsets: an odd difference of lengths leaves half a pixel over.
    # A scaled window stands on whole logical pixels, a frame of an odd number
    # of device pixels rounded up to them: off by up to one logical pixel.
    local limit=$((scale == 1 ? 1 : 2 * scale))
    for _ in $(seq 50); do
        measure_place
        ((${offset_x#-} <= limit && ${offset_y#-} <= limit)) && break
        sleep 0.1
    done
    if ((${offset_x#-} <= limit && ${offset_y#-} <= limit)); then
        pass "$name: the framed window stands centred, or at the work area's edge where it does not fit"
    else
        fail "$name: the framed window is off its place by $((offset_x / 2)),$((offset_y / 2)) px" \
            "(client $left,$top ${width}x$height, frame $frame_left $frame_right $frame_top $frame_bottom," \
            "work area $area_left,$area_top ${area_width}x$area_height)"
    fi
}

# Changes a property of the window until the xev writing the log reports a
# change it had not reported before: xev reports events in the order the
# server sent them, so all the window's earlier events are in the log then.
xev_has_caught_up() {
    local log=$1 seen try
    seen=$(grep -c _KVORNEL_TEST_MARK "$log")
    for try in $(seq 50); do
        xprop -id "$WINDOW" -f _KVORNEL_TEST_MARK 8s -set _KVORNEL_TEST_MARK "$try"
        (($(grep -c _KVORNEL_TEST_MARK "$log") > seen)) && return 0
        sleep 0.1
    done
    return 1
}

# Drags the right edge, the bottom edge and the bottom-right corner of the
# frame with the mouse while X reports every size the window takes.
check_border_drags() {
    local name=$1 log sizes
    read_geometry
    log=$(mktemp)
    xev -id "$WINDOW" -event structure -event property >"$log" 2>&1 &
    local watcher=$!
    if ! xev_has_caught_up "$log"; then
        kill "$watcher"
        fail "$name: xev did not start watching the window"
        return
    fi
    local right=$((left + width + frame_right - 1)) bottom=$((top + height + frame_bottom - 1))
    for point in "$right $((top + height / 2))" "$((left + width / 2)) $bottom" "$right $bottom"; do
        read -r x y <<<"$point"
        xdotool mousemove "$x" "$y"
        sleep 0.2
        xdotool mousedown 1
        for step in 5 20 40 60; do
            xdotool mousemove $((x + step)) $((y + step))
            sleep 0.1
        done
        xdotool mouseup 1
        sleep 0.3
    done
    # Whatever the server sent the window before this mark is in the log.
    if ! xev_has_caught_up "$log"; then
        kill "$watcher"
        fail "$name: xev stopped reporting the window's events"
        return
    fi
    kill "$watcher"
    wait "$watcher" 2>/dev/null
    sizes=$(grep -o 'width [0-9]*, height [0-9]*' "$log" | sed 's/width \([0-9]*\), height \([0-9]*\)/\1x\2/' |
        grep -vx "$client_size" | sort -u | tr '\n' ' ')
    rm -f "$log"
    [[ -z "$sizes" && "$(client_size_now)" == "$client_size" ]] &&
        pass "$name: dragging the border never changes the size" ||
        fail "$name: dragging the border made the window ${sizes}and left it $(client_size_now)"
}

check_maximise() {
    local name=$1 size
    wmctrl -i -r "$WINDOW" -b add,maximized_vert,maximized_horz
    for _ in $(seq 50); do
        size=$(client_size_now)
        [[ "$size" != "$client_size" ]] && break
        sleep 0.1
    done
    read_geometry
    ((width > client_width * scale && height > client_height * scale)) && pass "$name: maximised to $size" || fail "$name: maximising left $size"
    wmctrl -i -r "$WINDOW" -b remove,maximized_vert,maximized_horz
    for _ in $(seq 50); do
        size=$(client_size_now)
        [[ "$size" == "$client_size" ]] && break
        sleep 0.1
    done
    [[ "$size" == "$client_size" ]] && pass "$name: restored to $size" || fail "$name: restoring made it $size"
}

# The title bar and "Начать" on the screen, where the screen is high enough
# for both.
check_title_and_button() {
    local name=$1 button_bottom button_right
    read_geometry
    if ((top - frame_top >= area_top && left - frame_left >= area_left)); then
        pass "$name: the title bar is on the screen"
    else
        fail "$name: the frame starts at $((left - frame_left)),$((top - frame_top)), above or left of the work area"
    fi
    button_bottom=$((top + start_top + start_height))
    button_right=$((left + start_left + start_width))
    if ((button_bottom <= area_top + area_height && button_right <= area_left + area_width)); then
        pass "$name: \"Начать\" is on the screen (to $button_right,$button_bottom)"
    elif ((frame_top + start_top + start_height > area_height)); then
        echo "NOTE: $name: the screen is too low for both the title bar and \"Начать\", which starts at y $((top + start_top))"
    else
        fail "$name: \"Начать\" runs off the screen to $button_right,$button_bottom"
    fi
}

# Each case: the window manager, the screen, and how the program is scaled to
# twice the size: by Qt's setting or by the screen's resolution for X
# programs (Xft.dpi), both of which Qt follows; "-" for no scaling.
while read -r manager screen scaling; do
    name="$manager on $screen"
    case $manager in
    openbox) start_x_session "${screen}x24" openbox --sm-disable ;;
    icewm) start_x_session "${screen}x24" icewm ;;
    esac
    settings=()
    set_scale 1
    case $scaling in
    QT_SCALE_FACTOR=2)
        settings=("$scaling")
        set_scale 2
        ;;
    Xft.dpi=192)
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
        set_scale 2
        ;;
    esac
    [[ $scaling != - ]] && name="$name, $scaling"
    start_framed_program "${settings[@]}"
    check_place "$name"
    check_title_and_button "$name"
    if [[ $screen == 1024x768 ]]; then
        check_border_drags "$name"
        check_maximise "$name"
    fi
    stop_x_session
done <<'CASES'
openbox 1024x768 -
icewm 1024x768 -
openbox 320x240 -
icewm 320x240 -
openbox 200x150 -
icewm 200x150 -
openbox 1024x768 QT_SCALE_FACTOR=2
icewm 1024x768 Xft.dpi=192
openbox 640x480 Xft.dpi=192
CASES

finish_checks
