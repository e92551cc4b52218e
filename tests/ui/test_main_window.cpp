// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: its place, size, texts, controls and keyboard order.

#include "support/window_test.h"

#include "ui/main_window_layout.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/qt/form_widget.h"
#include "platform/radio_button.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// Both the layout test and the font test read this string, so a change here alters the expected
// caption and the measured text together. The eight leading spaces are part of the caption and
// take up width. The pieces are joined before decoding, so the space that ends each piece is what
// separates the words there.
const QString IntroText = QString::fromUtf8(
    "        Запущенная вами программа является тестом определения степени уверенности в себе. "
    "Если у Вас хватит уверенности пройти тест, - жмите начать и отвечайте на 30 вопросов, "
    "выражая степень своего согласия или не согласия.");
const QString HintText = QString::fromUtf8(
    "В конце теста Вы увидите на 120 бальной шкале - на сколько вы себя оцениваете.");

} // namespace

// The slots inspect the opened window from two sides: through the form's controls, as the program
// sees them, and through the Qt widgets that WindowDriver::Widget finds for them. Slots ending in
// _data supply the rows for the slot of the same name. Several tests need the window still on its
// opening screen: the options must be disabled, the button must read "Начать" and the result must
// not be shown.
class MainWindowTest : public WindowTest {
    Q_OBJECT

    QWidget* ControlNamed(const QString& name) const {
        TForm1& form = driver->Form();
        // Rows carry a control's name, not a pointer, so the control is looked up while the row
        // runs, in the window that driver holds at that moment.
        const std::pair<const char*, TControl*> controls[] = {
            {"Label1", form.Label1},
            {"RadioButton1", form.RadioButton1},
            {"RadioButton2", form.RadioButton2},
            {"RadioButton3", form.RadioButton3},
            {"RadioButton4", form.RadioButton4},
            {"RadioButton5", form.RadioButton5},
            {"Button1", form.Button1},
            {"Label2", form.Label2},
            {"ProgressBar1", form.ProgressBar1},
        };
        for (const auto& [controlName, control] : controls)
            if (name == QLatin1String(controlName))
                return WindowDriver::Widget(control);
        // A misspelt name in a row ends here, and the caller's QVERIFY turns the null into a
        // failed row before anything is read through it.
        return nullptr;
    }

private slots:
    void windowOpensCentredAtItsSize() {
        QWidget* window = driver->Window();
        QCOMPARE(window->windowTitle(), QString::fromUtf8("Кворнел"));
        QCOMPARE(window->size(), WindowDriver::DesignedSize());
        QCOMPARE(driver->Form().ClientWidth(), WindowDriver::DesignedSize().width());
        QCOMPARE(driver->Form().ClientHeight(), WindowDriver::DesignedSize().height());
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame is only known once the window is up, so allow for its width.
        const QPoint offCentre = window->frameGeometry().center() - desktop.center();
        // The Manhattan length adds the two offsets: 2 pixels across and 2 down give 4 and pass, 3
        // and 2 give 5 and fail.
        QVERIFY2(offCentre.manhattanLength() <= 4, "the window is not centred on the desktop");
        QCOMPARE(window->palette().color(QPalette::Window),
                 QGuiApplication::palette().color(QPalette::Button));
        // With no icon the list of sizes is empty and value(0) gives an invalid QSize, so the
        // comparison fails without reading past the end.
        QCOMPARE(window->windowIcon().availableSizes().value(0), QSize(32, 32));
        QVERIFY(!driver->Form().IsResultShown());
    }

    // The icon is the built-in picture pixel for pixel, as Qt's own PBM
    // reader reads it.
    void iconShowsTheBuiltInPicture() {
        // QImage counts images of different formats as unequal, so both sides are brought to RGB32
        // before they are compared.
        const QImage shown = driver->Window()
                                 ->windowIcon()
                                 .pixmap(QSize(32, 32))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage built(QStringLiteral(":/icons/MAINICON"));
        // A missing resource loads as a null image. Checked first, it is reported as such and
        // cannot match an equally null icon.
        QVERIFY2(!built.isNull(), "no icon is built in");
        QCOMPARE(shown, built.convertToFormat(QImage::Format_RGB32));
    }

    void fontIsAStandInWithCyrillicAtElevenPixels() {
        // QFontInfo tells which font was really resolved, where QFont itself would repeat what was
        // asked for. The test therefore needs this family installed or supplied on the machine it
        // runs on.
        const QFontInfo font(driver->Window()->font());
        QCOMPARE(font.family(), QString("Liberation Sans"));
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(QFontMetrics(driver->Window()->font()).inFontUcs4(U'Ж'));
    }

    // Whatever face the desktop resolves, every text with a box of a fixed
    // size fits it: the one-line texts in their widths, the intro and the
    // hint wrapped at theirs in the lines their boxes hold. Qt draws text at
    // the places it measures it at, so no margin is kept beyond.
    void fontLetsEveryTextFitItsBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // A height of 0 marks a text that must stay on one line, and its width is then the limit.
        // With another height the text is wrapped at the width and its height is the limit.
        const auto row = [](const char* name, const QString& text, int width, int height) {
            QTest::newRow(name) << text << width << height;
        };
        row("intro", IntroText, 277, 65);
        row("hint", HintText, 272, 37);
        row("count", QString::fromUtf8("Осталось вопросов:29"), 272, 0);
        row("bottom option", QString::fromUtf8("описание совсем не верно"), 160, 0);
        row("top option", QString::fromUtf8("очень характерно для меня"), 160, 0);
        row("longest caption", QString::fromUtf8("чем выше, тем вы увереннее."), 153, 0);
        row("first caption", QString::fromUtf8("Ваш результат"), 91, 0);
        row("widest legend row", QString::fromUtf8(" 25-48: скорее не уверен, чем уверен "), 203, 0);
    }
    void fontLetsEveryTextFitItsBox() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        const QFontMetrics metrics(driver->Window()->font());
        if (height == 0) {
            // The advance includes spaces at the ends, so the legend row's leading and trailing
            // spaces count towards its 203 pixels.
            QVERIFY2(metrics.horizontalAdvance(text) <= width,
                     qPrintable(QString::number(metrics.horizontalAdvance(text)) + " wide"));
            return;
        }
        // The 1000 is just room to wrap downwards. The rectangle returned has the height the
        // wrapped text really takes.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text);
        QVERIFY2(wrapped.height() <= height,
                 qPrintable(QString::number(wrapped.height()) + " high"));
    }

    void controlsStartAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        const auto row = [](const char* name, QRect bounds, const QString& caption, bool enabled) {
            QTest::newRow(name) << QString(name) << bounds << caption << enabled;
        };
        // The options stand 16 pixels apart but are 17 high, so neighbours share one pixel row:
        // the top one covers 80 to 96 and the next starts at 96. Values fall from 5 at the top to
        // 1 at the bottom.
        row("Label1", QRect(8, 8, 277, 65), IntroText, true);
        row("RadioButton5", QRect(24, 80, 180, 17), QString::fromUtf8("очень характерно для меня"),
            false);
        row("RadioButton4", QRect(24, 96, 180, 17), QString::fromUtf8("скорее да, чем нет"), false);
        row("RadioButton3", QRect(24, 112, 180, 17), QString::fromUtf8("50 на 50"), false);
        row("RadioButton2", QRect(24, 128, 180, 17), QString::fromUtf8("скорее нет, чем да"),
            false);
        row("RadioButton1", QRect(24, 144, 180, 17), QString::fromUtf8("описание совсем не верно"),
            false);
        row("Button1", QRect(8, 168, 281, 25), QString::fromUtf8("Начать"), true);
        row("Label2", QRect(8, 200, 272, 26), HintText, true);
        // The empty caption is a filler, as the progress bar's branch below does not read it.
        row("ProgressBar1", QRect(296, 8, 9, 225), QString(), true);
    }
    void controlsStartAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QWidget* widget = ControlNamed(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), bounds);
        QCOMPARE(widget->isEnabled(), enabled);
        QVERIFY(widget->isVisible());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            // The mask drops the vertical flags, so the vertical alignment is left unchecked.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QVERIFY(label->wordWrap());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            // This branch serves the options and the push button alike, as isChecked is false for
            // a button that cannot be checked.
            QVERIFY(!button->isChecked());
        } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 30);
            // A QProgressBar that was never given a value reports one below its minimum, here -1,
            // so 0 shows that the value was set.
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->orientation(), Qt::Vertical);
        }
    }

    void tabRunsFromTheBottomOptionUpToTheButton() {
        TForm1& form = driver->Form();
        // The walk looks at focus policy and not at whether a control is enabled, so the options
        // count although they are disabled on the opening screen.
        const TControl* expected[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                      form.RadioButton4, form.RadioButton5, form.Button1};
        // The chain is a ring through every widget of the window; a ring with
        // nothing that takes focus must fail the test, not spin forever.
        const auto widgetCount = driver->Window()->findChildren<QWidget*>().size() + 1;
        QWidget* widget = WindowDriver::Widget(expected[0]);
        for (const TControl* control : expected) {
            QCOMPARE(widget, WindowDriver::Widget(control));
            // The count starts afresh for each control and grows with each widget passed that
            // takes no focus. At widgetCount, which includes the window itself, the ring has been
            // walked once round and the loop gives up.
            qsizetype steps = 0;
            do
                widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus && ++steps < widgetCount);
            // The loop can end on a control or on a used-up count, and this check tells the two
            // apart.
            QVERIFY2(widget->focusPolicy() != Qt::NoFocus, "Tab reaches no control at all");
        }
    }

    void onTheIntroOnlyTheButtonTakesTheKeyboard() {
        QWidget* button = WindowDriver::Widget(driver->Form().Button1);
        // hasFocus is true only in the active window, so the window is activated before the button
        // is given the focus.
        driver->Window()->activateWindow();
        button->setFocus();
        QTest::keyClick(driver->Window(), Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        // Qt reports Shift+Tab as a key of its own, Backtab. With the options disabled, both
        // directions lead round to the button again.
        QTest::keyClick(driver->Window(), Qt::Key_Backtab);
        QVERIFY(button->hasFocus());
    }

    void spaceOrEnterOnTheFocusedButtonPressesIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceOrEnterOnTheFocusedButtonPressesIt() {
        QFETCH(int, key);
        QWidget* button = WindowDriver::Widget(driver->Form().Button1);
        button->setFocus();
        // A Qt button reacts to Space on release, so a full click is sent, not just the press. It
        // goes straight to the button.
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(Text(driver->Form().Button1->Caption()), QString::fromUtf8("Дальше"));
    }

    void dragResizeSpringsBackButMaximiseWorks() {
        QWidget* window = driver->Window();
        window->resize(400, 300);
        // The size may be put back only after resize has returned, so the check is repeated while
        // events are processed.
        QTRY_COMPARE(window->size(), WindowDriver::DesignedSize());
        window->showMaximized();
        QTRY_VERIFY(window->width() > WindowDriver::DesignedSize().width() &&
                    window->height() > WindowDriver::DesignedSize().height());
        // Controls keep their place and size in the larger window: nothing stretches or moves with
        // it.
        QCOMPARE(WindowDriver::Widget(driver->Form().Button1)->geometry(), QRect(8, 168, 281, 25));
        window->showNormal();
        QTRY_COMPARE(window->size(), WindowDriver::DesignedSize());
    }

    void everyFixedTextFitsItsBox() {
        TForm1& form = driver->Form();
        // Here the widgets are asked, so their own margins and the options' radio circles count,
        // where the font test measures bare text. The cast is unchecked and relies on a QLabel
        // standing behind the control.
        auto* label1 = static_cast<QLabel*>(WindowDriver::Widget(form.Label1));
        QVERIFY2(label1->heightForWidth(277) <= 65, "the intro text is cut off at the bottom");
        auto* label2 = static_cast<QLabel*>(WindowDriver::Widget(form.Label2));
        QVERIFY2(label2->heightForWidth(272) <= 26, "the hint needs more than two lines");
        for (const TRadioButton* option : {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                           form.RadioButton4, form.RadioButton5}) {
            QWidget* widget = WindowDriver::Widget(option);
            QVERIFY2(widget->sizeHint().width() <= 180,
                     qPrintable("option caption cut off: " + Text(option->Caption())));
        }
    }
};

// The class is declared in a .cpp file, so the generated .moc has to be included below for its
// slots to be found and linked.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
