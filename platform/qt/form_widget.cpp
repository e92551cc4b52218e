// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_widget.h"

#include "platform/qt/accessible_roles.h"
#include "platform/qt/announcer_widget.h"
#include "platform/qt/canvas_driver.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/event_dispatch.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/placement.h"
#include "platform/qt/x11_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// How often and how long the window manager is asked whether it offers
// maximise, until it has taken the window in.
constexpr int ManagerCheckMilliseconds = 20;
constexpr int ManagerChecks = 250;
// How many times the new frame is looked for after the border changed.
constexpr int FrameChecks = 50;
// A size step larger than any screen.
constexpr int FixedSizeStep = 16384;

} // namespace

FormWidget::FormWidget(TForm& form) : form_(form) {
    InstallAccessibleRoles();
    setAutoFillBackground(true);
    QCoreApplication::instance()->installEventFilter(this);
}

void FormWidget::KeepClientSize(bool keep) {
    keepClientSize_ = keep;
    setMinimumSize(keep ? clientSize_ : QSize());
    RestoreClientSize();
}

void FormWidget::SetClientSize(QSize size) {
    clientSize_ = size;
    if (keepClientSize_)
        setMinimumSize(size);
    resize(size);
}

void FormWidget::KeepMaximiseWithFixedBorder() {
    switch (X11MaximiseOffered(*this)) {
    case X11Maximise::Offered:
        return;
    case X11Maximise::Withheld:
        setBaseSize(clientSize_);
        setSizeIncrement(FixedSizeStep, FixedSizeStep);
        X11OfferBorder(*this, X11Border::ResizableForMaximise);
        if (centred_)
            CentreInChangedFrame(FrameChecks);
        return;
    case X11Maximise::NotYetKnown:
        if (++maximiseChecks_ < ManagerChecks)
            QTimer::singleShot(ManagerCheckMilliseconds, this,
                               [this] { KeepMaximiseWithFixedBorder(); });
        return;
    }
}

void FormWidget::PlaceCentred(QMargins frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window is placed by its client area, within the frame.
    const QRect area = screen->availableGeometry();
    const TPoint place = DesktopCentredPlace(
        {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
        width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom());
    // Before the window is shown Qt knows no frame, and a widget's move()
    // places the client area; once shown, move() places the frame, so the
    // native window, which always takes the client area, is moved instead.
    const QPoint client(place.X + frame.left(), place.Y + frame.top());
    if (QWindow* native = windowHandle(); native && isVisible())
        native->setPosition(client);
    else
        move(client);
    centred_ = true;
    frame_ = frame;
}

void FormWidget::CentreInChangedFrame(int checksLeft) {
    const std::optional<QMargins> frame = X11CurrentFrameExtents(*this);
    if (frame && *frame != frame_) {
        if (windowState() == Qt::WindowNoState)
            PlaceCentred(*frame);
        return;
    }
    if (checksLeft > 0)
        QTimer::singleShot(ManagerCheckMilliseconds, this,
                           [this, checksLeft] { CentreInChangedFrame(checksLeft - 1); });
}

void FormWidget::paintEvent(QPaintEvent*) {
    // Qt has filled the background with the window colour already.
    QPainter painter(this);
    QtCanvasDriver& canvas = static_cast<QtCanvasDriver&>(form_.Canvas()->Driver());
    canvas.Painter = &painter;
    const std::optional<String> failure = form_.Paint();
    canvas.Painter = nullptr;
    painter.end();
    // An error box opened inside a paint event would paint over itself, so it waits.
    if (failure)
        QTimer::singleShot(0, this, [message = *failure] { ShowPaintFailure(message); });
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    // Only one whole character typed; keys that move focus or press buttons
    // stay Qt's.
    const QList<uint> typed = event->text().toUcs4();
    if (typed.size() != 1 || !form_.TakeCharacter(typed.front()))
        QWidget::keyPressEvent(event);
}

void FormWidget::Announce(const QString& text) {
    if (!announcer_)
        announcer_ = new AnnouncerWidget(this);
    announcer_->Announce(text);
}

// A key held down repeats its press alone, as on other platforms: the
// releases X reports between the repeats are none of the layer's.
bool FormWidget::TakeKey(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyPress)
        return form_.TakeKeyDown(VirtualKey(key), (key.modifiers() & Qt::ShiftModifier) != 0);
    return !key.isAutoRepeat() && form_.TakeKeyUp(VirtualKey(key));
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    // A key goes to the focused widget first, then up through its parents;
    // it is told once, as it reaches the focused widget of this window. The
    // window's own focus counts, active or not: keys reach an inactive
    // window where nothing activates it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const QWidget* focus = focusWidget();
        const bool reachesThisWindow = focus ? watched == focus : watched == this;
        if (reachesThisWindow && TakeKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The border cannot refuse a drag, so the window goes back to its size.
    if (keepClientSize_ && size() != clientSize_)
        QTimer::singleShot(0, this, [this] { RestoreClientSize(); });
}

void FormWidget::RestoreClientSize() {
    const Qt::WindowStates resized =
        Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (keepClientSize_ && !(windowState() & resized) && size() != clientSize_)
        resize(clientSize_);
}
