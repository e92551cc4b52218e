#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources made from resources/: the script kvornel_resource_script
# writes compiles with both MinGW windres targets, every text comes back from
# the compiled resources exactly as strings.txt has it, the pictures both
# programs carry decode to the PBM drawings pixel for pixel, the icon holds
# its sizes at their depths, and faulty texts stop the build with a message
# naming the file and line, leaving nothing behind. How Windows itself draws
# the icon is test_wine_icon_images'.
#
# Usage: windows_resources_test.sh <source-dir> <work-dir> <tool> <checker> <windows-build-dir>
#   <source-dir>  the repository's top folder
#   <work-dir>    a scratch folder for the test alone; made if missing, and its
#                 out/ and cases/ folders are replaced on every run
#   <tool>        kvornel_resource_script, built for this machine
#   <checker>     kvornel_resource_check, the tests' own reader of its output
#   <windows-build-dir>  where `make windows` built x86_64/ and i686/
set -euo pipefail
export LC_ALL=C

if [[ $# -ne 5 ]]; then
    echo "usage: $0 <source-dir> <work-dir> <tool> <checker> <windows-build-dir>" >&2
    exit 2
fi
source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
tool=$3
check=$4
windows=$5
resources=$source_dir/resources
manifest=$resources/windows/kvornel.manifest
# Not the project's version, so that a version the tool made up would show.
version=4.5.6
version_numbers='4, 5, 6, 0'
step_limit=60
# The icon's images as icotool lists them: size and bits a pixel, in order;
# the 256-pixel one is PNG. The drawings have 4 bits: a 1-bit image whose
# palette is black, then white (icotool's order) becomes a monochrome icon,
# which Wine hands the window manager as no icon at all.
icon_images='32x32x4 16x16x4 20x20x4 24x24x4 48x48x32 64x64x32 256x256x32'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command quietly; on failure shows what it printed and stops.
quietly() {
    if ! timeout "$step_limit" "$@" >"$work/step.log" 2>&1; then
        cat "$work/step.log" >&2
        fail "$*"
    fi
}

# As quietly, and a command that prints anything at all fails too.
silently() {
    quietly "$@"
    if [[ -s $work/step.log ]]; then
        cat "$work/step.log" >&2
        fail "$1 printed warnings"
    fi
}

rm -rf "$work/out" "$work/cases"

# The string table windres should make of a strings.txt: "id<TAB>UTF-16LE hex"
# a line, by iconv rather than by anything the tool does.
expected_strings() {
    local line id text
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%$'\r'} # a line may end in CR LF
        [[ -z $line || $line == '#'* ]] && continue
        id=${line%%$'\t'*}
        text=${line#*$'\t'}
        printf '%s\t%s\n' "$id" \
            "$(printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')"
    done <"$1" | sort
}

utf16_hex() {
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n'
}

# Writes the resources of <resources-dir> into <out-dir> with <manifest>,
# compiles them with both windres targets and leaves the compiled resources as
# <out-dir>/kvornel.res.
generate_and_compile() {
    local from=$1 out=$2 manifest_file=$3 target
    silently "$tool" "$from" "$out" "$version" "$manifest_file"
    # The pictures the script names, as the build wrote them.
    cp "$windows"/x86_64/resources/{assured.bmp,diffident.bmp,mainicon.ico} "$out/"
    # An escape followed by a hex digit could be read as one longer escape.
    if grep -nE '\\x[0-9a-fA-F]{4}[0-9a-fA-F]' "$out/kvornel.rc"; then
        fail "an escape in kvornel.rc runs into a hex digit"
    fi
    for target in x86_64 i686; do
        silently "$target-w64-mingw32-windres" -O coff -i "$out/kvornel.rc" -o "$out/$target.o"
        silently "$target-w64-mingw32-windres" -i "$out/$target.o" -O res -o "$out/$target.res"
    done
    cmp "$out/x86_64.res" "$out/i686.res" || fail "the two windres targets compiled different resources"
    cp "$out/x86_64.res" "$out/kvornel.res"
}

compare_strings() {
    local strings=$1 res=$2
    expected_strings "$strings" >"$work/strings.expected"
    "$check" strings "$res" | sort >"$work/strings.actual"
    if ! diff "$work/strings.expected" "$work/strings.actual"; then
        fail "texts from $strings do not come back from the compiled string table as written"
    fi
    echo "ok: $(wc -l <"$work/strings.expected") texts come back exactly"
}

echo "== the real resources"
out=$work/out
generate_and_compile "$resources" "$out" "$manifest"
res=$out/kvornel.res
compare_strings "$resources/strings.txt" "$res"

echo "== the pictures both programs carry"
# A drawing as plain PBM rows, read by netpbm, which wrote none of them.
plain() { pnmtoplainpnm "$@" | tail -n +3 | tr -d ' \n'; }
# A bitmap against its drawing, pixel for pixel.
same_bitmap() { [[ $(bmptopnm "$1" 2>/dev/null | plain) == $(plain "$2") ]]; }
# An icon image against a drawing enlarged a whole number of times (pamenlarge
# repeats each pixel): what shows over white is black where the drawing is.
same_icon_image() {
    [[ $(pngtopam -mix -background=white "$1" | ppmtopgm | pamthreshold -simple | plain) == \
        $(pamenlarge "$3" "$2" | plain) ]]
}
# A drawing with one pixel changed must not pass: the check tells them apart.
sed '4s/^0 1/0 0/' "$resources/mainicon16.pbm" >"$work/changed16.pbm"
cmp -s "$work/changed16.pbm" "$resources/mainicon16.pbm" && fail "changing a pixel of mainicon16.pbm changed nothing"
for arch in x86_64 i686; do
    program=$windows/$arch/kvornel.exe
    [[ -f $program ]] || fail "no $program (make windows builds it)"
    pictures=$work/out/$arch
    mkdir -p "$pictures"
    for name in assured diffident; do
        quietly wrestool -x --type=2 --name="${name^^}" --output="$pictures/$name.bmp" "$program"
        same_bitmap "$pictures/$name.bmp" "$resources/$name.pbm" ||
            fail "$arch: the bitmap ${name^^} is not $name.pbm pixel for pixel"
    done
    quietly wrestool -x --type=14 --name=MAINICON --output="$pictures/mainicon.ico" "$program"
    listed=$(icotool -l "$pictures/mainicon.ico" 2>/dev/null |
        sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' | tr '\n' ' ')
    [[ $listed == "$icon_images " ]] || fail "$arch: the icon holds ${listed:-nothing}, not $icon_images"
    mkdir -p "$pictures/icon"
    quietly icotool -x -o "$pictures/icon" "$pictures/mainicon.ico"
    # size:drawing:enlargement; the 48-pixel image, enlarged 1.5 times, is
    # drawn by Windows itself in test_wine_icon_images.
    for size_drawing_factor in 32:mainicon:1 16:mainicon16:1 20:mainicon20:1 24:mainicon24:1 \
        64:mainicon:2 256:mainicon:8; do
        IFS=: read -r size drawing factor <<<"$size_drawing_factor"
        image=$(echo "$pictures"/icon/mainicon_*_${size}x${size}x*.png)
        same_icon_image "$image" "$resources/$drawing.pbm" "$factor" ||
            fail "$arch: the icon's ${size}-pixel image is not $drawing.pbm pixel for pixel"
    done
    image=$(echo "$pictures"/icon/mainicon_*_16x16x*.png)
    same_icon_image "$image" "$work/changed16.pbm" 1 &&
        fail "$arch: the 16-pixel image passes as a drawing with one pixel changed"
    echo "ok: $arch: ASSURED and DIFFIDENT are their drawings; the icon holds ${icon_images// /, }," \
        "its images at 16, 20, 24, 32, 64 and 256 pixels as drawn"
done

"$check" list "$res" >"$work/resources.list"
for wanted in '2 ASSURED' '2 DIFFIDENT' '14 MAINICON' '16 1' '24 1'; do
    grep -q "^$wanted " "$work/resources.list" || fail "no resource $wanted (type name)"
done
icon_count=$(wc -w <<<"$icon_images")
[[ $(grep -c '^3 ' "$work/resources.list") -eq $icon_count ]] ||
    fail "the compiled icon does not hold all $icon_count images of mainicon.ico"
"$check" data "$res" 2 ASSURED | cmp - <(tail -c +15 "$out/assured.bmp") ||
    fail "ASSURED is not assured.bmp"
"$check" data "$res" 2 DIFFIDENT | cmp - <(tail -c +15 "$out/diffident.bmp") ||
    fail "DIFFIDENT is not diffident.bmp"
"$check" data "$res" 24 1 | cmp - "$manifest" || fail "the manifest resource is not kvornel.manifest"
echo "ok: bitmaps, icon images and the manifest are in the compiled resources"

decompiled=$(timeout "$step_limit" x86_64-w64-mingw32-windres -i "$out/x86_64.o" -O rc)
for wanted in "FILEVERSION $version_numbers" "PRODUCTVERSION $version_numbers" \
    'FILEOS 0x40004' 'FILETYPE 0x1' 'BLOCK "041904B0"' 'VALUE "Translation", 0x419, 1200'; do
    grep -qF "$wanted" <<<"$decompiled" || fail "the version block lacks: $wanted"
done
version_data=$("$check" data "$res" 16 1 | od -An -tx1 -v | tr -d ' \n')
for value in 'Кворнел' 'Тест определения степени уверенности в себе' 'Kvornel maintainers' \
    'kvornel' 'kvornel.exe' "$version.0" "$version"; do
    [[ $version_data == *"$(utf16_hex "$value")"* ]] || fail "the version block lacks \"$value\""
done
echo "ok: version $version, Russian and Unicode, with its texts"

echo "== texts that are hard to write into a resource script"
# One a line. A hex digit right after a Cyrillic letter, quotes, backslashes
# (one before what looks like an escape), characters past the basic plane,
# blanks at both ends, what looks like comments and trigraphs to the
# preprocessor windres runs.
# shellcheck disable=SC1003 # a backslash ending a text is meant
hard_texts=(
    'А1 Б2 Вa Гf ДA ЕF'
    'ё0123456789abcdefABCDEF'
    'Он сказал "да" и ""ушёл""'
    'C:\папка\x0410 и \\ в конце\'
    '😀1 и 🙂'
    '«нет» — №5'
    '   по краям   '
    '/* не комментарий */ // и это'
    '??= ??/ ??( ??? %s %d'
)
hard=$work/cases/hard
mkdir -p "$hard"
cp -r "$resources/." "$hard/resources"
identifier=10200
for text in "${hard_texts[@]}"; do
    printf '%s\t%s\n' "$identifier" "$text" >>"$hard/resources/strings.txt"
    identifier=$((identifier + 1))
done
printf '%s\t%s\r\n' "$identifier" 'строка из Windows, CR LF в конце' >>"$hard/resources/strings.txt"
# The manifest is named by its full path, which may hold anything a folder
# name can.
hard_manifest="$hard/Папка с \"кавычкой\" и \\/kvornel.manifest"
mkdir -p "$(dirname "$hard_manifest")"
cp "$manifest" "$hard_manifest"
generate_and_compile "$hard/resources" "$hard/out" "$hard_manifest"
compare_strings "$hard/resources/strings.txt" "$hard/out/kvornel.res"
"$check" data "$hard/out/kvornel.res" 24 1 | cmp - "$manifest" ||
    fail "the manifest in a folder named $(dirname "$hard_manifest") was not found"
echo "ok: the manifest found in $(dirname "$hard_manifest")"

echo "== faulty texts"
# name | data file | its new content (printf %b) | what the message must say
faulty_files=(
    "an identifier that is no number|strings.txt|# note\n10x01\ttext\n|strings.txt:2: the identifier \"10x01\" is not a number"
    "a TAB inside a text|strings.txt|10100\tone\ttwo\n|strings.txt:1: the text has a TAB inside"
    "no TAB after the identifier|strings.txt|10100 text\n|strings.txt:1: no TAB"
    "an identifier given twice|strings.txt|10100\ta\n10100\tb\n|strings.txt:2: the identifier 10100 is given twice"
    "no strings.txt|strings.txt||strings.txt: cannot be opened"
    "a text that is not UTF-8|strings.txt|10100\t\xd0\n|strings.txt:1: the text is not valid UTF-8"
)
case_number=0
for row in "${faulty_files[@]}"; do
    IFS='|' read -r name file content message <<<"$row"
    case_number=$((case_number + 1))
    dir=$work/cases/$case_number
    mkdir -p "$dir/out"
    cp -r "$resources/." "$dir/resources"
    if [[ -z $content ]]; then
        rm "$dir/resources/$file"
    else
        printf '%b' "$content" >"$dir/resources/$file"
    fi
    status=0
    timeout "$step_limit" "$tool" "$dir/resources" "$dir/out" "$version" "$manifest" \
        >/dev/null 2>"$dir/stderr" || status=$?
    [[ $status -eq 1 ]] || fail "$name: exit code $status, expected 1"
    grep -qF "$message" "$dir/stderr" || fail "$name: expected \"$message\", got: $(cat "$dir/stderr")"
    [[ -z $(ls -A "$dir/out") ]] || fail "$name: files were written: $(ls "$dir/out")"
    echo "ok: $name: $(cat "$dir/stderr")"
done

echo "== wrong command lines"
# name | arguments after the tool, separated by ';' | exit code | what the message must say
wrong_calls=(
    "no arguments||2|usage:"
    "a two-part version|$resources;$work/cases/usage;1.2;$manifest|2|the version \"1.2\""
    "a four-part version|$resources;$work/cases/usage;1.2.3.4;$manifest|2|the version \"1.2.3.4\""
    "a version part too large|$resources;$work/cases/usage;1.65536.0;$manifest|2|the version"
    "a missing manifest|$resources;$work/cases/usage;1.2.3;$work/none.manifest|1|none.manifest: no such file"
)
for row in "${wrong_calls[@]}"; do
    IFS='|' read -r name arguments expected_status message <<<"$row"
    IFS=';' read -r -a argv <<<"$arguments"
    status=0
    timeout "$step_limit" "$tool" "${argv[@]}" >/dev/null 2>"$work/stderr" || status=$?
    [[ $status -eq $expected_status ]] || fail "$name: exit code $status, expected $expected_status"
    grep -qF "$message" "$work/stderr" || fail "$name: expected \"$message\", got: $(cat "$work/stderr")"
    [[ ! -e $work/cases/usage ]] || fail "$name: the output folder was made"
    echo "ok: $name"
done

echo "PASS"
