# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of a test script: each passes or fails with a line saying what,
# and the run ends with the count. Source it; `finish_checks` last.

passes=0
failures=0
pass() {
    echo "PASS: $*"
    passes=$((passes + 1))
}
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Says the count and exits: 0 only if something was checked and all passed,
# for a run that checked nothing has shown nothing.
finish_checks() {
    if ((passes + failures == 0)); then
        fail "nothing was checked"
    fi
    echo "$passes passed, $failures failed"
    exit $((failures > 0))
}
