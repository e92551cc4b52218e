// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a Windows process at its first painted frame, without a hook in the
// program: installed as a global hook, it is loaded into each program with a
// window. After the first paint of a top-level window it waits until no paint
// is pending (a timer's message comes only then), so that the controls are
// drawn too, and ends the process with a code of its own.

#include "windows/first_frame.h"

#include <windows.h>

namespace {

bool painted = false;

void CALLBACK EndAtFrame(HWND, UINT, UINT_PTR, DWORD) {
    GdiFlush();
    ExitProcess(FirstFrameExitCode);
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK FirstFrameHook(int code, WPARAM wParam,
                                                                 LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !painted && message->message == WM_PAINT &&
        !GetParent(message->hwnd) && IsWindowVisible(message->hwnd)) {
        painted = true;
        SetTimer(nullptr, 0, 0, EndAtFrame);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
