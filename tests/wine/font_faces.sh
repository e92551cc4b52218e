#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's texts in the faces a Windows user may have in place of the
# window's own: the tests' stand-in (DejaVu Sans Condensed), none (a default
# prefix, where Wine takes Liberation Sans), Tahoma and DejaVu Sans. In each,
# the window's texts are checked against their boxes as the window draws
# them, at every display scale Wine draws the face as it measures it, with a
# margin free at their ends; the count must show "Осталось вопросов:29" and
# every other count in full.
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

# Each face, and the display scales its labels are checked at. At 96 dpi Wine
# draws Liberation Sans and Tahoma black and white at wider advances than it
# measures them with, which GDI on Windows does not (docs/windows.md, "What
# Wine cannot show"): there Wine cannot tell a text that fits from one that
# does not, so those two are checked at the larger scales only.
faces=("DejaVu Sans Condensed:96 120 144 192" ":120 144 192" "Tahoma:120 144 192"
    "DejaVu Sans:96 120 144 192")
for face_and_scales in "${faces[@]}"; do
    face=${face_and_scales%%:*}
    use_face "$face"
    KVORNEL_TEST_DPIS=${face_and_scales#*:} \
        LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LOCPATH="$locale_dir" timeout 300 "$WINE" "$program" \
        "--test-case=every label's text fits*,the options' and the button's captions*,the painted texts*" \
        >"$said" 2>&1
    status=$?
    log=$(tr -d '\r' <"$said")
    name="${face:-no face given (Liberation Sans)} at ${face_and_scales#*:} dpi"
    if [[ $status -eq 0 ]]; then
        pass "$name: every text keeps its margin in its box, every count shown in full"
    else
        fail "$name: $(grep -v '^PASS' <<<"$log" | head -n 20 | tr '\n' '|')"
    fi
done

finish_checks
