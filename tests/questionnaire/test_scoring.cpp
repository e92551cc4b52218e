// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring on its own, without a window: how one answer moves the score,
// and which key character a statement has.

#include "questionnaire/scoring.h"

#include <QTest>

class ScoringTest : public QObject {
    Q_OBJECT

private slots:
    // Whole tests are summed by the question flow and checked through the
    // window (test_question_flow); here, one answer's change, written out.
    void oneAnswerMovesTheScoreByItsValue_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("change");
        QTest::newRow("+ answered 1") << '+' << 1 << 1;
        QTest::newRow("+ answered 2") << '+' << 2 << 2;
        QTest::newRow("+ answered 3") << '+' << 3 << 3;
        QTest::newRow("+ answered 4") << '+' << 4 << 4;
        QTest::newRow("+ answered 5") << '+' << 5 << 5;
        QTest::newRow("- answered 1") << '-' << 1 << -1;
        QTest::newRow("- answered 2") << '-' << 2 << -2;
        QTest::newRow("- answered 3") << '-' << 3 << -3;
        QTest::newRow("- answered 4") << '-' << 4 << -4;
        QTest::newRow("- answered 5") << '-' << 5 << -5;
    }
    void oneAnswerMovesTheScoreByItsValue() {
        QFETCH(char, key);
        QFETCH(int, answer);
        QFETCH(int, change);
        QCOMPARE(ScoreChange(key, answer), change);
    }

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
