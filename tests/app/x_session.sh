# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program: a private X server with a
# window manager, torn down when the test ends.

# Optional arguments: the screen's size (WIDTHxHEIGHTxDEPTH) and the window
# manager's command, or "none" for none; openbox on 1024x768 unless given.
start_x_session() {
    local screen=${1:-1024x768x24} display_file
    shift $(($# > 0))
    local manager=("$@")
    ((${#manager[@]})) || manager=(openbox --sm-disable)
    WM_PID=""
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [[ -s "$display_file" ]] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$display_file")"
    rm -f "$display_file"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap stop_x_session EXIT
    [[ "${manager[*]}" == none ]] && return
    # The window manager is up once it owns the screen and says what it
    # supports; on a loaded machine that can take many seconds. One that ends
    # before that is started once more.
    for _ in 1 2; do
        "${manager[@]}" >/dev/null 2>&1 &
        WM_PID=$!
        for _ in $(seq 300); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
                xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && return
            kill -0 "$WM_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$WM_PID" 2>/dev/null && break
    done
    echo "FAIL: the window manager (${manager[*]}) did not come up on $DISPLAY"
    exit 1
}

stop_x_session() {
    [[ -n "${PROGRAM_PID:-}" ]] && kill "$PROGRAM_PID" 2>/dev/null
    kill "${WM_PID:-}" "${XVFB_PID:-}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "${XDG_RUNTIME_DIR:-/nonexistent}"
}

# Starts the program (the command and its arguments) and waits for its
# window; sets PROGRAM_PID and WINDOW.
start_program() {
    "$@" &
    PROGRAM_PID=$!
    WINDOW=""
    for _ in $(seq 200); do
        WINDOW=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name 'Кворнел' 2>/dev/null | head -n 1)
        [[ -n "$WINDOW" ]] && break
        sleep 0.1
    done
    [[ -n "$WINDOW" ]] || { echo "FAIL: the window never appeared"; exit 1; }
    # Without a window manager nothing activates the window; the keys go to
    # the window under the pointer.
    if [[ -z "${WM_PID:-}" ]]; then
        xdotool mousemove --window "$WINDOW" 1 1
        return
    fi
    # Keys go to the active window, so wait until the window manager made it
    # so; a loaded machine can take seconds.
    activate_window && return
    echo "FAIL: the window never became active (window $WINDOW, active $(xdotool getactivewindow 2>&1), found $(xdotool search --name 'Кворнел' | tr '\n' ' '))"; exit 1
}

# Asks the window manager to activate the window until it is the active one,
# for at most twenty seconds; on a loaded machine one request may take longer
# than its own wait, and a key sent before then goes to another window.
activate_window() {
    local deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        timeout 2 xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1
        [[ "$(xdotool getactivewindow 2>/dev/null)" == "$WINDOW" ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to twenty seconds for the program to end; sets EXIT_CODE
# ("running" if it did not end).
wait_for_exit() {
    EXIT_CODE=running
    for _ in $(seq 200); do
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            wait "$PROGRAM_PID"
            EXIT_CODE=$?
            PROGRAM_PID=""
            return
        fi
        sleep 0.1
    done
}

# Waits up to five seconds until the window manager has handled every request
# sent to it before, for checks that something did not change. It handles
# them in order, so once it shows a change asked for after them, they are
# done: one desktop more, which it then takes back.
wait_for_window_manager() {
    local desktops
    desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')
    wmctrl -n $((desktops + 1))
    for _ in $(seq 50); do
        [[ $(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}') == $((desktops + 1)) ]] && break
        sleep 0.1
    done
    wmctrl -n "$desktops"
}

# Seconds between one click and the next event. XTEST events closer than
# about 3 ms can reach the program with the next one's place, plain Qt
# windows alike.
EVENT_SPACING=0.005

# Clicks at a point of the window's client area. The click is not waited for:
# the program takes its input in order, so the tests poll only for the state
# they check.
click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1 sleep "$EVENT_SPACING"
}
