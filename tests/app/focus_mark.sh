#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard's focus mark on Linux under a window manager (openbox): after
# Tab, an arrow and Shift+Tab the style's focus frame is drawn round the
# focused option or button, and nothing else on the screen changes.
set -u
program=$1
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/../support/window_shots.sh"
source "$here/../support/focus_mark.sh"
start_x_session
scratch=$(mktemp -d)
trap 'stop_x_session; rm -rf "$scratch"' EXIT
source "$here/../support/checks.sh"

start_program "$program"
# "Начать" by mouse: the walk starts with no key pressed yet.
click_at 150 180
check_focus_mark "$scratch" 200
finish_checks
