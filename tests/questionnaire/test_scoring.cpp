// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring rule on its own, without a window.

#include "questionnaire/scoring.h"

#include <QTest>

class ScoringTest : public QObject {
    Q_OBJECT

private slots:
    void answerMovesTheScoreByItsValue_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("change");
        QTest::newRow("agree with +") << '+' << 5 << 5;
        QTest::newRow("disagree with +") << '+' << 1 << 1;
        QTest::newRow("agree with -") << '-' << 5 << -5;
        QTest::newRow("half with -") << '-' << 3 << -3;
    }
    void answerMovesTheScoreByItsValue() {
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
