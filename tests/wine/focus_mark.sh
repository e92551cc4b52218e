#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard's focus rectangle under Wine: after Tab, an arrow and
# Shift+Tab it is drawn round the focused option or button, and nothing else
# on the screen changes.
# Usage: focus_mark.sh <wine-prefix> <kvornel.exe>
set -u
prefix=$1
program=$2
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
source "$here/../support/window_shots.sh"
source "$here/../support/focus_mark.sh"
start_wine_session "$prefix"
source "$here/../support/checks.sh"

start_program "$WINE" "$program"
# "Начать" by mouse: the walk starts with no key pressed yet.
click_at 150 180
check_focus_mark "$scratch" 200
finish_checks
