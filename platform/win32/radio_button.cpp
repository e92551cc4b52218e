// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_button.h"

#include "platform/event_dispatch.h"
#include "platform/win32/native.h"
#include "platform/win32/window_text.h"

namespace {

bool IsChecked(HWND option) {
    return SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace

TRadioButton::TRadioButton(TForm* form)
    : TControl(form, std::make_unique<Native>(CreateControlWindow(*form, L"BUTTON",
                                                                  BS_AUTORADIOBUTTON))) {
    // The button sends BN_CLICKED for every click, and also when it merely
    // takes the focus; the layer tells a change to checked from a repeat.
    NativeData().OnCommand = [this](int code) {
        if (code == BN_CLICKED && IsChecked(NativeWindow(*this)))
            CheckedByUser();
    };
}

String TRadioButton::Caption() const {
    return ControlText(NativeWindow(*this));
}

void TRadioButton::SetCaption(const String& caption) {
    SetControlText(NativeWindow(*this), caption);
}

void TRadioButton::ShowChecked(bool checked) {
    const HWND option = NativeWindow(*this);
    SendMessageW(option, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // The checked option is its group's Tab stop.
    UpdateKeyboardGroups(GetParent(option));
}
