#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution would judge it: lintian finds nothing,
# the binary is hardened and stripped, and the maintainer, the versions and
# the dates agree wherever the package and the sources state them.
set -u
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$(dirname "$0")/manifest.sh"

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

# Lintian, as a distribution runs it: no error and no warning. Its notes at
# the info level are shown, not counted.
report=$(timeout 240 lintian --fail-on error,warning --display-info --tag-display-limit 0 "$package" 2>&1)
status=$?
echo "$report"
[[ $status -eq 0 ]] && ! grep -qE '^[EW]: ' <<<"$report" && pass "lintian reports no error and no warning" ||
    fail "lintian (exit $status) reports: $(grep -E '^[EW]: ' <<<"$report")"

# The program as packaged: full RELRO, immediate binding, no symbol table.
dpkg-deb -x "$package" "$work/root"
program=$work/root/usr/bin/kvornel
headers=$(readelf --program-headers --dynamic --section-headers --wide "$program" 2>&1)
grep -q 'GNU_RELRO' <<<"$headers" && pass "the program has a RELRO segment" ||
    fail "the program has no RELRO segment"
grep -qE '\(FLAGS\).*BIND_NOW' <<<"$headers" && grep -qE '\(FLAGS_1\).*NOW' <<<"$headers" &&
    pass "the program binds every symbol at start, so RELRO covers the whole table" ||
    fail "the program binds lazily: $(grep -E 'FLAGS' <<<"$headers")"
grep -q '__stack_chk_fail' <(readelf --dyn-syms --wide "$program") &&
    pass "the program is built with the stack protector" || fail "the program has no stack protector"
! grep -qE '\] \.(symtab|debug_)' <<<"$headers" && pass "the program is stripped" ||
    fail "the program keeps $(grep -oE '\] \.(symtab|debug_[a-z]+)' <<<"$headers" | tr -d '] ' | tr '\n' ' ')"

# The packaged menu entry starts the packaged program.
packaged_exec=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/org.kvornel.Kvornel.desktop")
[[ "$packaged_exec" == /usr/bin/kvornel ]] && pass "the packaged entry runs /usr/bin/kvornel" ||
    fail "the packaged entry runs '$packaged_exec', not /usr/bin/kvornel"

# One maintainer everywhere, with an address that is not a placeholder.
maintainer=$(dpkg-deb -f "$package" Maintainer)
changelog_maintainer=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Maintainer)
contact=$(sed -n 's/^Upstream-Contact: //p' "$source_dir/packaging/copyright")
[[ "$maintainer" == "$changelog_maintainer" && "$maintainer" == "$contact" ]] &&
    pass "the package, its changelog and its copyright name one maintainer, $maintainer" ||
    fail "the maintainers differ: package '$maintainer', changelog '$changelog_maintainer', copyright '$contact'"
if [[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@([^@\>]+)\>$ ]] &&
    ! grep -qiE '(^|\.)(example|invalid|localhost|test|local)(\.|$)|^example\.(com|net|org)$' <<<"${BASH_REMATCH[1]}"; then
    pass "the maintainer's address is at ${BASH_REMATCH[1]}"
else
    fail "the maintainer '$maintainer' is no name with an address at a real domain"
fi

# The version and the release date agree across the package, the Debian
# changelog, the project's changes and the AppStream metadata.
version=$(dpkg-deb -f "$package" Version)
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
[[ "$version" == "$changelog_version" ]] && pass "the package is version $version, as its changelog says" ||
    fail "the package is version $version, its changelog says $changelog_version"
upstream_version=${version%-*}
news_heading=$(grep -m 1 '^## ' "$source_dir/CHANGELOG.md")
metainfo=$source_dir/packaging/org.kvornel.Kvornel.metainfo.xml
release_version=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
release_date=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$metainfo")
[[ "$news_heading" == "## $upstream_version — "* ]] &&
    pass "CHANGELOG.md starts at $upstream_version" ||
    fail "CHANGELOG.md starts with '$news_heading', the package is $upstream_version"
[[ "$release_version" == "$upstream_version" && "$news_heading" == *" — $release_date" ]] &&
    pass "the AppStream metadata's newest release is $release_version of $release_date, as in CHANGELOG.md" ||
    fail "the AppStream metadata's newest release is $release_version of $release_date; CHANGELOG.md says '$news_heading'"
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Date)" +%F)
[[ "$changelog_date" == "$release_date" ]] && pass "the Debian changelog dates $version on $changelog_date too" ||
    fail "the Debian changelog dates $version on $changelog_date, the release is of $release_date"

# The packaged changelogs are the ones in the sources.
doc=$work/root/usr/share/doc/kvornel
cmp -s <(gzip -dc "$doc/changelog.Debian.gz") "$source_dir/packaging/changelog" &&
    cmp -s <(gzip -dc "$doc/changelog.gz") "$source_dir/CHANGELOG.md" &&
    cmp -s "$doc/copyright" "$source_dir/packaging/copyright" &&
    pass "the package holds the sources' changelogs and copyright" ||
    fail "the package's changelogs or copyright differ from the sources'"

((failures == 0))
