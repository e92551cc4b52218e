// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus goes: the page's own Tab would also stop on the browser's
// bar and in the options' group, so the window moves it itself, in the tab
// order the layer keeps.

#include "platform/radio_button.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

namespace {

bool TakesFocus(const TControl& control) {
    const ControlKind kind = control.NativeData().kind;
    return (kind == ControlKind::Button || kind == ControlKind::Option) && control.Visible() &&
           control.Enabled();
}

bool IsOption(const TControl* control) {
    return control && control->NativeData().kind == ControlKind::Option;
}

// Tab comes into the options at the checked one, if it can take the focus.
TControl* EntryOption(const TForm& form, TControl* met) {
    for (TControl* control : form.Controls())
        if (auto* option = dynamic_cast<TRadioButton*>(control);
            option && option->Checked() && TakesFocus(*option))
            return option;
    return met;
}

} // namespace

TControl* FocusedControl(const TForm& form) {
    TControl* control = ControlOfElement(kv_focused_control());
    return control && control->Form() == &form ? control : nullptr;
}

bool FocusControl(TControl& control) {
    return kv_control_focus(control.NativeData().element) != 0;
}

void MoveFocusByTab(TForm& form, TControl* from, bool backwards) {
    std::vector<TControl*> stops;
    for (TControl* control : form.NativeData().tabOrder)
        if (control->TabOrder() >= 0)
            stops.push_back(control);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t here = backwards ? count : -1;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (stops[static_cast<std::size_t>(i)] == from)
            here = i;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t place = ((here + (backwards ? -step : step)) % count + count) % count;
        TControl* next = stops[static_cast<std::size_t>(place)];
        if (next == from)
            return;
        if (!TakesFocus(*next) || (IsOption(next) && IsOption(from)))
            continue;
        FocusControl(IsOption(next) ? *EntryOption(form, next) : *next);
        return;
    }
}

void MoveFocusOff(TControl& control) {
    TForm& form = *control.Form();
    MoveFocusByTab(form, &control, false);
    if (!FocusedControl(form))
        kv_form_focus(form.NativeData().element);
}
