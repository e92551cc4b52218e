// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets: names for every control, news of the statement
// and the counter, and the result in words.

#include "support/window_driver.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QList<QPair<QObject*, QAccessible::Event>> updates;
void RecordUpdate(QAccessibleEvent* event) {
    updates.append({event->object(), event->type()});
}

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

private slots:
    void initTestCase() {
        // As a screen reader would: the platform's accessibility switched on,
        // and every update caught on its way to the reader.
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility);
        accessibility->setActive(true);
        QAccessible::installUpdateHandler(RecordUpdate);
    }
    void init() {
        updates.clear();
        driver = std::make_unique<WindowDriver>();
        driver->Show();
    }
    void cleanup() { driver.reset(); }

    void everyControlHasAName() {
        QCOMPARE(AccessibleText(driver->Window(), QAccessible::Name), QString::fromUtf8("Кворнел"));
        for (QWidget* child : driver->Window()->findChildren<QWidget*>())
            QVERIFY2(!AccessibleText(child, QAccessible::Name).isEmpty(),
                     child->metaObject()->className());
        QCOMPARE(
            AccessibleText(WindowDriver::Widget(driver->Form().ProgressBar1), QAccessible::Name),
            QString::fromUtf8("Пройдено вопросов"));
    }

    void statementAndCounterAreAnnounced() {
        driver->ClickButton();
        driver->ClickAnswer(3);
        updates.clear();
        driver->ClickButton();
        QObject* statement = WindowDriver::Widget(driver->Form().Label1);
        QObject* counter = WindowDriver::Widget(driver->Form().Label2);
        QVERIFY(updates.contains({statement, QAccessible::NameChanged}));
        QVERIFY(updates.contains({counter, QAccessible::NameChanged}));
        QVERIFY(AccessibleText(statement, QAccessible::Name)
                    .startsWith(QString::fromUtf8("        2. ")));
        QCOMPARE(AccessibleText(counter, QAccessible::Name),
                 QString::fromUtf8("Осталось вопросов:28"));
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
        QVERIFY(updates.contains({driver->Window(), QAccessible::DescriptionChanged}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
