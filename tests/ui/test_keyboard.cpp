// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test taken without a mouse: Tab, arrows, Space, Enter and the digits.

#include "support/error_box_watcher.h"
#include "support/window_driver.h"
#include "support/written_tables.h"

#include "questionnaire/question_flow.h"

#include "platform/button.h"
#include "platform/radio_button.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;
    std::unique_ptr<QWidget> otherWindow;

    TForm1& Form() { return driver->Form(); }
    // The control the window's keys go to, whether the window is active or not.
    QWidget* Focused() { return driver->Window()->focusWidget(); }
    QWidget* Widget(const TControl* control) { return WindowDriver::Widget(control); }
    // Keys go to the window, as the display server sends them, and on to its
    // focused control.
    QWindow* KeyWindow() { return driver->Window()->windowHandle(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyWindow(), key, modifiers);
    }
    void Type(char character) { QTest::keyClick(KeyWindow(), character); }
    // Without a window manager nothing activates the window, yet the keys
    // reach it under the pointer; another window stands for the one that is
    // active, if any.
    void UnlessActivated(bool activated) {
        if (activated)
            return;
        otherWindow = std::make_unique<QWidget>();
        otherWindow->show();
        otherWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(otherWindow.get()));
        QVERIFY(!driver->Window()->isActiveWindow());
    }
    static void ActivatedOrNot() {
        QTest::addColumn<bool>("activated");
        QTest::newRow("active window") << true;
        QTest::newRow("window nobody activated") << false;
    }
    // A press after the double-click time is a press of its own.
    void WaitOutDoublePress() {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }

private slots:
    void init() {
        driver = std::make_unique<WindowDriver>();
        driver->Show();
        driver->Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(driver->Window()));
    }
    void cleanup() {
        otherWindow.reset();
        driver.reset();
    }

    void wholeTestByKeyboardAlone_data() { ActivatedOrNot(); }
    void wholeTestByKeyboardAlone() {
        QFETCH(bool, activated);
        UnlessActivated(activated);
        // The button is the only control to take the focus at first.
        QCOMPARE(Focused(), Widget(Form().Button1));
        Press(Qt::Key_Space);
        for (int n = 1; n <= 30; ++n) {
            QVERIFY2(Focused() == Widget(Form().RadioButton5), "focus is not on the options");
            Type(n % 2 ? '5' : '2');
            Press(Qt::Key_Tab);
            QCOMPARE(Focused(), Widget(Form().Button1));
            Press(n % 3 ? Qt::Key_Space : Qt::Key_Return);
        }
        QCOMPARE(QuestionNo, 31);
        QCOMPARE(Score, ScoreOf("525252525252525252525252525252"));
        QVERIFY(Form().IsResultShown());
    }

    // Tab and Shift+Tab leave the group of options, never move within it;
    // with "Дальше" waiting for an answer, the focus stays on its option.
    void tabNeverMovesWithinTheOptions_data() { ActivatedOrNot(); }
    void tabNeverMovesWithinTheOptions() {
        QFETCH(bool, activated);
        UnlessActivated(activated);
        Press(Qt::Key_Space);
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            Press(Qt::Key_Tab, modifiers);
            QCOMPARE(Focused(), Widget(Form().RadioButton5));
        }
        Press(Qt::Key_Down); // chooses 4 and takes the focus there
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), Widget(Form().Button1));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), Widget(driver->Option(4)));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), Widget(Form().Button1));
    }

    void digitsChooseTheOptionOfTheirValue_data() {
        QTest::addColumn<char>("digit");
        QTest::addColumn<int>("value");
        for (int value = 1; value <= 5; ++value)
            QTest::newRow(qPrintable(QString::number(value))) << char('0' + value) << value;
    }
    void digitsChooseTheOptionOfTheirValue() {
        QFETCH(char, digit);
        QFETCH(int, value);
        Press(Qt::Key_Space);
        Type(digit);
        QVERIFY(driver->Option(value)->Checked());
        QVERIFY(Form().Button1->Enabled());
        QCOMPARE(Focused(), Widget(driver->Option(value)));
    }

    // On a Russian keyboard the keys of the digits' row type letters; none
    // of them is a digit, though the low bytes of б to е are 1 to 5.
    void lettersChooseNothing() {
        Press(Qt::Key_Space);
        for (const QChar letter : QStringLiteral("бвгдеБВГДЕ"))
            QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        for (int value = 1; value <= 5; ++value)
            QVERIFY2(!driver->Option(value)->Checked(), "a letter chose an answer");
        QVERIFY(!Form().Button1->Enabled());
        QCOMPARE(QuestionNo, 1);
    }

    void digitsDoNothingOutsideAStatement() {
        Type('3');
        QCOMPARE(QuestionNo, 0);
        QVERIFY(!driver->Option(3)->Checked());
        Press(Qt::Key_Space);
        for (char digit : {'0', '6', '9'})
            Type(digit);
        for (int value = 1; value <= 5; ++value)
            QVERIFY(!driver->Option(value)->Checked());
    }

    void anArrowChoosesOnAStatementWithNothingChosen() {
        Press(Qt::Key_Space); // "Начать"; the focus is on the top option, nothing is chosen
        Press(Qt::Key_Down);
        QVERIFY(driver->Option(4)->Checked());
        QCOMPARE(Focused(), Widget(driver->Option(4)));
        QVERIFY(Form().Button1->Enabled());
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        QCOMPARE(Score, 72 - 4);
        // The next statement starts with nothing chosen again, and the first
        // arrow chooses again.
        for (int value = 1; value <= 5; ++value)
            QVERIFY(!driver->Option(value)->Checked());
        Press(Qt::Key_Down);
        QVERIFY(driver->Option(4)->Checked());
    }

    // A double press, or a key that repeats, on "Начать" or "Дальше" must not
    // answer the statement it brings up.
    void aQuickSecondPressDoesNotAnswer_data() {
        QTest::addColumn<Qt::Key>("first");
        QTest::addColumn<Qt::Key>("second");
        QTest::newRow("Space, Space") << Qt::Key_Space << Qt::Key_Space;
        QTest::newRow("Enter, Space") << Qt::Key_Return << Qt::Key_Space;
        QTest::newRow("Enter, Enter") << Qt::Key_Return << Qt::Key_Return;
    }
    void aQuickSecondPressDoesNotAnswer() {
        QFETCH(Qt::Key, first);
        QFETCH(Qt::Key, second);
        QStyleHints* hints = QGuiApplication::styleHints();
        const int doubleClickTime = hints->mouseDoubleClickInterval();
        for (int statement = 1; statement <= 2; ++statement) {
            // However slow the machine, the second press comes within the
            // double-click time.
            hints->setMouseDoubleClickInterval(60 * 1000);
            Press(first);
            Press(second);
            hints->setMouseDoubleClickInterval(doubleClickTime);
            QCOMPARE(QuestionNo, statement);
            for (int value = 1; value <= 5; ++value)
                QVERIFY2(!driver->Option(value)->Checked(),
                         "an answer was chosen that nobody chose");
            QVERIFY(!Form().Button1->Enabled());
            QCOMPARE(Focused(), Widget(Form().RadioButton5));
            // Once the person has had time to read, Space chooses.
            WaitOutDoublePress();
            Press(Qt::Key_Space);
            QVERIFY(driver->Option(5)->Checked());
            Press(Qt::Key_Tab);
        }
    }

    void arrowsMoveAmongTheOptionsAndCheckThem() {
        Press(Qt::Key_Space);
        WaitOutDoublePress();
        Press(Qt::Key_Space); // checks the focused top option
        QVERIFY(driver->Option(5)->Checked());
        Press(Qt::Key_Down);
        QVERIFY(driver->Option(4)->Checked());
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QVERIFY(driver->Option(2)->Checked());
        Press(Qt::Key_Up);
        QVERIFY(driver->Option(3)->Checked());
        QCOMPARE(Focused(), Widget(driver->Option(3)));
        QVERIFY(Form().Button1->Enabled());
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        QCOMPARE(Score, 72 - 3);
    }

    // The last "Дальше" hides the button it was pressed on; the keys that
    // pressed it must not reach it any more.
    void keysOnTheResultScreenChangeNothing_data() { ActivatedOrNot(); }
    void keysOnTheResultScreenChangeNothing() {
        QFETCH(bool, activated);
        UnlessActivated(activated);
        // The last "Дальше" is pressed by keyboard, so that it has the focus
        // as it is hidden.
        Press(Qt::Key_Space);
        for (int n = 1; n <= 30; ++n) {
            Type('4');
            Press(Qt::Key_Tab);
            Press(Qt::Key_Return);
        }
        QVERIFY(Form().IsResultShown());
        const int score = Score;
        const QImage result = driver->Grab();
        QWidget* focused = Focused();
        QVERIFY2(!focused || focused->isVisible(), "a hidden control keeps the focus");
        ErrorBoxWatcher errorBoxes;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_3})
            Press(key);
        QCOMPARE(QuestionNo, 31);
        QCOMPARE(Score, score);
        QVERIFY2(errorBoxes.Shown().isEmpty(), qPrintable(errorBoxes.Shown().join(" | ")));
        QVERIFY2(driver->Grab() == result, "the keys changed the result's picture");
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
