// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring on its own, without a window: whole tests of thirty answers
// against the key, with the outcomes the design names.

#include "questionnaire/scoring.h"

#include <QTest>

#include <string>

namespace {

// The design's key, written out here rather than taken from the program.
constexpr std::string_view DesignKey = "--+--+++-+-------+-+++--+-+++-";

// The score after the answers, one digit 1 to 5 a statement, from the base.
int ScoreAfter(const std::string& answers) {
    int score = BaseScore;
    for (int n = 1; n <= static_cast<int>(answers.size()); ++n)
        score += ScoreChange(KeyCharacter(DesignKey, n), answers[n - 1] - '0');
    return score;
}

// Thirty answers: one value for every "+" statement, another for every "-".
std::string ByKey(char forPlus, char forMinus) {
    std::string answers;
    for (const char key : DesignKey)
        answers += key == '+' ? forPlus : forMinus;
    return answers;
}

} // namespace

class ScoringTest : public QObject {
    Q_OBJECT

private slots:
    void wholeTestsEndAtTheirScores_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("score");
        QTest::newRow("every answer 1") << QString(30, '1') << 68;
        QTest::newRow("every answer 3") << QString(30, '3') << 60;
        QTest::newRow("every answer 5") << QString(30, '5') << 52;
        QTest::newRow("5 to every +, 1 to every -")
            << QString::fromStdString(ByKey('5', '1')) << 120;
        QTest::newRow("1 to every +, 5 to every -") << QString::fromStdString(ByKey('1', '5')) << 0;
    }
    void wholeTestsEndAtTheirScores() {
        QFETCH(QString, answers);
        QFETCH(int, score);
        QCOMPARE(ScoreAfter(answers.toStdString()), score);
    }

    // One answer changed: statement 1 ("-") answered 5 instead of 3 lowers the
    // score by 2 more, statement 30 ("-") answered 2 instead of 3 raises it
    // by 1, statement 29 ("+") answered 4 instead of 3 raises it by 1.
    void oneAnswerMovesTheScoreByItsValue_data() {
        QTest::addColumn<int>("statement");
        QTest::addColumn<char>("answer");
        QTest::addColumn<int>("score");
        QTest::newRow("statement 1 answered 5") << 1 << '5' << 58;
        QTest::newRow("statement 30 answered 2") << 30 << '2' << 61;
        QTest::newRow("statement 29 answered 4") << 29 << '4' << 61;
    }
    void oneAnswerMovesTheScoreByItsValue() {
        QFETCH(int, statement);
        QFETCH(char, answer);
        QFETCH(int, score);
        std::string answers(30, '3');
        answers[static_cast<std::size_t>(statement - 1)] = answer;
        QCOMPARE(ScoreAfter(answers), score);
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
