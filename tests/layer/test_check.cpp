// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer suites' harness judges its cases rightly: a case passes only
// when it checked something and every check held.

#include "layer/suite.h"

#include <cstdio>
#include <iterator>
#include <string>

// Runs the harness on three sample cases, picked by name, and compares each run's exit code with
// the expected one. Some samples fail on purpose, so FAIL lines from them belong to a good run;
// main's own exit code depends on the verdicts alone.
TEST_CASE("no check") {}
TEST_CASE("one check") {
    CHECK(true);
}
TEST_CASE("a check fails") {
    CHECK(true);
    CHECK_SAYS(false, "the check that was meant to fail");
}

namespace {

struct Verdict {
    const char* Name;
    const char* Cases;
    int ExitCode;
};

} // namespace

int main() {
    const Verdict verdicts[] = {
        {"a case that checks nothing fails", "no check", 1},
        {"a case whose check holds passes", "one check", 0},
        {"a case with a failed check fails", "a check fails", 1},
        {"one empty case fails the suite", "one check,no check", 1},
    };
    int wrong = 0;
    for (const Verdict& verdict : verdicts) {
        std::printf("-- %s\n", verdict.Name);
        // A comma separates filters, so "one check,no check" runs both cases; the empty one alone
        // must turn the exit code to 1.
        const std::string filter = std::string("--test-case=") + verdict.Cases;
        char program[] = "test_check_harness";
        // The arguments point into filter and program, which must outlive the call to RunSuite.
        char* arguments[] = {program, const_cast<char*>(filter.c_str())};
        const int exitCode = RunSuite(2, arguments);
        const bool right = exitCode == verdict.ExitCode;
        std::printf("%s: %s (the suite ended with %d)\n", right ? "PASS" : "FAIL", verdict.Name,
                    exitCode);
        wrong += right ? 0 : 1;
    }
    std::printf("%d of %zu verdicts wrong\n", wrong, std::size(verdicts));
    return wrong ? 1 : 0;
}
