// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_button.h"

#include "platform/event_dispatch.h"
#include "platform/qt/native.h"

#include <QRadioButton>

namespace {
QRadioButton* AsRadio(const TControl& control) {
    return static_cast<QRadioButton*>(NativeWidget(control));
}
} // namespace

TRadioButton::TRadioButton(TForm* form) : TControl(form, std::make_unique<Native>(new QRadioButton)) {
    QObject::connect(AsRadio(*this), &QRadioButton::toggled, [this](bool checked) {
        if (checked)
            Dispatch(OnClick, this);
    });
}

String TRadioButton::Caption() const {
    return AsRadio(*this)->text().toStdString();
}

void TRadioButton::SetCaption(const String& caption) {
    AsRadio(*this)->setText(QString::fromStdString(caption));
}

bool TRadioButton::Checked() const {
    return AsRadio(*this)->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    QRadioButton* radio = AsRadio(*this);
    if (checked) {
        radio->setChecked(true);
        return;
    }
    // Qt refuses to uncheck the checked member of an exclusive group, so the
    // option leaves the group for the moment it takes.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}
