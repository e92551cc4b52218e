// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Listens, as a screen reader does, to what programs tell assistive
// technology, and writes one line for each focus change and each description
// told: "focus <window text>" or "description <window text>", for the given
// number of seconds: accessibility_events <seconds>.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void CALLBACK Told(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object != OBJID_CLIENT ||
        (event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_DESCRIPTIONCHANGE))
        return;
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    char utf8[1024] = "";
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::printf("%s %s\n", event == EVENT_OBJECT_FOCUS ? "focus" : "description", utf8);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc == 2 ? std::atoi(argv[1]) : 0;
    if (seconds <= 0) {
        std::fputs("usage: accessibility_events <seconds>\n", stderr);
        return 2;
    }
    // Out of context: the events come as messages to this thread.
    if (!SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Told, 0, 0,
                         WINEVENT_OUTOFCONTEXT))
        return 1;
    std::puts("listening");
    std::fflush(stdout);
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    MSG message;
    while (GetTickCount64() < end) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return 0;
}
