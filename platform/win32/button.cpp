// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.h"

#include "platform/event_dispatch.h"
#include "platform/win32/native.h"
#include "platform/win32/window_text.h"

TButton::TButton(TForm* form)
    : TControl(form, std::make_unique<Native>(
                         CreateControlWindow(*form, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP))) {
    // Space on the focused button presses it natively, Enter through the
    // application's key handling.
    NativeData().OnCommand = [this](int code) {
        if (code == BN_CLICKED)
            Dispatch(OnClick, this);
    };
}

String TButton::Caption() const {
    return ControlText(NativeWindow(*this));
}

void TButton::SetCaption(const String& caption) {
    SetControlText(NativeWindow(*this), caption);
}
