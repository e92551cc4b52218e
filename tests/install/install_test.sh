#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program as a user would, into a prefix and as a Debian package,
# and starts the installed copy: a desktop must find the program, its entry
# and its icon, and the package must say what it needs to run.
set -u
build=$1
work=$(mktemp -d)

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The program and what a desktop and a distribution look for beside it, and
# nothing else.
app_id=org.kvornel.Kvornel
icon_sizes=(16 24 32 48 64 128 256)
drawn_icon_sizes=(16 24)
expected=$(
    echo bin/kvornel
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    for size in "${icon_sizes[@]}"; do echo "share/icons/hicolor/${size}x${size}/apps/kvornel.png"; done
    echo share/icons/hicolor/scalable/apps/kvornel.svg
    echo share/man/man1/kvornel.1.gz
    for file in changelog.gz copyright; do echo "share/doc/kvornel/$file"; done
)
expected=$(LC_ALL=C sort <<<"$expected")
# The package adds its own changelog and the lintian tags it answers for.
expected_in_package=$(
    echo "$expected"
    echo share/doc/kvornel/changelog.Debian.gz
    echo share/lintian/overrides/kvornel
)
expected_in_package=$(LC_ALL=C sort <<<"$expected_in_package")

source "$(dirname "$0")/manifest.sh"

prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install failed"
    exit 1
fi
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[[ "$installed" == "$expected" ]] && pass "installed the program and its desktop and distribution files" ||
    fail "installed files differ from what a desktop needs:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
[[ -f "$prefix/bin/kvornel" && -x "$prefix/bin/kvornel" ]] && pass "bin/kvornel is executable" ||
    fail "bin/kvornel is not an executable file"

# The desktop entry is clean and names what was installed.
entry=$prefix/share/applications/$app_id.desktop
report=$(desktop-file-validate "$entry" 2>&1)
status=$?
[[ $status -eq 0 && -z "$report" ]] && pass "desktop-file-validate has nothing to say" ||
    fail "desktop-file-validate (exit $status): $report"
entry_value() { sed -n "s/^$1=//p" "$entry"; }
# Exec and TryExec give the installed program's full path, so the menu starts
# it from a prefix whose bin/ is not on PATH yet.
command=$(entry_value Exec)
[[ "$command" == "$prefix/bin/kvornel" && -x "$command" ]] && pass "Exec=$command is the installed program" ||
    fail "Exec=$command is not the installed program $prefix/bin/kvornel"
[[ "$(entry_value TryExec)" == "$prefix/bin/kvornel" ]] && pass "TryExec is the installed program" ||
    fail "TryExec=$(entry_value TryExec) is not the installed program $prefix/bin/kvornel"
# A prefix with characters the entry's Exec must quote and escape: the entry
# stays valid and its Exec, read as the desktop entry rules say, is the program.
# (CMake itself cannot install into a path with a backslash.)
unquoted_exec() {
    local value=${1//\\\\/\\}
    if [[ "$value" == \"*\" ]]; then
        value=$(sed 's/\\\(["`$\\]\)/\1/g' <<<"${value:1:${#value}-2}")
    fi
    echo "$value"
}
for name in 'with space' 'a$b"c`d'; do
    odd_prefix=$work/$name
    if cmake --install "$build" --prefix "$odd_prefix" >"$work/install.log" 2>&1; then
        odd_entry=$odd_prefix/share/applications/$app_id.desktop
        report=$(desktop-file-validate "$odd_entry" 2>&1)
        value=$(sed -n 's/^Exec=//p' "$odd_entry")
        [[ -z "$report" && "$(unquoted_exec "$value")" == "$odd_prefix/bin/kvornel" ]] &&
            pass "in the prefix '$name' the entry is valid and runs the installed program" ||
            fail "in the prefix '$name' Exec=$value reads as '$(unquoted_exec "$value")'; validation: $report"
    else
        fail "cmake --install into '$name' failed: $(cat "$work/install.log")"
    fi
done
icon_name=$(entry_value Icon)
[[ -f "$prefix/share/icons/hicolor/32x32/apps/$icon_name.png" ]] &&
    pass "Icon=$icon_name is in the hicolor theme" || fail "Icon=$icon_name is not in the hicolor theme"

# The icons are PNG files of their folder's size with an alpha channel. The
# white around the drawing is transparent and the white inside its outline
# stays white: the same as ImageMagick's flood fill of the picture's corner.
icon_file() { echo "$prefix/share/icons/hicolor/$1x$1/apps/kvornel.png"; }
for size in "${icon_sizes[@]}"; do
    format=$(identify -format '%m %wx%h %A' "$(icon_file "$size")" 2>&1)
    [[ "$format" == "PNG ${size}x${size} "[BT]* ]] && pass "the ${size}x${size} icon is $format" ||
        fail "the ${size}x${size} icon is $format, not a PNG of its size with an alpha channel"
done
source_picture=$(dirname "$0")/../../resources/mainicon.pbm
differing=$(convert "$source_picture" -alpha set -fill none -draw 'color 0,0 floodfill' png:- |
    compare -metric AE - "$(icon_file 32)" null: 2>&1)
[[ "$differing" == 0 ]] && pass "the 32x32 icon is the picture with the white around it see-through" ||
    fail "the 32x32 icon differs in $differing pixels from the picture with the white around it see-through"
# Outside: the corners, above and below the frame, and the corner of the frame
# that the outline closes only diagonally. Inside: the corner pixel there, and
# the middle of the dial.
pixel() { convert "$(icon_file 32)" -format "%[fx:int(255*p{$1}.a)] %[fx:int(255*p{$1}.r)]" info:; }
for point in 0,0 31,0 0,31 31,31 16,1 16,30 3,3; do
    [[ "$(pixel "$point")" == "0 "* ]] && pass "the 32x32 icon is see-through at $point" ||
        fail "the 32x32 icon is opaque at $point, outside the drawing (alpha and red $(pixel "$point"))"
done
for point in 4,4 16,6; do
    [[ "$(pixel "$point")" == "255 255" ]] && pass "the 32x32 icon stays opaque white at $point, inside the outline" ||
        fail "the 32x32 icon is alpha and red $(pixel "$point") at $point, not the opaque white inside the outline"
done
# The small sizes are their own drawings, made see-through the same way; the
# 16-pixel frame fills its square, so each corner is filled on its own.
for size in "${drawn_icon_sizes[@]}"; do
    last=$((size - 1))
    differing=$(convert "$(dirname "$0")/../../resources/mainicon$size.pbm" -alpha set -fill none \
        -draw 'color 0,0 floodfill' -draw "color $last,0 floodfill" -draw "color 0,$last floodfill" \
        -draw "color $last,$last floodfill" png:- | compare -metric AE - "$(icon_file "$size")" null: 2>&1)
    [[ "$differing" == 0 ]] && pass "the ${size}x${size} icon is mainicon$size.pbm with the white around it see-through" ||
        fail "the ${size}x${size} icon differs in $differing pixels from mainicon$size.pbm with the white around it see-through"
done
# Whole multiples repeat each pixel of the small one, so they are exactly as
# sharp; other sizes average the area under each pixel, as ImageMagick's
# -scale does.
for size in "${icon_sizes[@]}"; do
    ((size == 32)) && continue
    [[ " ${drawn_icon_sizes[*]} " == *" $size "* ]] && continue
    if ((size % 32 == 0)); then
        how=sample
        differing=$(convert "$(icon_file 32)" -sample "${size}x${size}" png:- |
            compare -metric AE - "$(icon_file "$size")" null: 2>&1)
    else
        how=scale
        differing=$(convert "$(icon_file 32)" -scale "${size}x${size}" png:- |
            compare -metric AE -fuzz 1% - "$(icon_file "$size")" null: 2>&1)
    fi
    [[ "$differing" == 0 ]] && pass "the ${size}x${size} icon is the small one after -$how, pixel for pixel" ||
        fail "the ${size}x${size} icon differs from the small one after -$how in $differing pixels"
done
# The scalable icon is the same drawing: drawn at 32 and at 256 pixels it is
# the PNG icon of that size.
svg=$prefix/share/icons/hicolor/scalable/apps/kvornel.svg
for size in 32 256; do
    differing=$(rsvg-convert -w "$size" -h "$size" "$svg" | compare -metric AE - "$(icon_file "$size")" null: 2>&1)
    [[ "$differing" == 0 ]] && pass "the scalable icon drawn at $size px is the ${size}x${size} icon" ||
        fail "the scalable icon drawn at $size px differs from the ${size}x${size} icon in $differing pixels"
done

# Software centres read the AppStream metadata; it is valid and names the
# installed entry, program and icon.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1)
status=$?
[[ $status -eq 0 ]] && ! grep -qE '^[EW]:' <<<"$report" && pass "appstreamcli validate passes" ||
    fail "appstreamcli validate (exit $status): $report"
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1)
status=$?
[[ $status -eq 0 ]] && ! grep -qE '^[EW]:' <<<"$report" && pass "appstreamcli validate-tree passes on the prefix" ||
    fail "appstreamcli validate-tree (exit $status): $report"
metainfo_value() { xmllint --xpath "string($1)" "$metainfo"; }
[[ "$(metainfo_value /component/id)" == "$app_id" ]] && pass "the metadata's id is $app_id" ||
    fail "the metadata's id is '$(metainfo_value /component/id)', its file is named $app_id"
launchable=$(metainfo_value '/component/launchable[@type="desktop-id"]')
[[ "$launchable" == "$(basename "$entry")" ]] && pass "the metadata launches $launchable, the installed entry" ||
    fail "the metadata launches '$launchable', the entry is $(basename "$entry")"
binary=$(metainfo_value /component/provides/binary)
[[ "$binary" == "$(basename "$command")" ]] && pass "the metadata provides $binary, the entry's Exec" ||
    fail "the metadata provides '$binary', the entry runs '$command'"

# The manual page is found by man and formats without a warning.
page=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/kvornel.1.gz" 2>&1 >/dev/null)
status=$?
[[ $status -eq 0 && -z "$page" ]] && pass "the manual page formats cleanly" ||
    fail "man (exit $status): $page"
# Wide enough that no sentence is broken across lines.
page=$(MANWIDTH=1000 MANPATH="$prefix/share/man" man kvornel 2>&1)
for words in '^NAME$' '^ +kvornel - self-confidence questionnaire' 'takes no arguments' \
    'reads no files' '^KEYBOARD$' '^SCREEN READERS$'; do
    grep -qE "$words" <<<"$page" && pass "man kvornel shows '$words'" ||
        fail "man kvornel lacks '$words': $(head -n 5 <<<"$page")"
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
[[ "$packaged" == "$expected_in_package" ]] &&
    pass "the package holds the same files under /usr, and its changelog and lintian overrides" ||
    fail "the package's files differ:"$'\n'"$(diff <(echo "$expected_in_package") <(echo "$packaged"))"
depends=$(dpkg-deb -f "$package" Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//')
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
    grep -qx "$needed" <<<"$depends_names" && pass "Depends names $needed" ||
        fail "Depends lacks $needed: $depends"
done
# Without it a Wayland desktop runs the window through XWayland.
recommends=$(dpkg-deb -f "$package" Recommends)
tr ',|' '\n\n' <<<"$recommends" | sed 's/(.*)//; s/^ *//; s/ *$//' | grep -qx qt6-wayland &&
    pass "Recommends names qt6-wayland" || fail "Recommends lacks qt6-wayland: $recommends"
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
# The window keeps the two-colour picture; the installed icon is that picture
# where it is opaque and white where it is see-through.
window_icon=$(xprop -id "$WINDOW" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' |
    tr ',' '\n' | head -n $((2 + 32 * 32)))
installed_icon=$(
    echo 32
    echo 32
    convert "$(icon_file 32)" -background white -flatten -alpha set -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
        split($2, c, ","); printf "%.0f\n", c[4] * 16777216 + c[1] * 65536 + c[2] * 256 + c[3] }'
)
[[ -n "$window_icon" && "$window_icon" == "$installed_icon" ]] &&
    pass "the installed icon on white is the window's icon, pixel for pixel" ||
    fail "the installed icon on white differs from the window's icon ($(head -n 2 <<<"$window_icon" | tr '\n' x) in the window)"
xdotool key alt+F4
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] && pass "closed with exit code 0" || fail "closed with exit code $EXIT_CODE"

((failures == 0))
