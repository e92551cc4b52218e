// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring on its own, without a window: which key character a
// statement has.

#include "questionnaire/scoring.h"

#include <QTest>

class ScoringTest : public QObject {
    Q_OBJECT

private slots:
    // How answers move the score is checked through the window, against
    // whole tests whose scores are written out (test_question_flow).
    void keyCharacterCountsFromOneAndStaysInside() {
        constexpr std::string_view key = "-+-";
        QCOMPARE(KeyCharacter(key, 1), '-');
        QCOMPARE(KeyCharacter(key, 2), '+');
        QCOMPARE(KeyCharacter(key, 3), '-');
        QCOMPARE(KeyCharacter(key, 0), '\0');
        QCOMPARE(KeyCharacter(key, 4), '\0');
        QCOMPARE(KeyCharacter("", 1), '\0');
    }
};

QTEST_APPLESS_MAIN(ScoringTest)
#include "test_scoring.moc"
