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
