// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A group of controls on Qt: to a screen reader a named panel that holds its
// controls, spans only the shown ones and goes when they all do; to everyone
// else nothing changes: places, clicks, Tab order, visibility.

#include "platform/button.h"
#include "platform/control_group.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/radio_button.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

// Builds a new form before each test, with three options gathered in a group and a button left
// outside it, and drops it after the test. The tests change things through the platform's own
// controls and then look at the Qt side: the widgets' parents and places, the clicks they take,
// and what the accessibility interface reports. The plain pointers are set again by each init and
// must not be used once cleanup has reset the form. Helpers turn every place into window
// coordinates, because a grouped control's Qt parent is the group's widget and not the window.
class ControlGroupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm> form;
    TRadioButton* options[3] = {};
    TButton* button = nullptr;
    TControlGroup* group = nullptr;
    int clicks[3] = {};

    static QWidget* Widget(const TControl* control) { return NativeWidget(*control); }
    QWidget* Window() const { return NativeForm(*form); }
    // Where the control stands on the window, whatever its Qt parent.
    QRect PlaceOnWindow(const TControl* control) const {
        // mapTo climbs through all the parents in between, so the result is the same whether or
        // not the group's widget stands between control and window. The window must be an ancestor
        // of the control.
        return QRect(Widget(control)->mapTo(Window(), QPoint(0, 0)), Widget(control)->size());
    }
    // Clicks the window where Qt finds a widget at that point, as a mouse would.
    void ClickWindowAt(QPoint point) const {
        // childAt gives the innermost visible child, or null where there is none. A failed check
        // here leaves only this helper, so the calling test still runs on to its own checks.
        QWidget* target = Window()->childAt(point);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(Window(), point));
    }
    // Reaches the group through the first option's Qt parent, so it answers for the group only
    // while that option belongs to it. Qt keeps the interface; the caller must not delete it.
    QAccessibleInterface* GroupAccessible() const {
        return QAccessible::queryAccessibleInterface(Widget(options[0])->parentWidget());
    }

private slots:
    void init() {
        form = std::make_unique<TForm>(nullptr);
        for (int i = 0; i < 3; ++i) {
            clicks[i] = 0;
            options[i] = new TRadioButton(form.get());
            // The options take the rows 10 to 26, 30 to 46 and 50 to 66, which the click points
            // and the panel's height below rely on.
            options[i]->SetBounds(10, 10 + 20 * i, 150, 17);
            options[i]->SetCaption("option " + std::to_string(i));
            options[i]->SetTabOrder(i);
            options[i]->OnClick = [this, i](TObject*) { ++clicks[i]; };
        }
        button = new TButton(form.get());
        button->SetBounds(10, 80, 150, 25);
        button->SetCaption("next");
        button->SetTabOrder(3);
        // The group comes after the bounds and the Tab order are set, so the tests see whether
        // joining it keeps them.
        group = new TControlGroup(form.get(), {options[0], options[1], options[2]});
        group->SetAccessibleName("The question");
        form->SetClientSize(200, 120);
        form->Show();
        // Clicks and focus need a window that is really on the screen. If this fails, Qt Test does
        // not run the test function.
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
    }
    void cleanup() { form.reset(); }

    void controlsKeepTheirPlacesAndClicks() {
        for (int i = 0; i < 3; ++i) {
            // Exactly one widget, the group's, stands between an option and the window.
            QCOMPARE(Widget(options[i])->parentWidget()->parentWidget(), Window());
            QCOMPARE(PlaceOnWindow(options[i]), QRect(10, 10 + 20 * i, 150, 17));
        }
        // Bounds set afterwards are the window's too.
        options[2]->SetBounds(20, 55, 140, 17);
        QCOMPARE(PlaceOnWindow(options[2]), QRect(20, 55, 140, 17));
        // Option 1 spans x 10 to 159 and y 30 to 46, so the point falls inside its box.
        ClickWindowAt(QPoint(100, 38));
        QCOMPARE(clicks[1], 1);
        QVERIFY(options[1]->Checked());
        // The group lies under the window's other controls: the button takes its clicks.
        bool pressed = false;
        button->OnClick = [&pressed](TObject*) { pressed = true; };
        // The button covers y 80 to 104. A group's widget lying over it and taking the mouse would
        // be what childAt finds here, and pressed would stay false.
        ClickWindowAt(QPoint(80, 92));
        QVERIFY(pressed);
    }

    // The controls move to the group's widget in the same window, and Tab
    // keeps running in the order the window set.
    void tabRunsAsItWasSet() {
        TForm buttonForm(nullptr);
        TButton* buttons[4] = {};
        // Sorted by Tab order the buttons run 1, 3, 0, 2. Buttons 0 and 1 are in the group and 3
        // comes between them, so Tab has to leave the group, come back and leave again.
        const int tabOrders[4] = {2, 0, 3, 1};
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new TButton(&buttonForm);
            buttons[i]->SetBounds(10, 10 + 30 * i, 100, 25);
            buttons[i]->SetCaption("button " + std::to_string(i));
            buttons[i]->SetTabOrder(tabOrders[i]);
        }
        new TControlGroup(&buttonForm, {buttons[0], buttons[1]});
        buttonForm.SetClientSize(200, 150);
        buttonForm.Show();
        QVERIFY(QTest::qWaitForWindowExposed(NativeForm(buttonForm)));
        buttons[1]->SetFocus();
        // Focus arrives only once the system has made the window active, so this check is repeated
        // for a while.
        QTRY_VERIFY(Widget(buttons[1])->hasFocus());
        // Starting from button 1, the last step also checks that Tab wraps round from the end to
        // the start.
        for (const TButton* next : {buttons[3], buttons[0], buttons[2], buttons[1]}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(Widget(next)->hasFocus(),
                     qPrintable(QApplication::focusWidget()->accessibleName()));
        }
    }

    void aScreenReaderSeesANamedPanel() {
        QAccessibleInterface* accessible = GroupAccessible();
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("The question"));
        QCOMPARE(accessible->parent()->object(), static_cast<QObject*>(Window()));
        // Three children and no more: the button outside the group must not be counted.
        QCOMPARE(accessible->childCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(accessible->child(i)->object(), static_cast<QObject*>(Widget(options[i])));
        // The window is a frame, named by its caption.
        form->SetCaption("The window");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("The window"));
    }

    void thePanelSpansTheShownControls() {
        const QPoint origin = Window()->mapToGlobal(QPoint(0, 0));
        // Accessible rectangles are in screen coordinates, hence the origin. The height runs from
        // the first option's top to the last one's bottom: 50 + 17 - 10 = 57. Without the last
        // option it is 30 + 17 - 10 = 37.
        QCOMPARE(GroupAccessible()->rect(), QRect(origin + QPoint(10, 10), QSize(150, 57)));
        options[2]->SetVisible(false);
        QCOMPARE(GroupAccessible()->rect(), QRect(origin + QPoint(10, 10), QSize(150, 37)));
    }

    void thePanelGoesWithItsLastControl() {
        for (TRadioButton* option : options)
            option->SetVisible(false);
        QVERIFY(GroupAccessible()->state().invisible);
        for (TRadioButton* option : options)
            QVERIFY(!option->Visible());
        options[1]->SetVisible(true);
        QVERIFY(!GroupAccessible()->state().invisible);
        // isVisible is true only if every parent is shown too, so this also proves that the
        // group's widget came back.
        QVERIFY(Widget(options[1])->isVisible());
        QVERIFY(!Widget(options[0])->isVisible());
    }

    void freeingTheGroupLeavesTheControls() {
        // One option is hidden first because Qt hides a widget when its parent changes: the group
        // has to show the others again on the window, but not this one.
        options[2]->SetVisible(false);
        delete group;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Widget(options[i])->parentWidget(), Window());
            QCOMPARE(PlaceOnWindow(options[i]), QRect(10, 10 + 20 * i, 150, 17));
        }
        QVERIFY(options[0]->Visible());
        QVERIFY(!options[2]->Visible());
        QTest::mouseClick(Widget(options[0]), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(clicks[0], 1);
    }

    void aControlJoinsOneGroupOnly() {
        // Option 0 is already in the group made by init, so the constructor itself must throw.
        QVERIFY_THROWS_EXCEPTION(Exception, TControlGroup(form.get(), {options[0]}));
    }
};

QTEST_MAIN(ControlGroupTest)
#include "test_control_group.moc"
