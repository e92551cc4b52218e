// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bar that fills as a task advances.

#include "platform/control.h"

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TForm* form);

    void SetRange(int min, int max);

    int Position() const;
    void SetPosition(int position);

    void SetOrientation(TProgressBarOrientation orientation);
};
