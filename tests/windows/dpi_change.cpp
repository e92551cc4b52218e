// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a window of another program to a monitor of another scale, as far as
// the program can tell: WM_DPICHANGED sent to it inside its own process, by
// a hook on its thread (dpi_change_hook.dll, beside this program).
// Usage: dpi_change <title> <from-dpi> <to-dpi>; exit code 0 once the
// window has taken the message, 1 when it has not within ten seconds.

#include "dpi_change.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 4) {
        std::fputs("usage: dpi_change <title> <from-dpi> <to-dpi>\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, arguments[1]);
    const long from = std::wcstol(arguments[2], nullptr, 10);
    const long to = std::wcstol(arguments[3], nullptr, 10);
    if (!window || from <= 0 || to <= 0) {
        std::fputs(window ? "no resolution given\n" : "no window of that title\n", stderr);
        return 1;
    }
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring hookPath = path;
    hookPath = hookPath.substr(0, hookPath.find_last_of(L"\\/") + 1) + L"dpi_change_hook.dll";
    const HMODULE hookModule = LoadLibraryW(hookPath.c_str());
    const auto hook = hookModule ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(
                                       GetProcAddress(hookModule, "DpiChangeHook")))
                                 : nullptr;
    const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, DpiChangedEvent);
    const HHOOK installed =
        hook ? SetWindowsHookExW(WH_GETMESSAGE, hook, hookModule,
                                 GetWindowThreadProcessId(window, nullptr))
             : nullptr;
    if (!installed || !done) {
        std::fputs("the hook could not be installed\n", stderr);
        return 1;
    }
    PostMessageW(window, RegisterWindowMessageW(DpiChangeMessage), static_cast<WPARAM>(from), to);
    const bool taken = WaitForSingleObject(done, 10000) == WAIT_OBJECT_0;
    UnhookWindowsHookEx(installed);
    CloseHandle(done);
    if (!taken)
        std::fputs("the window did not take the change\n", stderr);
    return taken ? 0 : 1;
}
