// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionnaire/test_content.h"

#include "platform/string_table.h"

// Fetches the scoring key and the statements, which are numbered in one run: statement 14 is
// string 10100 + 14 = 10114.
String LoadScoringKey() {
    return LoadString(ScoringKeyId, ScoringKeyCapacity);
}

String LoadStatement(int questionNo) {
    return LoadString(ScoringKeyId + questionNo, StatementCapacity);
}
