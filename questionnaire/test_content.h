// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the test, fetched from the program's string table by number.

#include "platform/types.h"

inline constexpr int QuestionCount = 30;
inline constexpr int ScoringKeyId = 10100;
inline constexpr int ScoringKeyCapacity = 32;
inline constexpr int StatementCapacity = 256;

// "+" where agreeing with statement n (counted from 1) shows self-assurance, "-" where not.
String LoadScoringKey();
// Statement n, beginning with its number: "14. ...".
String LoadStatement(int questionNo);
