// Full read and full write through mr415dk-cli against mr415dk-sim --pace, compared with the
// shortest time the line and the protocol's pauses allow.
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

#include "TransferTimeline.h"

namespace {

constexpr double kGoal = 1.03;

pid_t Spawn(const std::vector<std::string>& argv, int outFd)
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

int WaitExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the command-line tool once; returns the wall time in ms, or a negative value on failure.
double TimeRun(const std::vector<std::string>& argv)
{
    const auto start = std::chrono::steady_clock::now();
    const int code = WaitExit(Spawn(argv, -1));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return code == 0 ? ms : -1.0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    std::string cli = MR415DK_CLI_PATH;
    std::string sim = MR415DK_SIM_PATH;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--cli" && i + 1 < argc)
            cli = argv[++i];
        else if (a == "--sim" && i + 1 < argc)
            sim = argv[++i];
        else {
            std::fprintf(stderr, "usage: transfer_bench [--runs N] [--cli PATH] [--sim PATH]\n");
            return 2;
        }
    }

    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return 1;
    const pid_t simPid = Spawn({sim, "--pace"}, pipeFds[1]);
    ::close(pipeFds[1]);
    std::string device;
    char c;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        device += c;
    if (device.empty()) {
        std::fprintf(stderr, "transfer_bench: mr415dk-sim did not start\n");
        return 1;
    }

    char folder[] = "/tmp/mr415dk-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return 1;
    const std::string file = std::string(folder) + "/bench.sin";

    std::vector<double> reads, writes;
    bool ok = true;
    for (int r = 0; r < runs && ok; ++r) {
        const double read = TimeRun({cli, "read", "--port", device, "-o", file});
        const double write = TimeRun({cli, "write", "--port", device, file});
        ok = read > 0 && write > 0;
        reads.push_back(read);
        writes.push_back(write);
    }
    ::kill(simPid, SIGTERM);
    WaitExit(simPid);
    ::unlink(file.c_str());
    ::rmdir(folder);
    if (!ok) {
        std::fprintf(stderr, "transfer_bench: a transfer failed\n");
        return 1;
    }

    const double minRead = mr::bench::MinimumReadMs();
    const double minWrite = mr::bench::MinimumWriteMs();
    const double read = Median(reads);
    const double write = Median(writes);
    std::printf("mr415dk-cli against mr415dk-sim --pace (9600 baud 8N1), median of %d runs\n", runs);
    std::printf("read : measured %7.3f s  (best %7.3f s)  minimum %7.3f s  ratio %.4f\n", read / 1000,
                *std::min_element(reads.begin(), reads.end()) / 1000, minRead / 1000, read / minRead);
    std::printf("write: measured %7.3f s  (best %7.3f s)  minimum %7.3f s  ratio %.4f\n", write / 1000,
                *std::min_element(writes.begin(), writes.end()) / 1000, minWrite / 1000, write / minWrite);
    const bool met = read / minRead <= kGoal && write / minWrite <= kGoal;
    std::printf("goal: ratio <= %.2f for both: %s\n", kGoal, met ? "met" : "NOT met");
    return 0;
}
