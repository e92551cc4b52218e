#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Windows build as its users get it and tries both packages under
# Wine: the installer installs silently, the program starts from its Start-menu
# shortcut and closes cleanly, the uninstaller closes the program left
# running and takes away all the installer put there, and the portable archive holds the same program, each with the
# licence. Programs and Features gets the entry a Windows user expects, the
# installer carries its version information, and the script makensis built it
# from speaks Russian where its pages do. The 32-bit installer cannot run
# here: it is packed and read, and must keep apart from the 64-bit one.
# Usage: installer_test.sh <x86_64 Windows build folder> [<i686 Windows build folder>]
#        (kvornel.exe built in each)
set -euo pipefail
build=$(cd "$1" && pwd)
build32=${2:-}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# The 64-bit loader and its server: this machine cannot run 32-bit programs.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d)

source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/icon_rows.sh"
# A step the rest cannot do without.
fatal() {
    fail "$*"
    finish_checks
}
# Polls a command for up to $1 seconds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# Packing rewrites the build folder's record of the last install; the user's
# own record is put back at the end.
manifest=$build/install_manifest.txt
[[ -f "$manifest" ]] && cp -p "$manifest" "$work/install_manifest.txt"
cleanup() {
    if [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]]; then
        timeout 30 "$wineserver" -k 2>/dev/null || true
    fi
    [[ -n "${XVFB_PID:-}" ]] && { stop_x_session || true; }
    if [[ -f "$work/install_manifest.txt" ]]; then
        cp -p "$work/install_manifest.txt" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The packages come from what the build made, so they hold the tested binary.
[[ -f "$build/kvornel.exe" && -f "$build/CPackConfig.cmake" ]] ||
    fatal "$build holds no built kvornel.exe and CPackConfig.cmake"
if ! cpack -G 'NSIS;ZIP' --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fatal "cpack failed"
fi
installer=$(find "$work/packages" -maxdepth 1 -name 'kvornel-*-win64.exe')
archive=$(find "$work/packages" -maxdepth 1 -name 'kvornel-*-win64.zip')
[[ -f "$installer" && -f "$archive" ]] ||
    fatal "cpack made no kvornel-<version>-win64.exe and .zip: $(ls "$work/packages")"
name=$(basename "$installer" .exe)
version=${name#kvornel-}
version=${version%-win64}
pass "cpack made $name.exe ($(stat -c %s "$installer") bytes) and $name.zip ($(stat -c %s "$archive") bytes)"
# Where 32-bit programs cannot run, a 32-bit installer stub would not start.
# The PE header, found at the offset stored at 0x3c, names the machine.
pe_offset=$(od -An -tu4 -j 60 -N 4 "$installer" | tr -d ' ')
machine=$(od -An -tx2 -j $((pe_offset + 4)) -N 2 "$installer" | tr -d ' ')
[[ "$machine" == 8664 ]] && pass "the installer is an x86-64 program" ||
    fail "the installer's machine type is 0x$machine, not 0x8664 (x86-64)"

# The licence as Windows users get it: the GPL with Windows line ends.
sed 's/$/\r/' "$source_dir/LICENSE" >"$work/LICENSE.txt"
head -n 2 "$work/LICENSE.txt" | grep -q 'GNU GENERAL PUBLIC LICENSE' || fatal "LICENSE is not the GNU GPL"
is_licence() { cmp -s "$1" "$work/LICENSE.txt"; }

# The portable archive: the program and its licence in a folder named as the
# archive.
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$archive") || fail "cmake -E tar cannot unpack the zip"
listing=$(cd "$work/unpacked" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
if [[ "$listing" == "$name/LICENSE.txt $name/kvornel.exe " ]]; then
    pass "the zip holds ${listing% } and nothing else"
else
    fail "the zip holds: ${listing:-nothing}"
fi
if cmp -s "$work/unpacked/$name/kvornel.exe" "$build/kvornel.exe"; then
    pass "the zip's kvornel.exe is the built one"
else
    fail "the zip's kvornel.exe differs from the built one"
fi
is_licence "$work/unpacked/$name/LICENSE.txt" && pass "the zip's LICENSE.txt is the GPL with Windows line ends" ||
    fail "the zip's LICENSE.txt is not LICENSE with Windows line ends"

# What makensis built the installer from: the licence page shows the licence,
# and what the pages say is in Russian on a Russian Windows.
script=$work/packages/_CPack_Packages/win64/NSIS/project.nsi
check_script() {
    local script=$1 what=$2
    local licence_page
    licence_page=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"$/\1/p' "$script")
    [[ -n "$licence_page" ]] && is_licence "$licence_page" &&
        pass "$what: the licence page shows the GPL" ||
        fail "$what: the licence page shows '${licence_page:-no file}', not the GPL"
    # name | what the script must hold (a grep pattern)
    local rows=(
        "the already-installed question in Russian|^ *LangString AlreadyInstalled \${LANG_RUSSIAN} \\\\\$"
        "the already-installed question asked in the page's language|MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION \$(AlreadyInstalled)"
        "the Russian uninstall shortcut|CreateShortCut \"\$SMPROGRAMS\\\\\$STARTMENU_FOLDER\\\\Удалить Кворнел.lnk\""
        "the Russian uninstall shortcut removed again|Delete \"\$SMPROGRAMS\\\\\$MUI_TEMP\\\\Удалить Кворнел.lnk\""
        "the branding line names the program|^ *BrandingText \"Кворнел $version\"\$"
    )
    local row label pattern
    for row in "${rows[@]}"; do
        label=${row%%|*}
        pattern=${row#*|}
        grep -q -- "$pattern" "$script" && pass "$what: $label" || fail "$what: no $label ($pattern)"
    done
    # The first language is the one of any Windows whose language is not offered.
    local languages
    languages=$(sed -n 's/^ *!insertmacro MUI_LANGUAGE "\([A-Za-z]*\)".*/\1/p' "$script" | tr '\n' ' ')
    [[ "$languages" == "Russian English " ]] &&
        pass "$what: Russian pages, English ones on an English Windows" ||
        fail "$what: the pages' languages are ${languages:-none}, not Russian, then English"
    grep -q 'Программа Кворнел[^"]* уже установлена' "$script" &&
        pass "$what: the question says the program is already installed, in Russian" ||
        fail "$what: the Russian question is not 'Программа Кворнел… уже установлена'"
    ! grep -q 'Uninstall\.lnk\|Nullsoft' "$script" && pass "$what: no English Uninstall.lnk and no Nullsoft branding" ||
        fail "$what: still $(grep -o 'Uninstall\.lnk\|Nullsoft' "$script" | head -n 1)"
}
check_script "$script" "the 64-bit installer"

# The installer's own version resource, as Explorer's Properties show it,
# read back from the .exe by windres; wide strings come as \xNNNN and octal.
version_resource() {
    timeout 60 "$1" -i "$2" -J coff -O rc 2>/dev/null | sed -n '/VERSIONINFO/,/^END/p' |
        perl -CS -pe 's/\\x([0-9a-fA-F]{4})/chr(hex $1)/ge; s/\\([0-7]{3})/chr(oct $1)/ge'
}
check_version_resource() {
    local resource=$1 what=$2 display_name=$3
    # name | the line the resource must hold
    local rows=(
        "file version|^ FILEVERSION ${version//./, }, 0, 0\$"
        "product version|^ PRODUCTVERSION ${version//./, }, 0, 0\$"
        "a Russian block|BLOCK \"041904e3\""
        "an English block|BLOCK \"040904e4\""
        "the Russian description|VALUE \"FileDescription\", L\"Установка программы $display_name\""
        "the product's name|VALUE \"ProductName\", L\"Кворнел\""
        "the publisher|VALUE \"CompanyName\", \"Kvornel maintainers\""
        "the copyright and licence|VALUE \"LegalCopyright\", L\"© 2026 Kvornel maintainers; GPL-3.0-or-later\""
        "the product version|VALUE \"ProductVersion\", \"$version\""
    )
    local row
    for row in "${rows[@]}"; do
        grep -q -- "${row#*|}" <<<"$resource" && pass "$what's version resource: ${row%%|*}" ||
            fail "$what's version resource has no ${row%%|*} (${row#*|})"
    done
}
resource=$(version_resource x86_64-w64-mingw32-windres "$installer")
check_version_resource "$resource" "the 64-bit installer" "Кворнел"
grep -q "VALUE \"OriginalFilename\", \"$name.exe\"" <<<"$resource" &&
    pass "the installer's version resource names $name.exe" ||
    fail "the installer's version resource does not name $name.exe"

# The 32-bit installer: its own uninstall entry, registry key and Start-menu
# folder, so that installing it beside the 64-bit one overwrites nothing.
uninstall_key_name() { sed -n 's/^!define UNINSTALL_KEY "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\(.*\)"$/\1/p' "$1"; }
key64=$(uninstall_key_name "$script")
[[ "$key64" == Kvornel ]] && pass "the 64-bit installer writes the uninstall entry Kvornel" ||
    fail "the 64-bit installer writes the uninstall entry '$key64'"
if [[ -n "$build32" && ! -f "$build32/CPackConfig.cmake" ]]; then
    fail "$build32 holds no 32-bit build to pack (make windows builds it)"
elif [[ -n "$build32" ]]; then
    if cpack -G NSIS --config "$build32/CPackConfig.cmake" -B "$work/packages32" >"$work/cpack32.log" 2>&1; then
        installer32=$(find "$work/packages32" -maxdepth 1 -name 'kvornel-*-win32.exe')
        script32=$work/packages32/_CPack_Packages/win32/NSIS/project.nsi
        check_script "$script32" "the 32-bit installer"
        check_version_resource "$(version_resource i686-w64-mingw32-windres "$installer32")" "the 32-bit installer" \
            "Кворнел (32-разрядная версия)"
        pe_offset=$(od -An -tu4 -j 60 -N 4 "$installer32" | tr -d ' ')
        machine=$(od -An -tx2 -j $((pe_offset + 4)) -N 2 "$installer32" | tr -d ' ')
        [[ "$machine" == 014c ]] && pass "the 32-bit installer is an x86 program" ||
            fail "the 32-bit installer's machine type is 0x$machine, not 0x14c (x86)"
        key32=$(uninstall_key_name "$script32")
        [[ -n "$key32" && "$key32" != "$key64" ]] &&
            pass "the 32-bit installer writes its own uninstall entry, $key32" ||
            fail "the 32-bit installer writes the uninstall entry '$key32', the 64-bit one '$key64'"
        # name | the 64-bit script's line | the 32-bit script's line
        rows=(
            "registry key|^!define PROGRAM_KEY \"Software\\\\Kvornel maintainers\\\\Kvornel\"\$|^!define PROGRAM_KEY \"Software\\\\Kvornel maintainers\\\\Kvornel (32-bit)\"\$"
            "name in Programs and Features|^ *Push \"Кворнел\"\$|^ *Push \"Кворнел (32-разрядная версия)\"\$"
            "Start-menu folder, named as the installer|^ *Name \"Кворнел\"\$|^ *Name \"Кворнел (32-разрядная версия)\"\$"
            "Program Files folder|^ *InstallDir \"\$PROGRAMFILES64\\\\Kvornel\"|^ *InstallDir \"\$PROGRAMFILES\\\\Kvornel\""
            "architecture|^ *Target amd64-unicode|^ *Target x86-unicode"
        )
        # The Start-menu page offers the installer's name unless told otherwise.
        ! grep -q MUI_STARTMENUPAGE_DEFAULTFOLDER "$script" "$script32" ||
            fail "an installer names its Start-menu folder otherwise than by its own name"
        for row in "${rows[@]}"; do
            IFS='|' read -r label line64 line32 <<<"$row"
            grep -q -- "$line64" "$script" && grep -q -- "$line32" "$script32" &&
                pass "the 32-bit installer has its own $label" ||
                fail "the two installers' $label: not ($line64) and ($line32)"
        done
    else
        cat "$work/cpack32.log"
        fail "cpack failed on the 32-bit build"
    fi
fi

# Wine's desktop process connects to the display it starts with, so the X
# server comes first.
source "$(dirname "$0")/../app/x_session.sh"
start_x_session
trap cleanup EXIT

# A fresh private Windows. Wine would otherwise add the Start-menu entries to
# the user's desktop menus and offer to download Mono and Gecko.
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree=d;mshtml=d'
export XDG_DATA_HOME=$work/xdg-data XDG_CONFIG_HOME=$work/xdg-config
timeout 120 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 ||
    { cat "$work/wineboot.log"; fatal "wineboot -i failed"; }
drive_c=$WINEPREFIX/drive_c
[[ -d "$drive_c/windows/system32" ]] || fatal "wineboot made no Windows folder"


# One image of an X window's _NET_WM_ICON (width, height, then ARGB for each
# pixel) as rows of # (black), o (white), . (see-through) and ? (else).
icon_pixels() {
    awk -v size="$1" -F ', ' '{
        sub(/^[^=]*= /, "")
        n = split($0, v, ", ")
        for (i = 1; i + 1 <= n; i += 2 + v[i] * v[i + 1]) {
            if (v[i] != size || v[i + 1] != size)
                continue
            for (p = 0; p < size * size; ++p) {
                value = v[i + 2 + p]
                alpha = int(value / 16777216)
                rgb = value % 16777216
                printf "%s", alpha == 0 ? "." : rgb == 0 ? "#" : rgb == 16777215 ? "o" : "?"
                if (p % size == size - 1)
                    printf "\n"
            }
            exit
        }
    }'
}

# The registry as Windows keeps it: reg export writes UTF-16, whatever the
# console's code page, so the Russian names come through.
registry_values() {
    local file=$work/export.reg
    rm -f "$file"
    timeout 60 "$wine" reg export "$1" "Z:$file" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
}
# A string value of an export, its backslash escapes undone.
registry_value() { sed -n "s/^\"$2\"=\"\\(.*\\)\"\$/\\1/p" <<<"$1" | sed 's/\\\(.\)/\1/g'; }
registry_has_key() { timeout 60 "$wine" reg query "$1" >/dev/null 2>&1; }

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvornel'
vendor_key='HKLM\Software\Kvornel maintainers'
program_folder=$drive_c/Program\ Files/Kvornel
menu_folder=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Кворнел
shortcut=$menu_folder/Кворнел.lnk
uninstall_shortcut=$menu_folder/Удалить\ Кворнел.lnk

# Silent install. The installer waits for its own work, so wine returns when
# it is done.
status=0
timeout 120 "$wine" "$installer" /S >"$work/install.log" 2>&1 || status=$?
[[ $status -eq 0 ]] && pass "the installer ran silently, exit code 0" ||
    fail "the installer's exit code is $status: $(cat "$work/install.log")"
installed=$(cd "$program_folder" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ' || true)
[[ "$installed" == "LICENSE.txt Uninstall.exe kvornel.exe " ]] &&
    pass "Program Files\\Kvornel holds kvornel.exe, its LICENSE.txt and Uninstall.exe" ||
    fail "Program Files\\Kvornel holds: ${installed:-nothing}"
cmp -s "$program_folder/kvornel.exe" "$build/kvornel.exe" &&
    pass "the installed kvornel.exe is the built one" || fail "the installed kvornel.exe is not the built one"
is_licence "$program_folder/LICENSE.txt" && pass "the installed LICENSE.txt is the GPL with Windows line ends" ||
    fail "the installed LICENSE.txt is not LICENSE with Windows line ends"
[[ -f "$shortcut" ]] && pass "the Start menu has Кворнел\\Кворнел.lnk" ||
    fail "no Start-menu shortcut; the Start menu holds: $(find "$drive_c/ProgramData/Microsoft/Windows/Start Menu" | tr '\n' ' ')"
[[ -f "$uninstall_shortcut" ]] && pass "the Start menu has Кворнел\\Удалить Кворнел.lnk" ||
    fail "no Russian uninstall shortcut; the Start menu folder holds: $(ls "$menu_folder" 2>/dev/null | tr '\n' ' ')"

values=$(registry_values "$uninstall_key" || true)
if [[ -z "$values" ]]; then
    fail "no uninstall entry $uninstall_key"
else
    check_value() {
        local value
        value=$(registry_value "$values" "$1")
        [[ "$value" == "$2" ]] && pass "Programs and Features: $1 is $value" ||
            fail "Programs and Features: $1 is '$value', not '$2'"
    }
    check_value DisplayName 'Кворнел'
    check_value Publisher 'Kvornel maintainers'
    check_value DisplayVersion "$version"
    check_value DisplayIcon 'C:\Program Files\Kvornel\kvornel.exe'
    check_value InstallLocation 'C:\Program Files\Kvornel'
    check_value UninstallString '"C:\Program Files\Kvornel\Uninstall.exe"'
    # The size in kilobytes of what the folder holds, as Explorer counts it.
    bytes=$(find "$program_folder" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
    size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$values")
    [[ -n "$size" ]] && ((16#$size == bytes / 1024)) &&
        pass "Programs and Features: EstimatedSize is $((16#$size)) KB, what the folder holds" ||
        fail "Programs and Features: EstimatedSize is '${size:+$((16#$size))}' KB, the folder holds $((bytes / 1024)) KB"
fi
registry_has_key "$vendor_key" && pass "the installer keeps its folder under $vendor_key" ||
    fail "no $vendor_key"

# Installing again over the installed copy asks whether to remove it first;
# silently the answer is yes, and one whole copy is left.
status=0
timeout 120 "$wine" "$installer" /S >"$work/reinstall.log" 2>&1 || status=$?
timeout 60 "$wineserver" -w || true
installed=$(cd "$program_folder" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ' || true)
if [[ $status -eq 0 && "$installed" == "LICENSE.txt Uninstall.exe kvornel.exe " && -f "$shortcut" &&
    -f "$uninstall_shortcut" ]] && registry_has_key "$uninstall_key"; then
    pass "installing over the installed copy leaves one whole copy"
else
    fail "installing over the installed copy (exit code $status) left: ${installed:-nothing}, shortcuts: $(ls "$menu_folder" 2>/dev/null | tr '\n' ' ')"
fi

# The title bar's icon: what the window hands the window manager at the
# display scale's small-icon size is the drawing made for that size, not the
# 32 px one shrunk to a blob.
check_title_bar_icon() {
    local size=$1 percent=$2 expected seen=
    expected=$(icon_rows "$source_dir/resources/mainicon$size.pbm")
    icon_seen() {
        seen=$(xprop -id "$WINDOW" -notype -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON 2>/dev/null |
            icon_pixels "$size")
        [[ -n "$seen" ]]
    }
    if wait_until 10 icon_seen; then
        [[ "$seen" == "$expected" ]] &&
            pass "at $percent % the title bar gets the ${size}x$size icon as drawn in mainicon$size.pbm" ||
            fail "at $percent % the title bar's ${size}x$size icon is not mainicon$size.pbm (# black, o white, . see-through):"$'\n'"$seen"
    else
        fail "at $percent % the window gives the window manager no ${size}x$size icon"
    fi
}

# The program, started as a user would, from its shortcut; start /wait ends
# with the program's exit code.
"$wine" start /wait /unix "$shortcut" >"$work/program.log" 2>&1 &
launcher=$!
find_window() {
    WINDOW=$(xdotool search --onlyvisible --name 'Кворнел' 2>/dev/null | head -n 1 || true)
    [[ -n "$WINDOW" ]]
}
if wait_until 60 find_window; then
    title=$(xdotool getwindowname "$WINDOW" 2>/dev/null || true)
    [[ "$title" == "Кворнел" ]] && pass "the shortcut opened a window titled $title" ||
        fail "the shortcut opened a window titled '$title'"
    window_pid=$(xdotool getwindowpid "$WINDOW" 2>/dev/null || true)
    command=$(tr '\0' ' ' <"/proc/${window_pid:-0}/cmdline" 2>/dev/null || true)
    [[ "$command" == 'C:\Program Files\Kvornel\kvornel.exe'* ]] &&
        pass "the window belongs to the installed C:\\Program Files\\Kvornel\\kvornel.exe" ||
        fail "the window belongs to '$command'"
    check_title_bar_icon 16 100
    wmctrl -i -c "$WINDOW" || true
    if wait_until 30 eval '! kill -0 $launcher 2>/dev/null'; then
        status=0
        wait "$launcher" || status=$?
        [[ $status -eq 0 ]] && pass "closing the window ended the program with exit code 0" ||
            fail "closing the window ended the program with exit code $status: $(cat "$work/program.log")"
    else
        fail "the program still runs 30 s after its window was closed"
    fi
else
    fail "no window titled Кворнел within 60 s of starting the shortcut: $(cat "$work/program.log")"
fi

# At 125 % and 150 % (120 and 144 dpi) the title bar asks for a 20 and a
# 24 px icon: each is drawn for its size too. The installed program is
# started again after each change of scale, as Windows wants after one.
for scale in 120:20:125 144:24:150; do
    IFS=: read -r dpi size percent <<<"$scale"
    timeout 60 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1 || fail "cannot set the display to $dpi dpi"
    timeout 60 "$wineserver" -w || true
    "$wine" "$program_folder/kvornel.exe" >"$work/program.log" 2>&1 &
    launcher=$!
    if wait_until 60 find_window; then
        check_title_bar_icon "$size" "$percent"
        wmctrl -i -c "$WINDOW" || true
        wait_until 30 eval '! kill -0 $launcher 2>/dev/null' ||
            fail "at $percent % the program still runs 30 s after its window was closed"
    else
        fail "at $percent % no window titled Кворнел within 60 s: $(cat "$work/program.log")"
    fi
done

# Silent uninstall while the program runs, as it may when the user forgets
# it: the uninstaller closes it and then removes everything. The uninstaller
# copies itself to the temporary folder and returns at once, so the state is
# polled for.
"$wine" "$program_folder/kvornel.exe" >"$work/program.log" 2>&1 &
launcher=$!
wait_until 60 find_window || fail "before the uninstall, no window titled Кворнел within 60 s"
status=0
timeout 60 "$wine" "$program_folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || status=$?
[[ $status -eq 0 ]] && pass "the uninstaller started silently, exit code 0" ||
    fail "the uninstaller's exit code is $status: $(cat "$work/uninstall.log")"
if wait_until 60 eval '! kill -0 $launcher 2>/dev/null'; then
    status=0
    wait "$launcher" || status=$?
    [[ $status -eq 0 ]] && pass "the uninstaller closed the running program, exit code 0" ||
        fail "the running program ended with exit code $status: $(cat "$work/program.log")"
else
    fail "the program still runs 60 s after the uninstaller started"
fi
if wait_until 60 eval '[[ ! -e "$program_folder" && ! -e "$menu_folder" ]]'; then
    pass "the uninstaller removed Program Files\\Kvornel and the Start-menu folder"
else
    fail "after 60 s the uninstaller left: $(find "$program_folder" "$menu_folder" 2>/dev/null | tr '\n' ' ')"
fi
# The registry keys go last: wait for every process of this Windows to end.
timeout 60 "$wineserver" -w || fail "the uninstaller still runs after 60 s"
registry_has_key "$uninstall_key" && fail "the uninstall entry $uninstall_key is still there" ||
    pass "the uninstall entry is gone from Programs and Features"
registry_has_key "$vendor_key" && fail "$vendor_key is still there" || pass "$vendor_key is gone"

finish_checks
