// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button; Space or Enter on the focused button presses it.

#include "platform/control.h"

class TButton : public TControl {
public:
    explicit TButton(TForm* form);

    TNotifyEvent OnClick;
    // The backend calls this when the user has pressed the button.
    void Click();

protected:
    bool TakesFocus() const override { return true; }
};
