// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/window_text.h"

#include "platform/win32/native.h"

// Moves a control's text between the wide Windows calls and the program's UTF-8.
String ControlText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // GetWindowTextW counts the terminating null in its limit but not in its result.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    return Narrow(text.data(), copied);
}

void SetControlText(HWND window, const String& text) {
    SetWindowTextW(window, Wide(text).c_str());
}
