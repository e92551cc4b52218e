#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows executables as Windows will load them: a GUI program of the
# right machine type that imports only DLLs that come with Windows itself,
# with its resources in place, within 450 KB. The 32-bit one cannot run on
# this machine, so this is all that is checked of it.
#
# Usage: executables.sh <windows-build-dir>
set -u
windows=$1
source "$(dirname "$0")/../support/checks.sh"

# DLLs of Windows itself; the compiler's runtime must not be among the imports.
# Windows matches DLL names without regard to case.
system_dlls=" advapi32.dll comctl32.dll gdi32.dll kernel32.dll msimg32.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll shell32.dll user32.dll "

for arch in x86_64 i686; do
    program=$windows/$arch/kvornel.exe
    [[ -f "$program" ]] || { fail "$arch: no $program (make windows builds it)"; continue; }
    headers=$($arch-w64-mingw32-objdump -p "$program")
    format=$(awk '/file format/ {print $NF; exit}' <<<"$headers")
    expected=$([[ $arch == x86_64 ]] && echo pei-x86-64 || echo pei-i386)
    [[ "$format" == "$expected" ]] && pass "$arch: $format" || fail "$arch: format $format, not $expected"
    subsystem=$(awk '/^Subsystem/ {print $2; exit}' <<<"$headers")
    [[ "$subsystem" == 00000002 ]] && pass "$arch: a GUI program" || fail "$arch: subsystem $subsystem"
    imports=$(awk '/DLL Name:/ {print $3}' <<<"$headers" | sort -u | tr '\n' ' ')
    foreign=""
    for dll in $imports; do
        [[ "$system_dlls" == *" ${dll,,} "* ]] || foreign+=" $dll"
    done
    [[ -z "$foreign" ]] && pass "$arch: imports only $imports" || fail "$arch: imports$foreign"
    # The import data names every DLL, those imported delayed too (GNU ld
    # leaves the delay-import directory empty, so they are read from there).
    named=$($arch-w64-mingw32-objcopy -O binary --only-section=.idata "$program" /dev/stdout |
        strings | grep -i '\.dll$' | sort -u | tr '\n' ' ')
    delayed=""
    foreign=""
    for dll in $named; do
        [[ " $imports " == *" $dll "* ]] && continue
        delayed+=" $dll"
        [[ "$system_dlls" == *" ${dll,,} "* ]] || foreign+=" $dll"
    done
    [[ -z "$foreign" ]] && pass "$arch: imports delayed only${delayed:- none}" || fail "$arch: imports delayed$foreign"
    # What serves screen readers loads at its first call, not at every start.
    for dll in ole32.dll oleacc.dll oleaut32.dll; do
        if [[ " ${imports,,} " == *" $dll "* ]]; then
            fail "$arch: $dll is loaded at every start"
        elif [[ " ${delayed,,} " == *" $dll "* ]]; then
            pass "$arch: $dll imported delayed"
        else
            fail "$arch: $dll is not imported at all"
        fi
    done
    resources=$($arch-w64-mingw32-windres -i "$program" -O rc 2>/dev/null)
    for resource in STRINGTABLE "\"ASSURED\" 2 /\* RT_BITMAP" "\"DIFFIDENT\" 2 /\* RT_BITMAP" \
        "\"MAINICON\" 14 /\* RT_GROUP_ICON" "1 VERSIONINFO" "1 24 /\* RT_MANIFEST"; do
        grep -q "$resource" <<<"$resources" && pass "$arch: has $resource" || fail "$arch: no $resource resource"
    done
    # Within 450 KB, on each machine type.
    size=$(stat -c %s "$program")
    ((size <= 460800)) && pass "$arch: $size bytes, within 450 KB" ||
        fail "$arch: $size bytes, over 450 KB (460,800 bytes)"
done

finish_checks
