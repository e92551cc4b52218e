// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options' click rules: a click event whenever an option becomes checked,
// by the user or by code, and never otherwise.

#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/radio_button.h"

#include <QTest>
#include <QWidget>

#include <memory>

// Counts the click events of three options on one form while they are checked by mouse and by
// code. Every test starts from init, which makes a new form and sets the counters to zero, as the
// test object itself is shared by all the tests. The checks compare the counters with the options'
// checked state, so a missing event and an extra one both show.
class RadioButtonTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm> form;
    TRadioButton* options[3] = {};
    int clicks[3] = {};

    QWidget* Widget(int index) const { return NativeWidget(*options[index]); }
    void Click(int index) {
        // Six pixels from the left edge is on the circle, at half the height.
        QTest::mouseClick(Widget(index), Qt::LeftButton, {},
                          QPoint(6, Widget(index)->height() / 2));
    }
    int CheckedCount() const {
        int count = 0;
        for (const TRadioButton* option : options)
            count += option->Checked() ? 1 : 0;
        return count;
    }

private slots:
    void init() {
        form = std::make_unique<TForm>(nullptr);
        for (int i = 0; i < 3; ++i) {
            clicks[i] = 0;
            options[i] = new TRadioButton(form.get());
            options[i]->SetBounds(10, 10 + 20 * i, 150, 17);
            options[i]->SetCaption("option " + std::to_string(i));
            options[i]->OnClick = [this, i](TObject* sender) {
                // A wrong sender makes QCOMPARE leave the handler before the count, so the counter
                // falls short as well.
                QCOMPARE(sender, static_cast<TObject*>(options[i]));
                ++clicks[i];
            };
        }
        form->SetClientSize(200, 100);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(NativeForm(*form)));
    }
    void cleanup() { form.reset(); }

    // The whole box of an option answers a click, not only its circle and
    // caption, as an option of the original desktop does.
    void clickAnywhereInTheBoxChecks_data() {
        QTest::addColumn<int>("x");
        QTest::newRow("on the circle") << 6;
        QTest::newRow("right of the caption") << 120;
        // The box is 150 wide, so x runs from 0 to 149 and this is its last column.
        QTest::newRow("at the box's right edge") << 149;
    }
    void clickAnywhereInTheBoxChecks() {
        QFETCH(int, x);
        QTest::mouseClick(Widget(1), Qt::LeftButton, {}, QPoint(x, Widget(1)->height() / 2));
        QVERIFY(options[1]->Checked());
        QCOMPARE(clicks[1], 1);
    }

    void userClickChecksTheOptionAndUnchecksTheOthers() {
        Click(0);
        Click(2);
        QVERIFY(options[2]->Checked());
        QCOMPARE(CheckedCount(), 1);
        // Still 1 although option 0 has since been unchecked by the click on option 2: losing the
        // check fires nothing.
        QCOMPARE(clicks[0], 1);
        QCOMPARE(clicks[1], 0);
        QCOMPARE(clicks[2], 1);
    }

    void clickOnTheCheckedOptionFiresNothing() {
        Click(1);
        Click(1);
        QVERIFY(options[1]->Checked());
        QCOMPARE(clicks[1], 1);
    }

    void checkingByCodeFiresTheClickAndUncheckingDoesNot() {
        options[0]->SetChecked(true);
        QCOMPARE(clicks[0], 1);
        options[1]->SetChecked(true);
        QVERIFY(!options[0]->Checked());
        // Option 0 was just unchecked by its neighbour, by code this time, and again gets no
        // event.
        QCOMPARE(clicks[0], 1);
        QCOMPARE(clicks[1], 1);
        options[1]->SetChecked(false);
        QCOMPARE(clicks[1], 1);
    }

    void everyOptionCanBeUncheckedByCode() {
        Click(2);
        // Qt by itself refuses to uncheck the checked button of an exclusive group, so
        // SetChecked(false) has to get past that.
        for (TRadioButton* option : options)
            option->SetChecked(false);
        QCOMPARE(CheckedCount(), 0);
        // The group still works after being emptied.
        Click(0);
        Click(1);
        // Two clicks and one checked option: the options exclude each other again after all were
        // unchecked.
        QCOMPARE(CheckedCount(), 1);
        QVERIFY(options[1]->Checked());
    }
};

QTEST_MAIN(RadioButtonTest)
#include "test_radio_button.moc"
