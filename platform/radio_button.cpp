// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// One option checked per window, alike on every platform: the layer keeps
// which one is, and each backend only shows it. A platform's own grouping
// (by parent, by dialog group) may differ from the window's, so it is not
// trusted to uncheck the others.

#include "platform/radio_button.h"

#include "platform/backend.h"
#include "platform/control_driver.h"
#include "platform/event_dispatch.h"
#include "platform/form.h"
#include "platform/option_keys.h"

TRadioButton::TRadioButton(TForm* form) : TControl(form, NewRadioButtonDriver(*this, *form)) {}

TRadioButtonDriver& TRadioButton::OptionDriver() const {
    return static_cast<TRadioButtonDriver&>(Driver());
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == checked_) {
        // The platform's control may have changed its look on its own.
        OptionDriver().ShowChecked(checked);
        return;
    }
    if (checked)
        for (TControl* control : Form()->Controls())
            if (auto* other = dynamic_cast<TRadioButton*>(control); other && other != this)
                other->SetChecked(false);
    checked_ = checked;
    OptionDriver().ShowChecked(checked);
    if (checked)
        Dispatch(OnClick, this);
}

TKeyUse TRadioButton::KeyDown(TVirtualKey key) {
    if (key == vkSpace)
        return FocusedByProgramJustNow() ? TKeyUse::Taken : TKeyUse::ControlActs;
    return TakeOptionKey(*this, key) ? TKeyUse::Taken : TKeyUse::Unused;
}
