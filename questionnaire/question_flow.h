// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the test stands. Both values live for the whole run: the test is taken
// once per start of the program.

#include "platform/types.h"

#include <cstdint>

// 0 on the intro screen, n while statement n is shown, 31 once the result is.
extern std::int32_t QuestionNo;
// 72 when the test starts, then moved by every answer; 0..120 at the end.
extern std::int32_t Score;

// What Label1 shows for statement n, and Label2 with the statements left.
String StatementCaption(int questionNo);
String RemainingQuestionsCaption(int left);
