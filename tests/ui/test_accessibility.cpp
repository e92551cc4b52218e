// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets: a named window that describes the intro, names
// for every control, each statement as the name of the options' group with
// the focus going straight into it, and the result in words. Orca itself
// reads them in test_screen_reader.

#include "support/window_driver.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

} // namespace

// What the accessibility tree says, read as a screen reader reads it; the
// platform's accessibility need not be on for that. Whether Orca then says
// it is test_screen_reader's part.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

private slots:
    void init() {
        driver = std::make_unique<WindowDriver>();
        driver->Show();
    }
    void cleanup() { driver.reset(); }

    void everyControlHasAName() {
        QCOMPARE(AccessibleText(driver->Window(), QAccessible::Name), QString::fromUtf8("Кворнел"));
        for (QWidget* child : driver->Window()->findChildren<QWidget*>()) {
            // The options' group is named by each statement, and has no name before.
            if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Grouping)
                continue;
            QVERIFY2(!AccessibleText(child, QAccessible::Name).isEmpty(),
                     child->metaObject()->className());
        }
        QCOMPARE(
            AccessibleText(WindowDriver::Widget(driver->Form().ProgressBar1), QAccessible::Name),
            QString::fromUtf8("Номер вопроса"));
    }

    // Orca reads a frame's description after its name as the window appears.
    void theWindowIsAFrameThatDescribesTheIntro() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(driver->Window());
        QCOMPARE(window->role(), QAccessible::Window);
        const QString description = window->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QString::fromUtf8(
                     "Запущенная вами программа является тестом определения степени уверенности")),
                 qPrintable(description));
        QVERIFY2(description.endsWith(QString::fromUtf8(
                     "выражая степень своего согласия или не согласия. В конце теста Вы увидите на "
                     "120 бальной шкале - на сколько вы себя оцениваете.")),
                 qPrintable(description));
        driver->ClickButton();
        QCOMPARE(window->text(QAccessible::Description), QString());
    }

    // Orca reads the name of a group as the focus comes into it from outside,
    // and not while it moves within: the statement once, then the options.
    void theStatementNamesTheOptionsGroup() {
        QObject* group = WindowDriver::Widget(driver->Form().RadioButton5)->parentWidget();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(group);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QCOMPARE(accessible->childCount(), 5);
        for (int value = 1; value <= 5; ++value) {
            QCOMPARE(WindowDriver::Widget(driver->Option(value))->parentWidget(), group);
            // Each option names the digit that chooses it: its value.
            QCOMPARE(AccessibleText(WindowDriver::Widget(driver->Option(value)),
                                    QAccessible::Description),
                     QString::fromUtf8("клавиша %1").arg(value));
        }
        driver->ClickButton();
        QCOMPARE(accessible->text(QAccessible::Name),
                 QString::fromUtf8("1. Большинство людей, кажется, напористее и увереннее меня. "
                                   "Осталось вопросов:29"));
        driver->ClickAnswer(3);
        driver->ClickButton();
        QVERIFY(
            accessible->text(QAccessible::Name).startsWith(QString::fromUtf8("2. Из-за робости")));
        QVERIFY(accessible->text(QAccessible::Name)
                    .endsWith(QString::fromUtf8("Осталось вопросов:28")));
    }

    // Were the button disabled while it had the focus, Qt would move the focus
    // to the next option on its own, into the group, and the move to the top
    // option would stay within it: Orca would not say the statement.
    void theFocusGoesStraightFromTheButtonToTheTopOption() {
        QList<QWidget*> focused;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged,
                             [&focused](QWidget*, QWidget* now) { focused.append(now); });
        driver->ClickButton();
        for (int statement = 1; statement <= 3; ++statement) {
            driver->ClickAnswer(2);
            QWidget* button = WindowDriver::Widget(driver->Form().Button1);
            button->setFocus();
            QTRY_VERIFY(button->hasFocus());
            focused.clear();
            QTest::keyClick(button, Qt::Key_Space);
            QCOMPARE(focused, QList<QWidget*>{WindowDriver::Widget(driver->Form().RadioButton5)});
        }
        QObject::disconnect(watch);
    }

    // With no answer chosen, Tab and Enter find "Дальше" disabled and move
    // nothing; the focused option tells why, as Orca reads a new description
    // of the focused object out, until an answer is chosen.
    void tabOrEnterWithNoAnswerTellsWhyTheButtonWaits_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void tabOrEnterWithNoAnswerTellsWhyTheButtonWaits() {
        QFETCH(int, key);
        const QString why = QString::fromUtf8("Кнопка Дальше недоступна, пока не выбран ответ. "
                                              "Ответ выбирают стрелками или цифрой от 1 до 5.");
        const auto description = [](const TControl* control) {
            return AccessibleText(WindowDriver::Widget(control), QAccessible::Description);
        };
        TForm1& form = driver->Form();
        driver->Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(driver->Window()));
        // On the intro the button takes the key itself.
        QTest::keyClick(WindowDriver::Widget(form.Button1), Qt::Key_Tab);
        QCOMPARE(description(form.RadioButton5), QString::fromUtf8("клавиша 5"));

        driver->ClickButton();
        QWidget* top = WindowDriver::Widget(form.RadioButton5);
        QCOMPARE(QApplication::focusWidget(), top);
        QTest::keyClick(top, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), top);
        QVERIFY(!form.Button1->Enabled());
        QCOMPARE(description(form.RadioButton5), why);
        for (int value = 1; value <= 4; ++value)
            QCOMPARE(description(driver->Option(value)),
                     QString::fromUtf8("клавиша %1").arg(value));

        // Once an answer is chosen the option names its digit again, and
        // the keys reach the button as ever.
        QTest::keyClick(top, Qt::Key_Down);
        QCOMPARE(description(form.RadioButton5), QString::fromUtf8("клавиша 5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(description(form.RadioButton4), QString::fromUtf8("клавиша 4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), WindowDriver::Widget(form.Button1));
    }

    void resultIsGivenInWords_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0
                           << QString::fromUtf8(
                                  "Ваш результат: 0 из 120. 0-24: очень неуверен в себе");
        QTest::newRow("25") << 25
                            << QString::fromUtf8(
                                   "Ваш результат: 25 из 120. 25-48: скорее не уверен, чем уверен");
        QTest::newRow("72") << 72
                            << QString::fromUtf8(
                                   "Ваш результат: 72 из 120. 49-72: среднее значение уверенности");
        QTest::newRow("96") << 96
                            << QString::fromUtf8("Ваш результат: 96 из 120. 73-96: уверен в себе");
        QTest::newRow("120") << 120
                             << QString::fromUtf8(
                                    "Ваш результат: 120 из 120. 97-120: слишком самоуверен");
    }
    void resultIsGivenInWords() {
        QFETCH(int, score);
        QFETCH(QString, words);
        driver->TakeTestScoring(score);
        QCOMPARE(AccessibleText(driver->Window(), QAccessible::Description), words);
        // The controls are gone and the window has the focus, so Orca reads
        // the window, and its description with it; the group is gone too.
        QVERIFY(driver->Window()->hasFocus());
        QObject* group = WindowDriver::Widget(driver->Form().RadioButton5)->parentWidget();
        QVERIFY(QAccessible::queryAccessibleInterface(group)->state().invisible);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
