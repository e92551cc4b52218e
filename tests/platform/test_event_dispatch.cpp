// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A failure that escapes an event handler is shown in the error box and the
// program goes on.

#include "platform/application.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/qt/form_widget.h"

#include "support/error_box_watcher.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>

// Makes button and paint handlers throw, then checks which messages reached the error box and that
// the form still works. Each test gets a new form with one button from init; the watcher collects
// the texts of the boxes, which are compared after the events have been sent.
class EventDispatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm> form;
    TButton* button = nullptr;
    int runs = 0;

private slots:
    void init() {
        runs = 0;
        form = std::make_unique<TForm>(nullptr);
        button = new TButton(form.get());
        button->SetBounds(10, 10, 100, 25);
        form->SetClientSize(200, 100);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(NativeForm(*form)));
    }
    void cleanup() { form.reset(); }

    void failureIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("platform failure") << 0 << "Нет такой картинки";
        QTest::newRow("standard library failure") << 1 << "out of range";
        // A thrown int carries no text of its own, so a fixed message is expected in its place.
        QTest::newRow("anything else")
            << 2 << "Действие прервано непредвиденной ошибкой. Программа продолжает работу.";
    }
    void failureIsShownAndTheProgramGoesOn() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        button->OnClick = [this, kind](TObject*) {
            ++runs;
            if (kind == 0)
                throw Exception("Нет такой картинки");
            if (kind == 1)
                throw std::out_of_range("out of range");
            throw 42;
        };
        ErrorBoxWatcher errorBoxes;
        QTest::mouseClick(NativeWidget(*button), Qt::LeftButton);
        // The second click proves that the button still runs its handler after a failure, hence
        // two equal messages and two runs.
        QTest::mouseClick(NativeWidget(*button), Qt::LeftButton);
        QCOMPARE(errorBoxes.Shown(), QStringList({message, message}));
        QCOMPARE(runs, 2);
        QVERIFY(NativeForm(*form)->isVisible());
    }

    void failureWhilePaintingIsShownAfterThePaint() {
        ErrorBoxWatcher errorBoxes;
        bool failed = false;
        form->OnPaint = [&failed](TObject*) {
            if (failed)
                return; // the repaint after the box closes draws normally
            // Set before the throw, so that only the first paint fails. Otherwise every later
            // repaint would add another message and the comparison with a single one would not
            // hold.
            failed = true;
            throw Exception("paint failed");
        };
        form->Repaint();
        // The box may come after Repaint has returned, so the check waits for it while events are
        // processed.
        QTRY_COMPARE(errorBoxes.Shown(), QStringList({"paint failed"}));
    }

    void drawingOutsideThePaintIsRefused() {
        // No paint is running here, so asking for the canvas or drawing on it has to throw.
        QVERIFY_THROWS_EXCEPTION(Exception, form->Canvas()->Ellipse(0, 0, 10, 10));
    }
};

QTEST_MAIN(EventDispatchTest)
#include "test_event_dispatch.moc"
