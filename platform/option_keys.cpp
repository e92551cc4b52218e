// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/option_keys.h"

#include "platform/form.h"
#include "platform/radio_button.h"

#include <algorithm>
#include <vector>

namespace {

// The options a key can move to, top to bottom, then left to right.
std::vector<TRadioButton*> OptionsOnScreen(const TForm& form) {
    // The order made here decides both where the arrows go and which options Home and End reach.
    // Hidden and disabled options are left out.
    std::vector<TRadioButton*> options;
    for (TControl* control : form.Controls())
        if (auto* option = dynamic_cast<TRadioButton*>(control);
            option && option->Visible() && option->Enabled())
            options.push_back(option);
    // Options with the same corner keep the order they have in the form's Controls().
    std::stable_sort(options.begin(), options.end(), [](const TControl* a, const TControl* b) {
        const TRect first = a->Bounds();
        const TRect second = b->Bounds();
        // Top decides first and Left only breaks a tie: an option at Top 10, Left 200 comes before
        // one at Top 11, Left 0.
        return first.Top != second.Top ? first.Top < second.Top : first.Left < second.Left;
    });
    return options;
}

} // namespace

TRadioButton* OptionForKey(const TRadioButton& from, TVirtualKey key) {
    const bool back = key == vkUp || key == vkLeft;
    const bool forth = key == vkDown || key == vkRight;
    if (!back && !forth && key != vkHome && key != vkEnd)
        return nullptr;
    const std::vector<TRadioButton*> options = OptionsOnScreen(*from.Form());
    const auto here = std::find(options.begin(), options.end(), &from);
    // A hidden or disabled starting option is not in the list, so even Home and End give null for
    // it.
    if (here == options.end())
        return nullptr;
    if (key == vkHome)
        return options.front();
    if (key == vkEnd)
        return options.back();
    const auto count = static_cast<std::ptrdiff_t>(options.size());
    const std::ptrdiff_t place = here - options.begin();
    // Adding count - 1 steps back without a negative remainder. With three options, Up from place
    // 0 gives (0 + 2) % 3 = 2, and Down from place 2 gives (2 + 1) % 3 = 0.
    return options[static_cast<std::size_t>((place + (forth ? 1 : count - 1)) % count)];
}

bool TakeOptionKey(TRadioButton& focused, TVirtualKey key) {
    TRadioButton* const option = OptionForKey(focused, key);
    if (!option)
        return false;
    option->SetFocus(TFocusReason::Keyboard);
    option->SetChecked(true);
    return true;
}
