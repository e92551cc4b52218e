#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without any display the program says so in one line and fails, without a core dump.
set -u
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
if [[ $status -eq 0 || $status -ge 128 ]]; then
    echo "FAIL: expected a plain failure code, got $status"; exit 1
fi
if [[ $(printf '%s\n' "$output" | wc -l) -ne 1 || "$output" != *"needs a graphical display"* ]]; then
    echo "FAIL: expected one line about the display, got: $output"; exit 1
fi
echo "PASS: $output (exit $status)"

# A display that cannot be reached, or a platform that does not exist, is
# named in one line, with a plain failure code and no core dump.
failures=0
while IFS='|' read -r setting expected; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting timeout 20 "$program" 2>&1)
    status=$?
    if [[ $status -ne 1 || $(printf '%s\n' "$output" | wc -l) -ne 1 ||
          "$output" != *"cannot open its window"* || "$output" != *"$expected"* ]]; then
        echo "FAIL: with $setting: exit $status, said: $output"
        failures=$((failures + 1))
    else
        echo "PASS: with $setting: $output (exit $status)"
    fi
done <<'CASES'
DISPLAY=:99|display :99
QT_QPA_PLATFORM=nonsense|"nonsense"
QT_QPA_PLATFORM=xcb|DISPLAY unset
CASES
exit $((failures > 0))
