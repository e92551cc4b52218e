#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's texts under the desktop's three font smoothing settings: off,
# greyscale and ClearType, each set in the prefix (HKCU\Control Panel\Desktop)
# and the server restarted before the run, as a user's sign-in would.
#
# Usage: text_look.sh <new-wine-prefix> <text_look.exe>
set -u
prefix=$1
program=$2
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
make_wine_prefix "$prefix"
use_wine_prefix "$prefix"

desktop='HKCU\Control Panel\Desktop'
status=0
# Wine takes a face's smoothing from fontconfig before the prefix's setting:
# with smoothing off, fontconfig is told so too, as the desktop's one switch
# would on Windows.
# Each row: the setting's name, FontSmoothing, FontSmoothingType, what the test expects.
for row in off:0:1:off greyscale:2:1:on cleartype:2:2:on; do
    IFS=: read -r name smoothing type expect <<<"$row"
    set_prefix_value "$desktop" FontSmoothing REG_SZ "$smoothing"
    set_prefix_value "$desktop" FontSmoothingType REG_DWORD "$type"
    restart_wine_server
    echo "== font smoothing $name"
    start_x_session
    config=/etc/fonts/fonts.conf
    [[ $expect == off ]] && config=$(realpath "$here/no_smoothing.conf")
    FONTCONFIG_FILE=$config KVORNEL_EXPECT_SMOOTHING=$expect timeout 120 "$WINE" "$program" ||
        status=1
    stop_x_session
done
exit $status
