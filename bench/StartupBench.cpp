// Start-up benchmark (not a test): the time from starting a process to the first paint of its
// window, for the program's main window and for a bare Qt window of the same kind, run in
// turns on the X display of $DISPLAY (bench/run_startup_bench.sh brings up an Xvfb). Prints
// the best and the median of each and the ratio of the bests.
// Usage: startup_bench [--runs N]
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchProcess.h"

namespace {

// Starts program, waits for its "painted" line; the time in ms, or a negative value when the
// window never reported.
double TimeFirstPaint(const std::string& program)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = mr::bench::Spawn({program}, pipeFds[1]);
    ::close(pipeFds[1]);
    std::string got;
    bool painted = false;
    while (!painted) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (::poll(&fd, 1, 30000) <= 0)
            break;
        char buffer[64];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, static_cast<std::size_t>(n));
        painted = got.find("painted\n") != std::string::npos;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::close(pipeFds[0]);
    if (!painted)
        ::kill(pid, SIGKILL);
    mr::bench::WaitExit(pid);
    return painted ? ms : -1;
}

double Best(const std::vector<double>& v)
{
    double best = v.front();
    for (double x : v)
        best = x < best ? x : best;
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: startup_bench [--runs N]\n");
            return 2;
        }
    }
    if (runs < 1 || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "startup_bench: needs DISPLAY (an Xvfb) and --runs of 1 or more\n");
        return 2;
    }
    // The programs keep their settings and desktop files in a scratch home, never the user's.
    char home[] = "/tmp/mr415dk-startup.XXXXXX";
    if (!::mkdtemp(home))
        return 1;
    ::setenv("HOME", home, 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        ::unsetenv(variable);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    const std::string bare = MR415DK_BARE_WINDOW_PATH;
    const std::string main = MR415DK_MAIN_WINDOW_PATH;
    // One start of each first: caches, the desktop files of the first start, the disk.
    if (TimeFirstPaint(bare) < 0 || TimeFirstPaint(main) < 0) {
        std::fprintf(stderr, "startup_bench: a window did not report its first paint\n");
        return 1;
    }
    std::vector<double> bareTimes;
    std::vector<double> mainTimes;
    for (int i = 0; i < runs; ++i) {
        // In turns, each starting first every other round, so a change in the machine's load
        // falls on both.
        const bool bareFirst = i % 2 == 0;
        const double first = TimeFirstPaint(bareFirst ? bare : main);
        const double second = TimeFirstPaint(bareFirst ? main : bare);
        if (first < 0 || second < 0) {
            std::fprintf(stderr, "startup_bench: a window did not report its first paint\n");
            return 1;
        }
        bareTimes.push_back(bareFirst ? first : second);
        mainTimes.push_back(bareFirst ? second : first);
    }
    std::string remove = std::string("rm -rf ") + home;
    (void)!std::system(remove.c_str());

    std::printf("process start to first paint on %s, %d interleaved runs each\n", std::getenv("DISPLAY"), runs);
    std::printf("  bare Qt window    best %7.1f ms   median %7.1f ms\n", Best(bareTimes), mr::bench::Median(bareTimes));
    std::printf("  main window       best %7.1f ms   median %7.1f ms\n", Best(mainTimes), mr::bench::Median(mainTimes));
    std::printf("  main / bare       best %7.2f      median %7.2f\n", Best(mainTimes) / Best(bareTimes),
                mr::bench::Median(mainTimes) / mr::bench::Median(bareTimes));
    return 0;
}
