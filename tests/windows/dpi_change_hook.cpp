// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A message hook that dpi_change installs on the program's thread: Windows
// sends WM_DPICHANGED inside the process when the window moves to a monitor
// of another scale, and so does this hook, with the rectangle Windows
// suggests: the window where it stands, its size scaled.

#include "dpi_change.h"

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK DpiChangeHook(int code, WPARAM removed,
                                                                LPARAM parameter) {
    static const UINT asked = RegisterWindowMessageW(DpiChangeMessage);
    auto* message = reinterpret_cast<MSG*>(parameter);
    if (code == HC_ACTION && removed == PM_REMOVE && message->message == asked) {
        const int from = static_cast<int>(message->wParam);
        const int to = static_cast<int>(message->lParam);
        const HWND window = message->hwnd;
        message->message = WM_NULL;
        RECT place;
        GetWindowRect(window, &place);
        RECT suggested = {place.left, place.top,
                          place.left + MulDiv(place.right - place.left, to, from),
                          place.top + MulDiv(place.bottom - place.top, to, from)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to),
                     reinterpret_cast<LPARAM>(&suggested));
        if (const HANDLE done = OpenEventW(EVENT_MODIFY_STATE, FALSE, DpiChangedEvent)) {
            SetEvent(done);
            CloseHandle(done);
        }
    }
    return CallNextHookEx(nullptr, code, removed, parameter);
}
