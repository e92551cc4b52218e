# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the program at a display scale. Wine reads
# the resolution from LogPixels under HKCU\Control Panel\Desktop, or else
# under the current hardware profile's Software\Fonts; both are set, and the
# server restarted, before the next start.

set_dpi() {
    local dpi=$1 place
    for place in 'HKCU\Control Panel\Desktop' \
        'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        "$WINE" reg add "$place" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    done
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" -w
}
