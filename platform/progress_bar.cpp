// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_bar.h"

#include <QProgressBar>

namespace {
QProgressBar* AsBar(QWidget* widget) {
    return static_cast<QProgressBar*>(widget);
}
} // namespace

TProgressBar::TProgressBar(TForm* form) : TControl(form, new QProgressBar) {
    // Too narrow for a percentage; the bar alone tells the progress.
    AsBar(Widget())->setTextVisible(false);
    AsBar(Widget())->setValue(0);
}

void TProgressBar::SetRange(int min, int max) {
    AsBar(Widget())->setRange(min, max);
}

int TProgressBar::Position() const {
    return AsBar(Widget())->value();
}
void TProgressBar::SetPosition(int position) {
    AsBar(Widget())->setValue(position);
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    AsBar(Widget())->setOrientation(orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
}
