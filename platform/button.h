// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button; Space or Enter on the focused button presses it: Enter by
// the layer, alike everywhere, Space by the platform's button as its users
// know it, on the key's release.

#include "platform/control.h"

class TButton : public TControl {
public:
    explicit TButton(TForm* form);

    TNotifyEvent OnClick;
    // The backend calls this when the user has pressed the button.
    void Click();

    TKeyUse KeyDown(TVirtualKey key) override;

protected:
    bool TakesFocus() const override { return true; }
};
