#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program native on a Wayland compositor: headless weston with a
# private runtime folder, the whole test taken through the accessibility bus of
# a private session bus (wayland_run.py), the result checked in the window's
# description and on weston's screenshot.
set -u
program=$1
reference=$2
here=$(dirname "$0")

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# --debug lets any client take screenshots; the pixman renderer draws the
# output into memory, where without it nothing is drawn.
weston --backend=headless-backend.so --use-pixman --width=640 --height=480 --idle-time=0 \
    --socket=wayland-kvornel --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/wayland-kvornel" ]] && break
    sleep 0.1
done
if [[ ! -S "$XDG_RUNTIME_DIR/wayland-kvornel" ]]; then
    echo "FAIL: weston did not start:"
    cat "$work/weston.log"
    exit 1
fi
export WAYLAND_DISPLAY=wayland-kvornel

# The accessibility bus is started by the session bus on the first request.
timeout 300 dbus-run-session -- /usr/bin/python3 "$here/wayland_run.py" "$program" "$reference" "$work" \
    2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon' >&2)
status=$?
if ((status != 0)); then
    echo "weston's log:"
    tail -n 20 "$work/weston.log"
fi
exit $status
