// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_bar.h"
#include "platform/qt/native.h"

#include <QProgressBar>

namespace {
QProgressBar* AsBar(const TControl& control) {
    return static_cast<QProgressBar*>(NativeWidget(control));
}
} // namespace

TProgressBar::TProgressBar(TForm* form) : TControl(form, std::make_unique<Native>(new QProgressBar)) {
    // Too narrow for a percentage; the bar alone tells the progress.
    AsBar(*this)->setTextVisible(false);
    AsBar(*this)->setValue(0);
}

void TProgressBar::SetRange(int min, int max) {
    AsBar(*this)->setRange(min, max);
}

int TProgressBar::Position() const {
    return AsBar(*this)->value();
}
void TProgressBar::SetPosition(int position) {
    AsBar(*this)->setValue(position);
    // Qt repaints the bar only for a change it deems visible, judged by the
    // bar's width even when it stands upright; a narrow bar would show only
    // every other step.
    AsBar(*this)->update();
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    AsBar(*this)->setOrientation(orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
}
