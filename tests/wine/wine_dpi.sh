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
        set_prefix_value "$place" LogPixels REG_DWORD "$dpi"
    done
    restart_wine_server
}
