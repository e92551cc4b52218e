// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// One option checked per window, alike on every platform: the layer keeps
// which one is, and each backend only shows it. A platform's own grouping
// (by parent, by dialog group) may differ from the window's, so it is not
// trusted to uncheck the others. The arrows, Home and End move the focus
// among the window's enabled options in their order on the screen, top to
// bottom, and choose the option they come to: Up and Left the one above,
// Down and Right the one below, both round from one end to the other; Home
// the top option, End the bottom one.

#include "platform/radio_button.h"

#include "platform/backend.h"
#include "platform/control_driver.h"
#include "platform/event_dispatch.h"
#include "platform/form.h"

#include <algorithm>
#include <vector>

namespace {

// The options a key can move to, top to bottom, then left to right.
std::vector<TRadioButton*> OptionsOnScreen(const TForm& form) {
    std::vector<TRadioButton*> options;
    for (TControl* control : form.Controls())
        if (auto* option = dynamic_cast<TRadioButton*>(control);
            option && option->Visible() && option->Enabled())
            options.push_back(option);
    std::stable_sort(options.begin(), options.end(), [](const TControl* a, const TControl* b) {
        const TRect first = a->Bounds();
        const TRect second = b->Bounds();
        return first.Top != second.Top ? first.Top < second.Top : first.Left < second.Left;
    });
    return options;
}

// The option the key moves to from the given one, the same one again where
// the key leads back to it; null for any other key.
TRadioButton* OptionForKey(const TRadioButton& from, TVirtualKey key) {
    const bool back = key == vkUp || key == vkLeft;
    const bool forth = key == vkDown || key == vkRight;
    if (!back && !forth && key != vkHome && key != vkEnd)
        return nullptr;
    const std::vector<TRadioButton*> options = OptionsOnScreen(*from.Form());
    const auto here = std::find(options.begin(), options.end(), &from);
    if (here == options.end())
        return nullptr;
    if (key == vkHome)
        return options.front();
    if (key == vkEnd)
        return options.back();
    const auto count = static_cast<std::ptrdiff_t>(options.size());
    const std::ptrdiff_t place = here - options.begin();
    return options[static_cast<std::size_t>((place + (forth ? 1 : count - 1)) % count)];
}

} // namespace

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
    TRadioButton* const option = OptionForKey(*this, key);
    if (!option)
        return TKeyUse::Unused;
    option->SetFocus(TFocusReason::Keyboard);
    option->SetChecked(true);
    return TKeyUse::Taken;
}
