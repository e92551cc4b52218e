// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bar that fills as a task advances.

#include "platform/control.h"

class TProgressBarDriver;

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TForm* form);

    void SetRange(int min, int max);

    int Position() const { return position_; }
    // Kept within the range.
    void SetPosition(int position);

    void SetOrientation(TProgressBarOrientation orientation);

private:
    void ShowProgress();

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    TProgressBarOrientation orientation_ = pbHorizontal;
};
