// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#define DOCTEST_CONFIG_IMPLEMENT
#include "layer/suite.h"

#include <cstdio>

namespace {

// Counts the cases of a run that ended without a single check.
class EmptyCases : public doctest::IReporter {
public:
    // Static because doctest creates the listener itself, leaving RunSuite no instance to ask.
    static inline int Count = 0;

    explicit EmptyCases(const doctest::ContextOptions&) {}

    // Starts afresh for each run, as one process may call RunSuite several times.
    void test_run_start() override { Count = 0; }
    void test_case_start(const doctest::TestCaseData& data) override { current_ = data.m_name; }
    void test_case_end(const doctest::CurrentTestCaseStats& stats) override {
        if (stats.numAssertsCurrentTest > 0)
            return;
        // doctest counts a case without checks as passed, so the tally is kept here and RunSuite
        // adds it to the verdict.
        ++Count;
        std::printf("FAIL: \"%s\" made no check\n", current_);
    }

    // The interface's remaining methods are pure virtual; without these empty bodies the class
    // could not be instantiated.
    void report_query(const doctest::QueryData&) override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}

private:
    const char* current_ = "";
};

DOCTEST_REGISTER_LISTENER("empty cases", 1, EmptyCases);

} // namespace

bool CheckHeld(bool held, const std::string& what, const char* file, int line) {
    // A held check must go through doctest too, or a case whose checks all hold would count as
    // empty. The failing branch reports the caller's file and line and lets the case go on.
    if (held)
        DOCTEST_CHECK(held);
    else
        DOCTEST_ADD_FAIL_CHECK_AT(file, line, what);
    return held;
}

int RunSuite(int argc, char** argv) {
    doctest::Context context(argc, argv);
    // The page and Wine show the output as text, not on a terminal.
    context.setOption("no-colors", true);
    const int failed = context.run();
    // True after a query such as listing the cases, where the rule on empty cases does not apply.
    if (context.shouldExit())
        return failed;
    std::fflush(stdout);
    return failed != 0 || EmptyCases::Count != 0 ? 1 : 0;
}
