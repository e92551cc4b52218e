// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.h"

#include "platform/event_dispatch.h"

#include <QPushButton>

namespace {
QPushButton* AsButton(QWidget* widget) {
    return static_cast<QPushButton*>(widget);
}
} // namespace

TButton::TButton(TForm* form) : TControl(form, new QPushButton) {
    QPushButton* button = AsButton(Widget());
    // Outside dialogs Qt presses a focused button on Space only; Enter should too.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Dispatch(OnClick, this); });
}

String TButton::Caption() const {
    return AsButton(Widget())->text().toStdString();
}

void TButton::SetCaption(const String& caption) {
    AsButton(Widget())->setText(QString::fromStdString(caption));
}
