// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.h"

#include "platform/backend.h"
#include "platform/control_driver.h"
#include "platform/event_dispatch.h"

// Routes both Enter and the backend's presses through Click, so a single check of visible and
// enabled guards OnClick.
TButton::TButton(TForm* form) : TControl(form, NewButtonDriver(*this, *form)) {}

void TButton::Click() {
    if (Visible() && Enabled())
        Dispatch(OnClick, this);
}

TKeyUse TButton::KeyDown(TVirtualKey key) {
    if (key == vkReturn) {
        // Enter counts as taken even when Click finds the button disabled and runs nothing.
        Click();
        return TKeyUse::Taken;
    }
    return key == vkSpace ? TKeyUse::ControlActs : TKeyUse::Unused;
}
