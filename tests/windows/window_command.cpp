// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a window of another program a command from its system menu, as its
// title bar's buttons do, tells its client size as Windows sees it, or has it
// and its controls repainted whole, as uncovering it would:
// window_command <title> maximize|restore|close|size|repaint. Under a window manager
// the title bar is the manager's, so the tests reach the program's own
// handling of the commands this way; and Wine does not always carry a
// maximised window's size over to its X window.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string_view>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 3) {
        std::fputs("usage: window_command <title> maximize|restore|close|size|repaint\n", stderr);
        return 2;
    }
    const std::wstring_view command = arguments[2];
    const WPARAM systemCommand = command == L"maximize" ? SC_MAXIMIZE
                                 : command == L"restore"  ? SC_RESTORE
                                 : command == L"close"    ? SC_CLOSE
                                                          : 0;
    const HWND window = FindWindowW(nullptr, arguments[1]);
    if (window && command == L"size") {
        RECT client;
        GetClientRect(window, &client);
        std::printf("%ldx%ld %s\n", client.right, client.bottom, IsZoomed(window) ? "maximized" : "normal");
        return 0;
    }
    if (window && command == L"repaint") {
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return 0;
    }
    if (!systemCommand || !window) {
        std::fputs(window ? "unknown command\n" : "no window of that title\n", stderr);
        return 1;
    }
    PostMessageW(window, WM_SYSCOMMAND, systemCommand, 0);
    return 0;
}
