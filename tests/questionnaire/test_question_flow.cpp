// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test as a person takes it: real clicks on the options and the button.

#include "support/window_test.h"
#include "support/written_tables.h"

#include "questionnaire/question_flow.h"
#include "questionnaire/test_content.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <QLabel>
#include <QTest>

namespace {

using Answers = std::array<int, 30>;

// Thirty answers written as digits, statement 1 first.
Answers Written(std::string_view digits) {
    // Answers start as zeros, so a short string leaves zeros at the end, and digits past the
    // thirtieth are ignored. The characters are not checked: '4' - '0' gives 4, but anything else
    // gives a meaningless number.
    Answers answers{};
    for (std::size_t i = 0; i < answers.size() && i < digits.size(); ++i)
        answers[i] = digits[i] - '0';
    return answers;
}

} // namespace

// Qt Test keeps the values of a row as QVariant, so the array type has to be known to the
// meta-type system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Answers)

class QuestionFlowTest : public WindowTest {
    Q_OBJECT

    int Take(const Answers& answers) {
        // TakeTest wants a plain array of int, so the answers are copied into one.
        int plain[30];
        std::copy(answers.begin(), answers.end(), plain);
        return driver->TakeTest(plain);
    }
    // "Начать", then the answer to each statement before questionNo. One round
    // per statement, so a click that does not advance fails the test at once
    // instead of spinning until CTest's timeout.
    [[nodiscard]] bool AnswerUpTo(int questionNo, int value) {
        // The same button starts the test and moves it on. For questionNo 3 the loop answers
        // statements 1 and 2 and stops with 3 shown and not answered; for 1 it does not run at
        // all.
        driver->ClickButton();
        for (int shown = 1; shown < questionNo; ++shown) {
            driver->ClickAnswer(value);
            driver->ClickButton();
            if (QuestionNo != shown + 1) {
                qWarning("Answer %d and \"Дальше\" left statement %d at statement %d.", value,
                         shown, QuestionNo);
                return false;
            }
        }
        // Checks the case the loop leaves out: with questionNo 1 only the start itself can have
        // failed.
        return QuestionNo == questionNo;
    }
    QString Label2Text() { return QString::fromStdString(Form().Label2->Caption()); }

private slots:
    void finalScoreFollowsTheKey_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("score");
        // Summed by hand, in tests/support/scored_answers.txt.
        for (const TScoredAnswers& row : ScoredAnswers())
            QTest::newRow(row.What.c_str()) << Written(row.Answers) << row.Score;
        // An empty table would leave the test without a single row, so one row named after the
        // problem takes its place.
        if (ScoredAnswers().empty())
            QTest::newRow("no table of answers") << Answers{} << -1;
    }
    void finalScoreFollowsTheKey() {
        QFETCH(Answers, answers);
        QFETCH(int, score);
        // The score is checked twice, as the number the driver returns and as the text the person
        // sees.
        QCOMPARE(Take(answers), score);
        QCOMPARE(Text(Form().Label1->Caption()), QString::number(score));
    }

    void oneAnswerMovesTheScore_data() {
        QTest::addColumn<int>("questionNo");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("change");
        // The sign in brackets is the statement's: an answer is added to the score at (+) and
        // taken from it at (-), so a 5 at statement 1 changes it by -5.
        QTest::newRow("statement 1 (-) answered 5") << 1 << 5 << -5;
        QTest::newRow("statement 29 (+) answered 4") << 29 << 4 << 4;
        QTest::newRow("statement 30 (-) answered 2") << 30 << 2 << -2;
    }
    void oneAnswerMovesTheScore() {
        QFETCH(int, questionNo);
        QFETCH(int, answer);
        QFETCH(int, change);
        QVERIFY(AnswerUpTo(questionNo, 3));
        // Read after the earlier statements are answered, so that their threes do not enter the
        // difference.
        const int before = Score;
        driver->ClickAnswer(answer);
        driver->ClickButton();
        QCOMPARE(Score - before, change);
    }

    void startShowsTheFirstStatementAndScoresNothing() {
        driver->ClickButton();
        // The score starts at 72 and not at zero, and showing a statement must not change it.
        QCOMPARE(Score, 72);
        QCOMPARE(QuestionNo, 1);
        QCOMPARE(Text(Form().Label1->Caption()), Text(String(8, ' ') + LoadStatement(1)));
        QCOMPARE(Form().ProgressBar1->Position(), 1);
        QCOMPARE(Label2Text(), QString::fromUtf8("Осталось вопросов:29"));
        auto* label2 = static_cast<QLabel*>(WindowDriver::Widget(Form().Label2));
        // The mask drops the vertical flags, so only the alignment to the right is compared.
        QCOMPARE(label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(Text(Form().Button1->Caption()), QString::fromUtf8("Дальше"));
        QVERIFY(!Form().Button1->Enabled());
        for (int value = 1; value <= 5; ++value) {
            QVERIFY(driver->Option(value)->Enabled());
            QVERIFY(!driver->Option(value)->Checked());
        }
    }

    void lastStatementFillsTheBar() {
        QVERIFY(AnswerUpTo(30, 4));
        QCOMPARE(Text(Form().Label1->Caption()), Text(String(8, ' ') + LoadStatement(30)));
        // The bar's position is the number of the statement shown, so it is full while the last
        // one still waits for its answer and none are left after it.
        QCOMPARE(Form().ProgressBar1->Position(), 30);
        QCOMPARE(Label2Text(), QString::fromUtf8("Осталось вопросов:0"));
    }

    // What the screen shows of the bar, not a fresh painting of it: the fill
    // must grow at every statement as soon as the statement appears.
    void barShowsEachStatementAtOnce() {
        QWidget* bar = WindowDriver::Widget(Form().ProgressBar1);
        // The bar's box in window coordinates, to cut it out of the picture of the whole window.
        const QRect barBox(bar->mapTo(driver->Window(), QPoint()), bar->size());
        const auto screenBar = [&] {
            // Lets the waiting paint events run first, so the picture shows what the person would
            // see by now.
            QCoreApplication::processEvents();
            return driver->Screen().copy(barBox);
        };
        // Taken before the start. The fill is measured as the number of pixels that differ from
        // this picture, so no colour of the bar has to be known here.
        const QImage empty = screenBar();
        int filledBefore = 0;
        driver->ClickButton();
        for (int questionNo = 1; questionNo <= QuestionCount; ++questionNo) {
            const QImage shown = screenBar();
            int filled = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    filled += shown.pixel(x, y) != empty.pixel(x, y);
            // Strictly more each time: statement 1 must change at least one pixel, and a bar that
            // lags one statement behind fails at once.
            QVERIFY2(
                filled > filledBefore,
                qPrintable(
                    QStringLiteral(
                        "statement %1 shows %2 changed pixels of the bar, statement %3 showed %4")
                        .arg(questionNo)
                        .arg(filled)
                        .arg(questionNo - 1)
                        .arg(filledBefore)));
            filledBefore = filled;
            // The last statement is not answered, because that would end the test and hide the
            // bar.
            if (questionNo < QuestionCount) {
                driver->ClickAnswer(3);
                driver->ClickButton();
            }
        }
    }

    void nextWaitsForAnAnswer() {
        driver->ClickButton();
        driver->ClickButton(); // disabled: ignored
        QCOMPARE(QuestionNo, 1);
        driver->ClickAnswer(2);
        QVERIFY(Form().Button1->Enabled());
        driver->ClickButton();
        // Moving on must also put the window back to waiting: the button disabled and no option
        // checked.
        QCOMPARE(QuestionNo, 2);
        QVERIFY(!Form().Button1->Enabled());
        for (int value = 1; value <= 5; ++value)
            QVERIFY(!driver->Option(value)->Checked());
    }

    void onlyTheLastChoiceCounts() {
        driver->ClickButton();
        driver->ClickAnswer(5);
        driver->ClickAnswer(1);
        driver->ClickAnswer(2);
        driver->ClickButton();
        // Statement 1 lowers the score by its answer, so only the final 2 is taken off. If each
        // click counted, the score would be 72 - 8 = 64.
        QCOMPARE(Score, 72 - 2);
    }

    void doubleClickOnNextAdvancesOnce() {
        driver->ClickButton();
        driver->ClickAnswer(3);
        // Through the window system, as a real double click arrives: press,
        // release, press, release.
        QWidget* button = WindowDriver::Widget(Form().Button1);
        // Sent to the window and not to the button's widget, so Qt finds the target for each press
        // itself. The first release moves to statement 2 and disables the button, and the second
        // press must then do nothing.
        QTest::mouseDClick(driver->Window()->windowHandle(), Qt::LeftButton, {},
                           button->mapTo(driver->Window(), button->rect().center()));
        QCOMPARE(QuestionNo, 2);
        QCOMPARE(Score, 72 - 3);
    }

    void thirtiethAnswerLeavesNoControl() {
        constexpr std::string_view allThree = "333333333333333333333333333333";
        Take(Written(allThree));
        // One past the last statement: the number still goes up after the thirtieth answer.
        QCOMPARE(QuestionNo, 31);
        QVERIFY(Form().IsResultShown());
        QCOMPARE(Text(Form().Label1->Caption()), QString::number(ScoreOf(allThree)));
        // Direct children are enough, since a widget inside a hidden one is not visible either.
        for (QWidget* child : driver->Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!child->isVisible(), qPrintable(child->metaObject()->className()));
    }
};

QTEST_MAIN(QuestionFlowTest)
#include "test_question_flow.moc"
