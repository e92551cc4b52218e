# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that install or package: both rewrite the build
# folder's record of the last install, so the record of the user's own install
# is kept in the work folder and put back when the test ends, with the work
# folder removed. Needs $build and $work.

manifest=$build/install_manifest.txt
restore_manifest() {
    if [[ -f "$work/install_manifest.txt" ]]; then
        cp -p "$work/install_manifest.txt" "$manifest"
    else
        rm -f "$manifest"
    fi
}
[[ -f "$manifest" ]] && cp -p "$manifest" "$work/install_manifest.txt"
trap 'restore_manifest; rm -rf "$work"' EXIT
