// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every backend's window keeps alike: its controls and their tab order.

#include "platform/form.h"

#include "platform/control.h"

#include <algorithm>

void TForm::AddControl(TControl* control) {
    controls_.push_back(control);
    ControlAdded(*control);
}

void TForm::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TForm::UpdateTabOrder() {
    std::vector<TControl*> order = controls_;
    // The stops by number, in the order they were made where numbers are equal,
    // then the controls that Tab leaves out.
    std::stable_sort(order.begin(), order.end(), [](const TControl* a, const TControl* b) {
        const bool aStops = a->TabOrder() >= 0;
        const bool bStops = b->TabOrder() >= 0;
        if (aStops != bStops)
            return aStops;
        return a->TabOrder() < b->TabOrder();
    });
    ApplyTabOrder(order);
}
