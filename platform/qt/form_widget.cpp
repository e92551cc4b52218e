// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_widget.h"

#include "platform/qt/accessible_roles.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/event_dispatch.h"
#include "platform/exception.h"
#include "platform/form.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

FormWidget::FormWidget(TForm& form) : form_(form) {
    InstallAccessibleRoles();
    setAutoFillBackground(true);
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

void FormWidget::paintEvent(QPaintEvent*) {
    // Qt has filled the background with the window colour already.
    QPainter painter(this);
    TCanvas& canvas = *form_.Canvas();
    canvas.NativeData().painter = &painter;
    const std::optional<String> failure = RunHandler(form_.OnPaint, &form_);
    canvas.NativeData().painter = nullptr;
    painter.end();
    // An error box opened inside a paint event would paint over itself, so it waits.
    if (failure)
        QTimer::singleShot(
            0, this, [message = *failure] { Application->ShowException(Exception(message)); });
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    // Only plain characters; keys that move focus or press buttons stay Qt's.
    const QString text = event->text();
    if (!form_.OnKeyPress || text.size() != 1 || text.at(0).unicode() < 0x20 ||
        text.at(0).unicode() > 0x7E) {
        QWidget::keyPressEvent(event);
        return;
    }
    char key = static_cast<char>(text.at(0).unicode());
    Dispatch([this, &key](TObject* sender) { form_.OnKeyPress(sender, key); }, &form_);
    if (key != '\0')
        QWidget::keyPressEvent(event);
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
