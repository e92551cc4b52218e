// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harness of the suites that build for every backend of the window layer
// (Qt, Win32 under Wine, the web page): doctest, with one rule on top, that a
// case which made no check fails, for it has shown nothing. A suite defines
// its cases with TEST_CASE; its main sets up what it needs and returns
// RunSuite(argc, argv).

#define DOCTEST_CONFIG_NO_SHORT_MACRO_NAMES
#include <doctest.h>

#include <string>

#define TEST_CASE(name) DOCTEST_TEST_CASE(name)
// A check of any condition, && and || included, that also says whether it
// held, for a case that cannot go on without it.
#define CHECK(...) CheckHeld(static_cast<bool>(__VA_ARGS__), #__VA_ARGS__, __FILE__, __LINE__)
// A check whose failure says more than the condition does.
#define CHECK_SAYS(condition, message)                                                             \
    CheckHeld(static_cast<bool>(condition), (message), __FILE__, __LINE__)

// Counts a check, and reports it failed at the file's line unless it held.
bool CheckHeld(bool held, const std::string& what, const char* file, int line);

int RunSuite(int argc, char** argv);
