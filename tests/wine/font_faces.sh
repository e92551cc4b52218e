#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's texts in the faces a Windows user may have in place of the
# window's own: the tests' stand-in (DejaVu Sans Condensed), none (a default
# prefix, where Wine takes Liberation Sans), Tahoma and DejaVu Sans. In each,
# the window's texts are checked against their boxes as the window draws
# them, at every display scale, with a margin free at their ends; the count
# must show "Осталось вопросов:29" and every other count in full.
#
# Usage: font_faces.sh <new-wine-prefix> <test_windows_window.exe> <locale-dir>
set -u
prefix=$1
program=$2
locale_dir=$3
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
make_wine_prefix "$prefix"
source "$here/../support/checks.sh"
use_wine_prefix "$prefix"
start_x_session
said=$(mktemp)
trap 'stop_x_session; rm -f "$said"' EXIT

replacements='HKCU\Software\Wine\Fonts\Replacements'
# The face Wine takes for the window's, or none for Wine's own choice.
use_face() {
    if [[ -n "$1" ]]; then
        set_prefix_value "$replacements" 'Microsoft Sans Serif' REG_SZ "$1"
    else
        remove_prefix_value "$replacements" 'Microsoft Sans Serif'
    fi
    restart_wine_server
}

for face in "DejaVu Sans Condensed" "" "Tahoma" "DejaVu Sans"; do
    use_face "$face"
    LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LOCPATH="$locale_dir" timeout 300 "$WINE" "$program" \
        "--test-case=every label's text fits*,the options' and the button's captions*,the painted texts*" \
        >"$said" 2>&1
    status=$?
    log=$(tr -d '\r' <"$said")
    name=${face:-no face given (Liberation Sans)}
    if [[ $status -eq 0 ]]; then
        pass "$name: every text keeps its margin in its box, every count shown in full"
    else
        fail "$name: $(grep -v '^PASS' <<<"$log" | head -n 20 | tr '\n' '|')"
    fi
done

finish_checks
