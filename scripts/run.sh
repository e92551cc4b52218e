#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program, or says how to when there is no display to show it on.
set -euo pipefail
program=$1
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No graphical display here (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "Run it on a desktop, or over ssh -X. (xvfb-run -a $program only checks that it starts: nobody sees that window.)" >&2
    exit 1
fi
exec "$program"
