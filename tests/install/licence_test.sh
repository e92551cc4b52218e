#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence is stated once in full and named in every source file: LICENSE
# holds the GPL 3, each source and build file's SPDX header names it within
# its first lines, and the Debian copyright file grants the same.
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
licence=GPL-3.0-or-later

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

head -n 2 "$source_dir/LICENSE" | grep -q 'GNU GENERAL PUBLIC LICENSE' &&
    head -n 3 "$source_dir/LICENSE" | grep -q 'Version 3, 29 June 2007' &&
    pass "LICENSE is the GNU GPL, version 3" || fail "LICENSE is not the GNU GPL, version 3"

mapfile -t files < <("$source_dir/scripts/list-source-files.sh")
((${#files[@]} > 50)) && pass "${#files[@]} source and build files to check" ||
    fail "only ${#files[@]} source and build files found"
missing=()
for file in "${files[@]}"; do
    head -n 4 "$source_dir/$file" | grep -qE "^(//|#) SPDX-License-Identifier: $licence\$" &&
        head -n 4 "$source_dir/$file" | grep -qE '^(//|#) SPDX-FileCopyrightText: [0-9]{4}' ||
        missing+=("$file")
done
((${#missing[@]} == 0)) && pass "every source and build file names $licence and its copyright holder" ||
    fail "files without the SPDX header (scripts/add-spdx-headers.sh adds it): ${missing[*]}"

# The Debian copyright file: machine-readable, one licence for every file,
# the GPL 3 or later, with Debian's copy of its text named.
copyright=$source_dir/packaging/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
    pass "packaging/copyright is in Debian's machine-readable format" ||
    fail "packaging/copyright does not name Debian's machine-readable format"
licences=$(sed -n 's/^License: //p' "$copyright" | sort -u)
[[ "$licences" == "GPL-3+" ]] && grep -q '^Files: \*$' "$copyright" &&
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright" &&
    pass "packaging/copyright grants every file under the GPL 3 or later" ||
    fail "packaging/copyright grants: $licences"
metainfo_licence=$(xmllint --xpath 'string(/component/project_license)' \
    "$source_dir/packaging/org.kvornel.Kvornel.metainfo.xml")
[[ "$metainfo_licence" == "$licence" ]] && pass "the AppStream metadata names $licence" ||
    fail "the AppStream metadata names '$metainfo_licence'"

((failures == 0))
