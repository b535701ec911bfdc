// Sixteen software radios at true 9600-baud pacing read at once by one mr415dk-cli batch while
// eight busy loops keep every core loaded: a late-scheduled radio must only delay its answers,
// never split one into pieces with a gap the host takes for the end of the answer. Prints how
// many reads completed in each round; every one should.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"

namespace {

using namespace mr::bench;

constexpr int kRadios = 16;
constexpr int kBusyLoops = 8;

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

}  // namespace

int main(int argc, char** argv)
{
    BenchArgs args;
    if (!ParseBenchArgs(argc, argv, "loaded_read_bench", args))
        return 2;
    char folder[] = "/tmp/mr415dk-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return 1;
    const std::string out = std::string(folder) + "/";

    std::vector<SimProcess> radios;
    for (int i = 0; i < kRadios; ++i)
        radios.push_back(StartSim({args.sim, "--pace"}));
    std::vector<std::string> batch = {args.cli, "read"};
    bool started = true;
    for (const SimProcess& radio : radios) {
        started = started && !radio.device.empty();
        batch.insert(batch.end(), {"--port", radio.device});
    }
    batch.insert(batch.end(), {"-o", out});

    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < kBusyLoops; ++i) {
        busy.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    }
    std::printf("%d paced reads at once by one mr415dk-cli batch, %d busy loops running\n", kRadios, kBusyLoops);
    int allRounds = 0;
    for (int r = 0; r < args.runs && started; ++r) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            std::filesystem::remove(entry.path(), ec);
        const auto start = std::chrono::steady_clock::now();
        WaitExit(Spawn(batch, -1));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        int completed = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            completed += entry.path().extension() == ".sin" && std::filesystem::file_size(entry.path(), ec) == 1024;
        allRounds += completed == kRadios;
        std::printf("  round %d: %2d of %d reads completed in %7.3f s (load average %s)\n", r + 1, completed, kRadios,
                    ms / 1000, LoadAverage().c_str());
        std::fflush(stdout);
    }
    stop = true;
    for (std::thread& t : busy)
        t.join();
    for (SimProcess& radio : radios)
        radio.Stop();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!started) {
        std::fprintf(stderr, "loaded_read_bench: a software radio did not start\n");
        return 1;
    }
    std::printf("rounds with every read complete: %d of %d\n", allRounds, args.runs);
    return allRounds == args.runs ? 0 : 1;
}
