// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer suites' harness judges its cases rightly: a case passes only
// when it checked something and every check held.

#include "layer/check.h"

#include <cstdio>
#include <iterator>

namespace {

struct Verdict {
    const char* name;
    std::vector<TestCase> cases;
    int exitCode;
};

} // namespace

int main() {
    // Each suite runs on a harness of its own, so that its verdict is not mixed
    // with this program's.
    CheckRun* run = nullptr;
    const auto check = [&run](bool condition) {
        run->Check(condition, "the check that was meant to fail", __FILE__, __LINE__);
    };
    const Verdict verdicts[] = {
        {"a case that checks nothing fails", {{"no check", [] {}}}, 1},
        {"a case whose check holds passes", {{"one check", [&check] { check(true); }}}, 0},
        {"a case with a failed check fails",
         {{"a check fails",
           [&check] {
               check(true);
               check(false);
           }}},
         1},
        {"one empty case fails the suite",
         {{"one check", [&check] { check(true); }}, {"no check", [] {}}},
         1},
    };
    int wrong = 0;
    for (const Verdict& verdict : verdicts) {
        std::printf("-- %s\n", verdict.name);
        CheckRun own;
        run = &own;
        const int exitCode = own.RunAll(verdict.cases);
        const bool right = exitCode == verdict.exitCode;
        std::printf("%s: %s (the suite ended with %d)\n", right ? "PASS" : "FAIL", verdict.name,
                    exitCode);
        wrong += right ? 0 : 1;
    }
    std::printf("%d of %zu verdicts wrong\n", wrong, std::size(verdicts));
    return wrong ? 1 : 0;
}
