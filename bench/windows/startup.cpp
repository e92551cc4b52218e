// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame of the program and of the floor, a bare
// window, started in turn so that both meet the same machine; the medians and
// ranges side by side.
//
// Usage: kvornel_bench_startup <first_frame.dll> <kvornel.exe> <floor.exe> [runs]

#include "windows/clock.h"
#include "windows/first_frame.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Start {
    double Milliseconds = 0;
};

bool Run(const std::wstring& program, Start& start) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const double begin = Now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    const bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    start.Milliseconds = Now() - begin;
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended && exitCode == FirstFrameExitCode;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 4) {
        std::fputs("usage: kvornel_bench_startup <first_frame.dll> <kvornel.exe> <floor.exe> [runs]\n",
                   stderr);
        return 2;
    }
    const int runs = count > 4 ? _wtoi(arguments[4]) : 21;
    const HMODULE hookModule = LoadLibraryW(arguments[1]);
    const auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hookModule, "FirstFrameHook")));
    if (!hook || !SetWindowsHookExW(WH_CALLWNDPROCRET, hook, hookModule, 0)) {
        std::fputs("the first-frame hook could not be installed\n", stderr);
        return 1;
    }
    const std::wstring programs[] = {arguments[2], arguments[3]};
    std::vector<double> times[2];
    // Two starts of each to warm the caches, not counted.
    for (int run = -2; run < runs; ++run)
        for (int which = 0; which < 2; ++which) {
            Start start;
            if (!Run(programs[which], start)) {
                std::fprintf(stderr, "%ls showed no first frame\n", programs[which].c_str());
                return 1;
            }
            if (run >= 0)
                times[which].push_back(start.Milliseconds);
        }
    const char* names[] = {"program", "floor"};
    for (int which = 0; which < 2; ++which)
        std::printf("%-8s first frame median %7.1f ms (%.1f-%.1f)\n", names[which],
                    Median(times[which]), *std::min_element(times[which].begin(), times[which].end()),
                    *std::max_element(times[which].begin(), times[which].end()));
    std::printf("ratio    %.3f x, over %d starts each\n", Median(times[0]) / Median(times[1]), runs);
    return 0;
}
