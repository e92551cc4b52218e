// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_bar.h"

#include "platform/backend.h"
#include "platform/control_driver.h"

#include <algorithm>

TProgressBar::TProgressBar(TForm* form) : TControl(form, NewProgressBarDriver(*this, *form)) {
    // Gives the new driver the starting values of the fields, before any setter is called.
    ShowProgress();
}

void TProgressBar::SetRange(int min, int max) {
    minimum_ = min;
    // std::clamp needs its low bound no higher than its high one. SetRange(10, 5) therefore
    // becomes the range 10 to 10, and the position moves to 10.
    maximum_ = std::max(min, max);
    position_ = std::clamp(position_, minimum_, maximum_);
    ShowProgress();
}

void TProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
    ShowProgress();
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    orientation_ = orientation;
    ShowProgress();
}

void TProgressBar::ShowProgress() {
    static_cast<TProgressBarDriver&>(Driver()).ShowProgress(minimum_, maximum_, position_,
                                                             orientation_);
}
