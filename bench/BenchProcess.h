#pragma once
// Child processes for the benchmarks: the software radio on its pseudo-terminal and timed
// runs of the command-line tool.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace mr::bench {

// Starts argv with stdin and stderr on /dev/null and stdout on outFd (or /dev/null).
inline pid_t Spawn(const std::vector<std::string>& argv, int outFd)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(outFd >= 0 ? outFd : null, 1);
    ::dup2(null, 2);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

inline int WaitExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the command-line tool once; returns the wall time in ms, or a negative value on failure.
inline double TimeRun(const std::vector<std::string>& argv)
{
    const auto start = std::chrono::steady_clock::now();
    const int code = WaitExit(Spawn(argv, -1));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return code == 0 ? ms : -1.0;
}

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A running software radio: its process and the device it prints.
struct SimProcess {
    pid_t pid = -1;
    std::string device;  // empty when it did not start

    void Stop()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            WaitExit(pid);
            pid = -1;
        }
    }
};

inline SimProcess StartSim(const std::vector<std::string>& argv)
{
    SimProcess sim;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return sim;
    sim.pid = Spawn(argv, pipeFds[1]);
    ::close(pipeFds[1]);
    char c;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        sim.device += c;
    ::close(pipeFds[0]);
    return sim;
}

#ifdef MR415DK_CLI_PATH
// The transfer benchmarks' command line: [--runs N] [--cli PATH] [--sim PATH]. False after
// printing the usage of program.
struct BenchArgs {
    std::string cli = MR415DK_CLI_PATH;
    std::string sim = MR415DK_SIM_PATH;
    int runs = 3;
};

inline bool ParseBenchArgs(int argc, char** argv, const char* program, BenchArgs& args)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            args.runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--cli" && i + 1 < argc)
            args.cli = argv[++i];
        else if (a == "--sim" && i + 1 < argc)
            args.sim = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--cli PATH] [--sim PATH]\n", program);
            return false;
        }
    }
    return true;
}
#endif

}  // namespace mr::bench
