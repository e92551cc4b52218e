// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.h"

#include "platform/event_dispatch.h"
#include "platform/qt/native.h"

#include <QPushButton>

namespace {
QPushButton* AsButton(const TControl& control) {
    return static_cast<QPushButton*>(NativeWidget(control));
}
} // namespace

TButton::TButton(TForm* form) : TControl(form, std::make_unique<Native>(new QPushButton)) {
    QPushButton* button = AsButton(*this);
    // Outside dialogs Qt presses a focused button on Space only; Enter should too.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Dispatch(OnClick, this); });
}

String TButton::Caption() const {
    return AsButton(*this)->text().toStdString();
}

void TButton::SetCaption(const String& caption) {
    AsButton(*this)->setText(QString::fromStdString(caption));
}
