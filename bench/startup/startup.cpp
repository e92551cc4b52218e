// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program's start-up against the toolkit's floor, two ways, in one
// private Xvfb. From inside: each is started as a fresh process and ended by
// the first-frame plugin once its first frame is on the screen. From outside,
// as a launcher sees it: from the fork to the MapNotify of its window, with
// nothing loaded into it. Both are started the same way, in alternating order,
// and the medians of their times, CPU and peak memories are set side by side.
// Qt-free, so that its own small memory does not count: a child's peak memory
// includes the parent's at the moment of the start.
//
// Usage: kvornel_bench_startup [runs [program]]
// where program, the built one unless given, is another build to set
// against the same floor, for comparing builds.

#include "startup/first_frame.h"
#include "startup/map_watch.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int DefaultRuns = 21;
constexpr int WarmUpRuns = 3;
constexpr double TimeGoal = 1.05;
constexpr double MemoryGoal = 1.10;
// A start that shows no frame by then never will; the plugin is not loaded.
constexpr unsigned StartTimeoutSeconds = 30;

struct Program {
    const char* Name;
    const char* Path;
    std::vector<double> Milliseconds;
    std::vector<double> CpuMilliseconds;
    std::vector<long> PeakKiB;
    std::vector<double> MapMilliseconds;
};

// Thrown, so that the X server is stopped on the way out.
[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            const posix_spawn_file_actions_t* actions) {
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> variables;
    for (const std::string& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
    pid_t pid = 0;
    if (const int error =
            posix_spawn(&pid, arguments[0], actions, nullptr, arguments.data(), variables.data()))
        Fail("cannot start " + command[0] + ": " + std::strerror(error));
    return pid;
}

// A private X server without a window manager, which would only add its own
// turns to the path from mapping the window to its first paint.
class XServer {
public:
    XServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            Fail("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_ = Spawn(
            {"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
            Environment({}), &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        char number[16] = {};
        ssize_t length = 0;
        while (length < 15) {
            const ssize_t got = read(pipeEnds[0], number + length, 1);
            if (got <= 0 || number[length] == '\n')
                break;
            length += got;
        }
        close(pipeEnds[0]);
        if (length == 0)
            Fail("Xvfb did not start");
        number[length] = '\0';
        display_ = std::string(":") + number;
    }
    ~XServer() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& Display() const { return display_; }

    // This process's environment without what would lead Qt elsewhere.
    static std::vector<std::string> Environment(const std::vector<std::string>& additions) {
        std::vector<std::string> result;
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
                name != "QT_PLUGIN_PATH" && name != "QT_QPA_GENERIC_PLUGINS" &&
                name != "XDG_RUNTIME_DIR" && name != FirstFrameGrabVariable)
                result.push_back(entry);
        }
        result.insert(result.end(), additions.begin(), additions.end());
        return result;
    }

private:
    pid_t pid_ = 0;
    std::string display_;
};

volatile std::sig_atomic_t startTimedOut = 0;

void OnAlarm(int) {
    startTimedOut = 1;
}

struct Start {
    double Milliseconds = 0;
    double CpuMilliseconds = 0;
    long PeakKiB = 0;
};

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// From just before the process is created to its end at the first frame.
Start TimeStart(const Program& program, const std::vector<std::string>& environment,
                const char* errorLog) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorLog, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({program.Path}, environment, &actions);
    int status = 0;
    rusage usage{};
    startTimedOut = 0;
    alarm(StartTimeoutSeconds);
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR)
        if (startTimedOut) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            Fail(std::string(program.Name) + " showed no first frame within " +
                 std::to_string(StartTimeoutSeconds) + " s; its errors are in " + errorLog);
        }
    alarm(0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != FirstFrameExitCode)
        Fail(std::string(program.Name) + " did not end at its first frame (status " +
             std::to_string(status) + "); its errors are in " + errorLog);
    return {std::chrono::duration<double, std::milli>(end - begin).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss};
}

// From just before the process is created to the MapNotify of its window;
// the process is then killed, as nothing after the map is timed.
double TimeMap(const Program& program, const std::vector<std::string>& environment,
               MapWatch& watch) {
    watch.Forget();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({program.Path}, environment, &actions);
    posix_spawn_file_actions_destroy(&actions);
    std::chrono::steady_clock::time_point mapped;
    try {
        mapped = watch.WaitForMap(pid, begin + std::chrono::seconds(StartTimeoutSeconds));
    } catch (const std::exception& error) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        Fail(std::string(program.Name) + ": " + error.what());
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::chrono::duration<double, std::milli>(mapped - begin).count();
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string ReadLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

long OwnPeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// "12.3 (10.0-15.0)": the median and the range.
std::string Spread(const std::vector<double>& values) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.1f (%.1f-%.1f)", Median(values), *lowest, *highest);
    return text;
}

double MedianRatio(const Program& program, const Program& floor,
                   std::vector<double> Program::*measure) {
    return Median(program.*measure) / Median(floor.*measure);
}

void Report(const Program (&programs)[2], int runs, const std::string& display,
            double tripleRatio) {
    const auto verdict = [](double ratio, double goal) { return ratio <= goal ? "met" : "MISSED"; };
    const Program& program = programs[0];
    const Program& floor = programs[1];

    std::printf("\nStart-up on Xvfb %s without a window manager, medians (min-max)\n", display.c_str());
    std::printf("\nFrom inside: start to first painted frame, %d alternating pairs\n\n", runs);
    std::printf("%-8s %24s %24s %18s\n", "", "time (ms)", "CPU (ms)", "peak memory (KiB)");
    for (const Program& each : programs) {
        std::vector<double> peaks(each.PeakKiB.begin(), each.PeakKiB.end());
        std::printf("%-8s %24s %24s %18.0f\n", each.Name, Spread(each.Milliseconds).c_str(),
                    Spread(each.CpuMilliseconds).c_str(), Median(peaks));
    }
    const double timeRatio = MedianRatio(program, floor, &Program::Milliseconds);
    const double cpuRatio = MedianRatio(program, floor, &Program::CpuMilliseconds);
    const double memoryRatio = static_cast<double>(Median(program.PeakKiB)) /
                               static_cast<double>(Median(floor.PeakKiB));
    std::printf("%-8s %23.3fx %23.3fx %17.3fx\n", "ratio", timeRatio, cpuRatio, memoryRatio);

    std::printf("\nFrom outside: fork to the MapNotify of the window, %d alternating triples\n\n",
                runs);
    std::printf("%-8s %24s\n", "", "time (ms)");
    for (const Program& each : programs)
        std::printf("%-8s %24s\n", each.Name, Spread(each.MapMilliseconds).c_str());
    const double mapRatio = MedianRatio(program, floor, &Program::MapMilliseconds);
    std::printf("%-8s %23.3fx   (median of the ratios within triples: %.3fx)\n", "ratio",
                mapRatio, tripleRatio);

    std::printf("\ngoal: time at most %.2fx the floor, inside %s and outside %s; "
                "peak memory at most %.2fx, %s\n",
                TimeGoal, verdict(timeRatio, TimeGoal), verdict(mapRatio, TimeGoal), MemoryGoal,
                verdict(memoryRatio, MemoryGoal));
    std::printf("(this runner's own peak memory, a lower bound of both: %ld KiB)\n", OwnPeakKiB());
}

void Run(int runs, const char* programPath) {
    // Without SA_RESTART, so that the alarm interrupts the wait for a start.
    struct sigaction alarmAction = {};
    alarmAction.sa_handler = OnAlarm;
    sigaction(SIGALRM, &alarmAction, nullptr);

    const std::string folder = KVORNEL_BENCH_DIR;
    Program programs[] = {{"kvornel", programPath, {}, {}, {}, {}},
                          {"floor", KVORNEL_FLOOR_PROGRAM, {}, {}, {}, {}}};

    // Qt wants a private runtime folder; one in the build folder is left tidy.
    const std::string runtimeFolder = folder + "/runtime";
    if (mkdir(runtimeFolder.c_str(), 0700) != 0 && errno != EEXIST)
        Fail("cannot make " + runtimeFolder);
    const XServer server;
    // Connected at once, while the server is surely the one just started.
    MapWatch watch(server.Display());
    const std::vector<std::string> plugin = {
        "DISPLAY=" + server.Display(),
        "XDG_RUNTIME_DIR=" + runtimeFolder,
        "QT_PLUGIN_PATH=" + folder + "/plugins",
        std::string("QT_QPA_GENERIC_PLUGINS=") + FirstFramePluginKey,
    };
    const std::vector<std::string> environment = XServer::Environment(plugin);

    // Once each, untimed, with the frame saved: the plugin must end both at a
    // real frame of their window.
    for (const Program& program : programs) {
        const std::string grab = folder + "/first_frame_" + program.Name + ".png";
        const std::string log = folder + "/first_frame_" + program.Name + ".log";
        std::vector<std::string> checking = environment;
        checking.push_back(std::string(FirstFrameGrabVariable) + "=" + grab);
        TimeStart(program, checking, log.c_str());
        const std::string line = ReadLine(log);
        if (line.rfind("first frame: ", 0) != 0)
            Fail(std::string(program.Name) + " ended without its frame; see " + log);
        std::printf("%-8s %s\n", program.Name, line.c_str());
    }

    const std::string log = folder + "/first_frame_run.log";
    for (int run = 0; run < WarmUpRuns; ++run)
        for (const Program& program : programs)
            TimeStart(program, environment, log.c_str());
    // Alternating which goes first cancels a drift of the machine's speed.
    for (int run = 0; run < runs; ++run)
        for (int turn = 0; turn < 2; ++turn) {
            Program& program = programs[(run + turn) % 2];
            const Start start = TimeStart(program, environment, log.c_str());
            program.Milliseconds.push_back(start.Milliseconds);
            program.CpuMilliseconds.push_back(start.CpuMilliseconds);
            program.PeakKiB.push_back(start.PeakKiB);
        }

    // From outside, with nothing of the bench's loaded into the processes.
    const std::vector<std::string> plain = XServer::Environment(
        {"DISPLAY=" + server.Display(), "XDG_RUNTIME_DIR=" + runtimeFolder});
    for (int run = 0; run < WarmUpRuns; ++run)
        for (const Program& program : programs)
            TimeMap(program, plain, watch);
    // Triples, the program between two starts of the floor and then the
    // floor between two of the program, so that a drift within a triple
    // cancels in its ratio as well.
    std::vector<double> tripleRatios;
    for (int run = 0; run < runs; ++run) {
        const int middle = run % 2 ? 0 : 1;
        const int order[] = {1 - middle, middle, 1 - middle};
        double sums[2] = {};
        int counts[2] = {};
        for (const int index : order) {
            const double time = TimeMap(programs[index], plain, watch);
            programs[index].MapMilliseconds.push_back(time);
            sums[index] += time;
            ++counts[index];
        }
        tripleRatios.push_back((sums[0] / counts[0]) / (sums[1] / counts[1]));
    }

    Report(programs, runs, server.Display(), Median(tripleRatios));
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run(argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns,
            argc > 2 ? argv[2] : KVORNEL_PROGRAM);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kvornel_bench_startup: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
