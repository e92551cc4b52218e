// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer/pointer_input.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/win32/native.h"

void ClickAt(TForm& form, int x, int y) {
    const HWND window = NativeWindow(form);
    // Down to the innermost window under the point, as the mouse finds it.
    HWND target = window;
    POINT point{x, y};
    for (;;) {
        const HWND child = ChildWindowFromPointEx(target, point, CWP_SKIPINVISIBLE);
        if (!child || child == target)
            break;
        MapWindowPoints(target, child, &point, 1);
        target = child;
    }
    const LPARAM where = MAKELPARAM(point.x, point.y);
    // The button's own procedure takes the press and the release, as it
    // takes the mouse's, capture included.
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
    Application->ProcessMessages();
    PostMessageW(target, WM_LBUTTONUP, 0, where);
    Application->ProcessMessages();
}
