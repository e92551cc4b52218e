// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_bar.h"

#include "platform/win32/native.h"

#include <commctrl.h>

TProgressBar::TProgressBar(TForm* form)
    : TControl(form, std::make_unique<Native>(CreateControlWindow(*form, PROGRESS_CLASSW, 0))) {}

void TProgressBar::SetRange(int min, int max) {
    SendMessageW(NativeWindow(*this), PBM_SETRANGE32, static_cast<WPARAM>(min), max);
}

int TProgressBar::Position() const {
    return static_cast<int>(SendMessageW(NativeWindow(*this), PBM_GETPOS, 0, 0));
}
void TProgressBar::SetPosition(int position) {
    SendMessageW(NativeWindow(*this), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    const HWND bar = NativeWindow(*this);
    const LONG_PTR style = GetWindowLongPtrW(bar, GWL_STYLE);
    SetWindowLongPtrW(bar, GWL_STYLE,
                      orientation == pbVertical ? style | PBS_VERTICAL : style & ~PBS_VERTICAL);
    InvalidateRect(bar, nullptr, TRUE);
}
