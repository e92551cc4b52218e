// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a person clicks or types, the test stays in a sound state: many
// fresh runs of the questionnaire under random clicks anywhere in the window
// and random key presses, every invariant checked after every event.
//
// The seed is fixed, so that every run of the suite plays the same events and a
// failure comes back on the next run; KVORNEL_RANDOM_SEED=<seed> plays another,
// KVORNEL_RANDOM_SEED=fresh a new one each run. A failure names its seed.

#include "support/error_box_watcher.h"
#include "support/window_driver.h"

#include "questionnaire/question_flow.h"
#include "questionnaire/scoring.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <random>

namespace {

constexpr int TotalEvents = 20000;
// A run that has not reached the result by then starts afresh anyway.
constexpr int MostEventsPerRun = 1500;
// Once the result is shown, a few more events land on it before the next run.
constexpr int EventsOnResult = 40;
constexpr int ClickPercent = 60;

struct Key {
    Qt::Key code;
    char character;
    const char* name;
};

const Key Keys[] = {
    {Qt::Key_Tab, 0, "Tab"},
    {Qt::Key_Backtab, 0, "Shift+Tab"},
    {Qt::Key_Up, 0, "Up"},
    {Qt::Key_Down, 0, "Down"},
    {Qt::Key_Left, 0, "Left"},
    {Qt::Key_Right, 0, "Right"},
    {Qt::Key_Space, ' ', "Space"},
    {Qt::Key_Return, '\r', "Enter"},
    {Qt::Key_Enter, '\r', "keypad Enter"},
};

// Changed only by hand, with the code: a new seed is a new set of events.
constexpr std::uint64_t FixedSeed = 20261216;

std::uint64_t ChosenSeed() {
    const QString setting = qEnvironmentVariable("KVORNEL_RANDOM_SEED");
    if (setting.isEmpty())
        return FixedSeed;
    if (setting == QLatin1String("fresh"))
        return std::random_device{}() * 0x100000000ull + std::random_device{}();
    bool given = false;
    const auto seed = setting.toULongLong(&given);
    if (!given)
        qFatal("KVORNEL_RANDOM_SEED must be a number or \"fresh\", not \"%s\".",
               qPrintable(setting));
    return seed;
}

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

    std::uint64_t seed = 0;
    std::mt19937_64 random;
    std::unique_ptr<WindowDriver> driver;
    ErrorBoxWatcher errorBoxes;
    QString lastEvent;
    QString where;

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    // The value of the checked option, 0 when none is; -1 when several are.
    int CheckedValue() const {
        int value = 0;
        for (int v = 1; v <= 5; ++v)
            if (driver->Option(v)->Checked())
                value = value ? -1 : v;
        return value;
    }

    void StartRun() {
        driver.reset();
        driver = std::make_unique<WindowDriver>();
        driver->Show();
        driver->Window()->activateWindow();
        if (!QTest::qWaitForWindowActive(driver->Window()))
            qFatal("The window never became active.");
    }

    // One event as a person makes it, through the window system.
    void SendRandomEvent() {
        QWindow* window = driver->Window()->windowHandle();
        if (Uniform(1, 100) <= ClickPercent) {
            const QPoint point(Uniform(0, window->width() - 1), Uniform(0, window->height() - 1));
            lastEvent = QString("click at %1,%2").arg(point.x()).arg(point.y());
            QTest::mouseClick(window, Qt::LeftButton, {}, point);
        } else {
            // Listed keys, digits 0-9 and Latin letters, about a third each.
            switch (Uniform(0, 2)) {
            case 0: {
                const Key& key = Keys[Uniform(0, std::size(Keys) - 1)];
                lastEvent = QString("key %1").arg(key.name);
                QTest::keyClick(window, key.code);
                break;
            }
            case 1: {
                const char digit = char('0' + Uniform(0, 9));
                lastEvent = QString("key %1").arg(digit);
                QTest::keyClick(window, digit);
                break;
            }
            default: {
                const char letter = char('a' + Uniform(0, 25));
                lastEvent = QString("key %1").arg(letter);
                QTest::keyClick(window, letter);
            }
            }
        }
        QCoreApplication::processEvents();
    }

    // Lowest and highest score the first answered statements allow.
    static std::pair<int, int> ScoreRange(int answered) {
        int lowest = BaseScore;
        int highest = BaseScore;
        for (int n = 0; n < answered; ++n) {
            const bool raising = ExpectedScoringKey[n] == '+';
            lowest += raising ? LowestAnswer : -HighestAnswer;
            highest += raising ? HighestAnswer : -LowestAnswer;
        }
        return {lowest, highest};
    }

    QByteArray Failure(const QString& what) const {
        return (what + QString(" after %1 (%2). Rerun with KVORNEL_RANDOM_SEED=%3")
                           .arg(lastEvent, where)
                           .arg(seed))
            .toUtf8();
    }

private slots:
    void initTestCase() {
        seed = ChosenSeed();
        random.seed(seed);
        qInfo("Seed %llu (KVORNEL_RANDOM_SEED=<seed> repeats a run, =fresh draws a new seed).",
              static_cast<unsigned long long>(seed));
    }

    void cleanupTestCase() { driver.reset(); }

    void everyEventLeavesTheTestSound() {
        int runs = 0;
        int finishedRuns = 0;
        int events = 0;
        while (events < TotalEvents) {
            StartRun();
            ++runs;
            int eventsThisRun = 0;
            int eventsSinceResult = 0;
            while (events < TotalEvents && eventsThisRun < MostEventsPerRun &&
                   eventsSinceResult < EventsOnResult) {
                const int questionBefore = QuestionNo;
                const int scoreBefore = Score;
                const int answerBefore = CheckedValue();

                SendRandomEvent();
                ++events;
                ++eventsThisRun;
                where = QString("event %1 of run %2, statement %3")
                            .arg(eventsThisRun)
                            .arg(runs)
                            .arg(questionBefore);

                const QStringList errors = errorBoxes.Take();
                QVERIFY2(errors.isEmpty(), Failure("an error box said: " + errors.join(" | ")));

                const int answer = CheckedValue();
                QVERIFY2(QuestionNo >= 0 && QuestionNo <= 31,
                         Failure(QString("QuestionNo is %1").arg(QuestionNo)));
                QVERIFY2(answer >= 0, Failure("several options are checked"));
                QVERIFY2(QuestionNo == questionBefore || QuestionNo == questionBefore + 1,
                         Failure(QString("QuestionNo jumped from %1 to %2")
                                     .arg(questionBefore)
                                     .arg(QuestionNo)));

                // Only "Начать" and "Дальше" move the score, by the answer on screen.
                int expectedScore = scoreBefore;
                if (QuestionNo != questionBefore) {
                    if (questionBefore == 0)
                        expectedScore = BaseScore;
                    else {
                        QVERIFY2(answerBefore > 0, Failure("a statement passed unanswered"));
                        const bool raising = ExpectedScoringKey[questionBefore - 1] == '+';
                        expectedScore += raising ? answerBefore : -answerBefore;
                    }
                }
                QVERIFY2(
                    Score == expectedScore,
                    Failure(QString("the score went from %1 to %2").arg(scoreBefore).arg(Score)));

                const bool asking = QuestionNo >= 1 && QuestionNo <= 30;
                if (asking) {
                    const auto [lowest, highest] = ScoreRange(QuestionNo - 1);
                    QVERIFY2(Score >= lowest && Score <= highest,
                             Failure(QString("score %1 is outside %2..%3")
                                         .arg(Score)
                                         .arg(lowest)
                                         .arg(highest)));
                    QVERIFY2(driver->Form().Button1->Enabled() == (answer > 0),
                             Failure(answer ? "\"Дальше\" is disabled with an option checked"
                                            : "\"Дальше\" is enabled with no option checked"));
                    QVERIFY2(driver->Form().ProgressBar1->Position() == QuestionNo,
                             Failure("the progress bar lags behind"));
                    QVERIFY2(Text(driver->Form().Label1->Caption())
                                 .startsWith(QString("        %1. ").arg(QuestionNo)),
                             Failure("the window shows another statement"));
                }
                QVERIFY2(driver->Form().IsResultShown() == (QuestionNo == 31),
                         Failure("the result screen and QuestionNo disagree"));
                if (QuestionNo == 31) {
                    QVERIFY2(Score >= 0 && Score <= 120,
                             Failure(QString("the final score is %1").arg(Score)));
                    ++eventsSinceResult;
                }
            }
            if (QuestionNo == 31)
                ++finishedRuns;
        }
        qInfo("%d events over %d runs, %d of them to the result.", events, runs, finishedRuns);
        // Random clicks must reach the end of the test now and then, or the
        // later statements and the result screen went untried.
        QVERIFY2(finishedRuns * 4 >= runs, "too few runs reached the result");
    }
};

QTEST_MAIN(RandomInputTest)
#include "test_random_input.moc"
