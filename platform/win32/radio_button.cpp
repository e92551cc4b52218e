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

// The options of one window form one group: checking one unchecks the rest.
void UncheckOthers(HWND option) {
    const HWND form = GetParent(option);
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (child != option && IsOptionWindow(child))
            SendMessageW(child, BM_SETCHECK, BST_UNCHECKED, 0);
}

// Notes which options are checked now, for telling a change from a repeat.
void NoteCheckedOptions(HWND form) {
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(child, GWLP_USERDATA));
            control && IsOptionWindow(child))
            control->NativeData().wasChecked = IsChecked(child);
    UpdateKeyboardGroups(form);
}

} // namespace

TRadioButton::TRadioButton(TForm* form)
    : TControl(form, std::make_unique<Native>(CreateControlWindow(*form, L"BUTTON",
                                                                  BS_AUTORADIOBUTTON))) {
    // The button sends BN_CLICKED for every click, and also when it merely
    // takes the focus; only a change to checked is the option's click.
    NativeData().OnCommand = [this](int code) {
        if (code != BN_CLICKED)
            return;
        const HWND option = NativeWindow(*this);
        const bool becameChecked = IsChecked(option) && !NativeData().wasChecked;
        UncheckOthers(option);
        NoteCheckedOptions(GetParent(option));
        if (becameChecked)
            Dispatch(OnClick, this);
    };
}

String TRadioButton::Caption() const {
    return ControlText(NativeWindow(*this));
}

void TRadioButton::SetCaption(const String& caption) {
    SetControlText(NativeWindow(*this), caption);
}

bool TRadioButton::Checked() const {
    return IsChecked(NativeWindow(*this));
}

void TRadioButton::SetChecked(bool checked) {
    const HWND option = NativeWindow(*this);
    const bool becameChecked = checked && !IsChecked(option);
    if (checked)
        UncheckOthers(option);
    SendMessageW(option, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    NoteCheckedOptions(GetParent(option));
    if (becameChecked)
        Dispatch(OnClick, this);
}
