// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a Windows process at its first painted frame, without a hook in the
// program: installed as a global CBT hook, it is loaded into each program
// with a window and takes the messages of its top-level windows as they are
// created. After the first paint of a visible one it waits until no paint is
// pending (a timer's message comes only then), so that the controls are drawn
// too, and ends the process with a code of its own. A hook on every message
// sent would cost Wine two server requests a message, and so weigh on a
// program by the number of its messages rather than by its work.

#include "windows/first_frame.h"

#include <windows.h>

namespace {

constexpr wchar_t OwnProcedureProperty[] = L"FirstFrameOwnProcedure";

bool painted = false;

void CALLBACK EndAtFrame(HWND, UINT, UINT_PTR, DWORD) {
    GdiFlush();
    ExitProcess(FirstFrameExitCode);
}

LRESULT CALLBACK WatchPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto own = reinterpret_cast<WNDPROC>(GetPropW(window, OwnProcedureProperty));
    const LRESULT result = CallWindowProcW(own, window, message, wParam, lParam);
    if (message == WM_PAINT && !painted && IsWindowVisible(window)) {
        painted = true;
        SetTimer(nullptr, 0, 0, EndAtFrame);
    }
    return result;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    FirstFrameHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto window = reinterpret_cast<HWND>(wParam);
        const CREATESTRUCTW* creation = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        if (!(creation->style & WS_CHILD)) {
            const LONG_PTR own = GetWindowLongPtrW(window, GWLP_WNDPROC);
            SetPropW(window, OwnProcedureProperty, reinterpret_cast<HANDLE>(own));
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchPaint));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
