// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_button.h"

#include "platform/event_dispatch.h"

#include <QRadioButton>

namespace {
QRadioButton* AsRadio(QWidget* widget) {
    return static_cast<QRadioButton*>(widget);
}
} // namespace

TRadioButton::TRadioButton(TForm* form) : TControl(form, new QRadioButton) {
    QObject::connect(AsRadio(Widget()), &QRadioButton::toggled, [this](bool checked) {
        if (checked)
            Dispatch(OnClick, this);
    });
}

String TRadioButton::Caption() const {
    return AsRadio(Widget())->text().toStdString();
}

void TRadioButton::SetCaption(const String& caption) {
    AsRadio(Widget())->setText(QString::fromStdString(caption));
}

bool TRadioButton::Checked() const {
    return AsRadio(Widget())->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    QRadioButton* radio = AsRadio(Widget());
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
