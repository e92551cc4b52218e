// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame of the program, of the floor (the same
// window in plain Win32) and of any further programs for comparison, started
// in turn with the order rotated every round so that all meet the same
// machine; the medians and ranges side by side, and the program's against
// the floor's.
//
// Usage: kvornel_bench_startup <first_frame.dll> <kvornel.exe> <floor.exe> [other.exe...] [runs]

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

constexpr int DefaultRuns = 21;
constexpr int WarmUpRuns = 2;
constexpr double Goal = 1.05;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

// The file's name without its folder and extension.
std::wstring ShortName(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // A last argument of digits only is the number of runs.
    int runs = DefaultRuns;
    if (count > 4 &&
        std::wstring(arguments[count - 1]).find_first_not_of(L"0123456789") == std::wstring::npos) {
        runs = std::max(1, _wtoi(arguments[count - 1]));
        --count;
    }
    if (count < 4) {
        std::fputs("usage: kvornel_bench_startup <first_frame.dll> <kvornel.exe> <floor.exe> "
                   "[other.exe...] [runs]\n",
                   stderr);
        return 2;
    }
    const HMODULE hookModule = LoadLibraryW(arguments[1]);
    const auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hookModule, "FirstFrameHook")));
    if (!hook || !SetWindowsHookExW(WH_CBT, hook, hookModule, 0)) {
        std::fputs("the first-frame hook could not be installed\n", stderr);
        return 1;
    }
    const std::vector<std::wstring> programs(arguments + 2, arguments + count);
    const std::size_t programCount = programs.size();
    std::vector<std::vector<double>> times(programCount);
    // The first rounds warm the caches and are not counted; each round starts
    // with the next program, so that none always follows the same one.
    for (int run = -WarmUpRuns; run < runs; ++run)
        for (std::size_t turn = 0; turn < programCount; ++turn) {
            const std::size_t which =
                (static_cast<std::size_t>(run + WarmUpRuns) + turn) % programCount;
            Start start;
            if (!Run(programs[which], start)) {
                std::fprintf(stderr, "%ls showed no first frame\n", programs[which].c_str());
                return 1;
            }
            if (run >= 0)
                times[which].push_back(start.Milliseconds);
        }
    std::printf("Start to first painted frame under Wine, %d rotating runs each, "
                "medians (min-max)\n",
                runs);
    // A busy machine slows whole stretches of starts; the ratio within each
    // round, of starts taken moments apart, is less swayed by that.
    const auto roundRatio = [&times](std::size_t which) {
        std::vector<double> ratios;
        for (std::size_t run = 0; run < times[which].size(); ++run)
            ratios.push_back(times[which][run] / times[1][run]);
        return Median(ratios);
    };
    const double floor = Median(times[1]);
    for (std::size_t which = 0; which < programCount; ++which)
        std::printf("%-22ls %7.1f ms (%6.1f-%6.1f) %6.3f x the floor, %6.3f x within rounds\n",
                    ShortName(programs[which]).c_str(), Median(times[which]),
                    *std::min_element(times[which].begin(), times[which].end()),
                    *std::max_element(times[which].begin(), times[which].end()),
                    Median(times[which]) / floor, roundRatio(which));
    const double ratio = Median(times[0]) / floor;
    std::printf("goal: at most %.2f x the floor; %s\n", Goal, ratio <= Goal ? "met" : "MISSED");
    return 0;
}
