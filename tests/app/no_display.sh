#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# When the program cannot open its window it says why in one line on the
# error output, naming itself, and ends with code 1: no abort, no core dump,
# nothing on the standard output.
set -u
program=$1
name=$(basename "$program")
output_file=$(mktemp)
errors_file=$(mktemp)
trap 'rm -f "$output_file" "$errors_file"' EXIT

failures=0
# Each case: the settings the program starts with (none, or variables), and
# what its line must say.
while IFS='|' read -r setting expected; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting timeout 20 "$program" \
        >"$output_file" 2>"$errors_file"
    status=$?
    errors=$(<"$errors_file")
    problems=()
    ((status == 1)) || problems+=("exit code $status, not 1")
    [[ -s "$output_file" ]] && problems+=("standard output: $(<"$output_file")")
    (($(wc -l <"$errors_file") == 1)) || problems+=("not one line")
    [[ "$errors" == "$name "* ]] || problems+=("the line does not start with the program's name")
    [[ "$errors" == *"$expected"* ]] || problems+=("the line does not say '$expected'")
    if ((${#problems[@]})); then
        printf 'FAIL: with %s: ' "${setting:-no display}"
        printf '%s; ' "${problems[@]}"
        printf 'said: %s\n' "$errors"
        failures=$((failures + 1))
    else
        echo "PASS: with ${setting:-no display}: $errors (exit $status)"
    fi
done <<'CASES'
|needs a graphical display
DISPLAY=:99|cannot open its window: could not connect to display :99
QT_QPA_PLATFORM=nonsense|cannot open its window: Could not find the Qt platform plugin "nonsense"
QT_QPA_PLATFORM=xcb|cannot open its window: could not connect to display (QT_QPA_PLATFORM xcb, DISPLAY unset)
XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=nowhere|cannot open its window: no Wayland display answers at WAYLAND_DISPLAY nowhere (/nonexistent/nowhere: No such file or directory)
WAYLAND_DISPLAY=/nonexistent/wayland-9|cannot open its window: no Wayland display answers at WAYLAND_DISPLAY /nonexistent/wayland-9
QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=nowhere|cannot open its window: no Wayland display answers at WAYLAND_DISPLAY nowhere
CASES
exit $((failures > 0))
