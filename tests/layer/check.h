// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small test harness for suites that must build for every backend of the
// window layer, with no toolkit of either: named cases, checks that report
// where they failed, and a closing line "N passed, M failed". A case that
// made no check fails: it has shown nothing.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct TestCase {
    const char* Name;
    std::function<void()> Run;
};

class CheckRun {
public:
    // Runs every case, each to its end; returns the exit code of the suite.
    int RunAll(const std::vector<TestCase>& cases) {
        for (const TestCase& testCase : cases) {
            checks_ = 0;
            failedChecks_ = 0;
            current_ = testCase.Name;
            testCase.Run();
            if (checks_ == 0) {
                ++failedChecks_;
                std::printf("  in \"%s\": the case made no check\n", testCase.Name);
            }
            std::printf("%s: %s\n", failedChecks_ ? "FAIL" : "PASS", testCase.Name);
            ++(failedChecks_ ? failed_ : passed_);
        }
        std::printf("%d passed, %d failed\n", passed_, failed_);
        std::fflush(stdout);
        return failed_ ? 1 : 0;
    }

    bool Check(bool condition, const std::string& what, const char* file, int line) {
        ++checks_;
        if (!condition) {
            ++failedChecks_;
            std::printf("  %s:%d: in \"%s\": %s\n", file, line, current_, what.c_str());
        }
        return condition;
    }

private:
    const char* current_ = "";
    int checks_ = 0;
    int failedChecks_ = 0;
    int passed_ = 0;
    int failed_ = 0;
};

inline CheckRun& Checks() {
    static CheckRun run;
    return run;
}

#define CHECK(condition) Checks().Check((condition), #condition, __FILE__, __LINE__)
// A check whose failure says more than the condition does.
#define CHECK_SAYS(condition, message) Checks().Check((condition), (message), __FILE__, __LINE__)
