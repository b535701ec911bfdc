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
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProcess.h"
#include "TransferTimeline.h"

namespace {

using namespace mr::bench;

constexpr double kGoal = 1.03;

}  // namespace

int main(int argc, char** argv)
{
    BenchArgs args;
    if (!ParseBenchArgs(argc, argv, "transfer_bench", args))
        return 2;
    const std::string& cli = args.cli;
    const std::string& sim = args.sim;
    const int runs = args.runs;

    SimProcess radio = StartSim({sim, "--pace"});
    const std::string device = radio.device;
    if (device.empty()) {
        std::fprintf(stderr, "transfer_bench: mr415dk-sim did not start\n");
        return 1;
    }

    char folder[] = "/tmp/mr415dk-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return 1;
    // Every write is recorded: into the scratch folder, not the user's audit log.
    ::setenv("XDG_DATA_HOME", folder, 1);
    const std::string file = std::string(folder) + "/bench.sin";

    std::vector<double> reads, writes;
    bool ok = true;
    for (int r = 0; r < runs && ok; ++r) {
        const double read = TimeRun({cli, "read", "--port", device, "-o", file});
        // The bare write: the read-back check after it is a read of its own.
        const double write = TimeRun({cli, "write", "--no-verify", "--port", device, file});
        ok = read > 0 && write > 0;
        reads.push_back(read);
        writes.push_back(write);
    }
    radio.Stop();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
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
