// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tab_stops.h"

#include "platform/form.h"
#include "platform/radio_button.h"

#include <cstddef>
#include <vector>

namespace {

bool IsOption(const TControl* control) {
    return dynamic_cast<const TRadioButton*>(control) != nullptr;
}

// Tab comes into the options at the checked one, if it can take the focus.
TControl* EntryOption(const TForm& form, TControl* met) {
    // At most one option is checked, so the order of the controls does not matter here. With none
    // checked, or the checked one unable to take the focus, Tab lands on the option it met.
    for (TControl* control : form.Controls())
        if (auto* option = dynamic_cast<TRadioButton*>(control);
            option && option->Checked() && option->CanFocus())
            return option;
    return met;
}

} // namespace

TControl* NextTabStop(const TForm& form, const TControl* from, bool backwards, bool wrap) {
    std::vector<TControl*> stops;
    for (TControl* control : form.TabOrder())
        if (control->TabOrder() >= 0)
            stops.push_back(control);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    // Just outside the list, so that the first step lands on the first stop, or backwards on the
    // last. It stays so when from is null or not a stop itself.
    std::ptrdiff_t here = backwards ? count : -1;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (stops[static_cast<std::size_t>(i)] == from)
            here = i;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t unwrapped = here + (backwards ? -step : step);
        if (!wrap && (unwrapped < 0 || unwrapped >= count))
            return nullptr;
        // The remainder of a negative number is negative in C++, hence the added count: with three
        // stops, going back from 0 gives -1, then 2.
        TControl* next = stops[static_cast<std::size_t>((unwrapped % count + count) % count)];
        if (next == from)
            return nullptr;
        // A null from is no option, so Tab from the window itself can enter the group.
        if (!next->CanFocus() || (IsOption(next) && IsOption(from)))
            continue;
        return IsOption(next) ? EntryOption(form, next) : next;
    }
    return nullptr;
}
