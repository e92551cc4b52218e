#!/usr/bin/env bash
# Installs the program as a user would, into a prefix and as a Debian package,
# and starts the installed copy: a desktop must find the program, its entry
# and its icon, and the package must say what it needs to run.
set -u
build=$1
work=$(mktemp -d)

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The program, its desktop entry and its icon, and nothing else.
icon_sizes=(32 64 128)
expected=$(
    echo bin/kvornel
    echo share/applications/kvornel.desktop
    for size in "${icon_sizes[@]}"; do echo "share/icons/hicolor/${size}x${size}/apps/kvornel.png"; done
)
expected=$(LC_ALL=C sort <<<"$expected")

# Installing and packaging both rewrite the build folder's record of the last
# install; the record of the user's own install is put back at the end.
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

prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[[ "$installed" == "$expected" ]] && pass "installed the program, its entry and its icons" ||
    fail "installed files differ from what a desktop needs:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
[[ -f "$prefix/bin/kvornel" && -x "$prefix/bin/kvornel" ]] && pass "bin/kvornel is executable" ||
    fail "bin/kvornel is not an executable file"

# The desktop entry is clean and names what was installed.
entry=$prefix/share/applications/kvornel.desktop
report=$(desktop-file-validate "$entry" 2>&1)
status=$?
[[ $status -eq 0 && -z "$report" ]] && pass "desktop-file-validate has nothing to say" ||
    fail "desktop-file-validate (exit $status): $report"
entry_value() { sed -n "s/^$1=//p" "$entry"; }
command=$(entry_value Exec)
[[ -x "$prefix/bin/${command%% *}" ]] && pass "Exec=$command is the installed program" ||
    fail "Exec=$command names no installed program"
icon_name=$(entry_value Icon)
[[ -f "$prefix/share/icons/hicolor/32x32/apps/$icon_name.png" ]] &&
    pass "Icon=$icon_name is in the hicolor theme" || fail "Icon=$icon_name is not in the hicolor theme"

# The icons are PNG files of their folder's size; the larger ones repeat each
# pixel of the small one, so they are exactly as sharp.
icon_file() { echo "$prefix/share/icons/hicolor/$1x$1/apps/kvornel.png"; }
for size in "${icon_sizes[@]}"; do
    format=$(identify -format '%m %wx%h' "$(icon_file "$size")" 2>&1)
    [[ "$format" == "PNG ${size}x${size}" ]] && pass "the ${size}x${size} icon is $format" ||
        fail "the ${size}x${size} icon is $format"
    if ((size > 32)); then
        differing=$(convert "$(icon_file 32)" -sample "${size}x${size}" png:- |
            compare -metric AE - "$(icon_file "$size")" null: 2>&1)
        [[ "$differing" == 0 ]] && pass "the ${size}x${size} icon is the small one, pixel for pixel" ||
            fail "the ${size}x${size} icon differs from the small one enlarged in $differing pixels"
    fi
done

# The Debian package: the same files under /usr, and the dependencies the
# program has beyond the libraries it links.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack failed"
    exit 1
fi
package=$(find "$work/deb" -maxdepth 1 -name '*.deb')
if [[ $(wc -l <<<"$package") -ne 1 || ! -f "$package" ]]; then
    echo "FAIL: cpack made no single package: $package"
    exit 1
fi
pass "cpack built $(basename "$package"), $(stat -c %s "$package") bytes"
packaged=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
[[ "$packaged" == "$expected" ]] && pass "the package holds the same files under /usr" ||
    fail "the package's files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$packaged"))"
depends=$(dpkg-deb -f "$package" Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//')
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
    grep -qx "$needed" <<<"$depends_names" && pass "Depends names $needed" ||
        fail "Depends lacks $needed: $depends"
done
# A simulated installation resolves every dependency and changes nothing.
simulation=$(apt-get install -s "$package" 2>&1)
status=$?
if [[ $status -eq 0 ]] && grep -qE '^Inst kvornel |kvornel is already the newest version' <<<"$simulation"; then
    pass "apt-get would install it with its dependencies"
else
    fail "apt-get cannot install it (exit $status):"$'\n'"$simulation"
fi

# The installed copy starts from the prefix; its window carries the entry's
# name, class and the installed icon, and closes cleanly.
source "$(dirname "$0")/../app/x_session.sh"
start_x_session
trap 'stop_x_session; restore_manifest; rm -rf "$work"' EXIT
start_program "$prefix/bin/kvornel"
title=$(xdotool getwindowname "$WINDOW")
[[ "$title" == "$(entry_value Name)" ]] && pass "the window is titled $title, as the entry" ||
    fail "the window is titled '$title', the entry says '$(entry_value Name)'"
window_class=$(xprop -id "$WINDOW" -notype WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
[[ "$window_class" == "$(entry_value StartupWMClass)" ]] &&
    pass "the window's class $window_class matches StartupWMClass" ||
    fail "the window's class is '$window_class', StartupWMClass is '$(entry_value StartupWMClass)'"
# _NET_WM_ICON is width, height, then one ARGB value per pixel, row by row.
window_icon=$(xprop -id "$WINDOW" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' |
    tr ',' '\n' | head -n $((2 + 32 * 32)))
installed_icon=$(
    echo 32
    echo 32
    convert "$(icon_file 32)" -alpha set -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
        split($2, c, ","); printf "%.0f\n", c[4] * 16777216 + c[1] * 65536 + c[2] * 256 + c[3] }'
)
[[ -n "$window_icon" && "$window_icon" == "$installed_icon" ]] &&
    pass "the installed icon is the window's icon, pixel for pixel" ||
    fail "the installed icon differs from the window's icon ($(head -n 2 <<<"$window_icon" | tr '\n' x) in the window)"
xdotool key alt+F4
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] && pass "closed with exit code 0" || fail "closed with exit code $EXIT_CODE"

((failures == 0))
