// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_bar.h"

#include "platform/win32/accessibility.h"
#include "platform/win32/native.h"

#include <commctrl.h>

#include <string>

namespace {

// A screen reader reads a progress bar's value as a percentage of its range,
// as Windows' own progress bars give it.
void TellValue(HWND bar) {
    PBRANGE range{};
    SendMessageW(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    const auto position = static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0));
    const int span = range.iHigh - range.iLow;
    const int percent = span > 0 ? (position - range.iLow) * 100 / span : 0;
    SetAccessibleText(bar, AccessibleText::Value, std::to_string(percent) + "%");
}

} // namespace

TProgressBar::TProgressBar(TForm* form)
    : TControl(form, std::make_unique<Native>(CreateControlWindow(*form, PROGRESS_CLASSW, 0))) {}

void TProgressBar::SetRange(int min, int max) {
    const HWND bar = NativeWindow(*this);
    SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(min), max);
    TellValue(bar);
}

int TProgressBar::Position() const {
    return static_cast<int>(SendMessageW(NativeWindow(*this), PBM_GETPOS, 0, 0));
}
void TProgressBar::SetPosition(int position) {
    const HWND bar = NativeWindow(*this);
    SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    TellValue(bar);
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    const HWND bar = NativeWindow(*this);
    const LONG_PTR style = GetWindowLongPtrW(bar, GWL_STYLE);
    SetWindowLongPtrW(bar, GWL_STYLE,
                      orientation == pbVertical ? style | PBS_VERTICAL : style & ~PBS_VERTICAL);
    InvalidateRect(bar, nullptr, TRUE);
}
