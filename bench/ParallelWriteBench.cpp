// Four software radios at true 9600-baud pacing written at once by one mr415dk-cli, against
// one radio written alone: the batch should take hardly longer than a single radio.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchProcess.h"

namespace {

using namespace mr::bench;

constexpr int kRadios = 4;
constexpr double kGoal = 1.10;

}  // namespace

int main(int argc, char** argv)
{
    BenchArgs args;
    if (!ParseBenchArgs(argc, argv, "parallel_write_bench", args))
        return 2;
    const std::string& cli = args.cli;
    const std::string& sim = args.sim;
    const int runs = args.runs;

    char folder[] = "/tmp/mr415dk-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return 1;
    const std::string file = std::string(folder) + "/bench.sin";
    // Any image will do: the first radio's new-document memory, read once.
    std::vector<SimProcess> radios;
    for (int i = 0; i < kRadios; ++i)
        radios.push_back(StartSim({sim, "--pace"}));
    bool ok = true;
    for (const SimProcess& radio : radios)
        ok = ok && !radio.device.empty();
    ok = ok && TimeRun({cli, "read", "--port", radios[0].device, "-o", file}) > 0;

    std::vector<double> ones, batches;
    std::vector<std::string> batch = {cli, "write"};
    for (const SimProcess& radio : radios)
        batch.insert(batch.end(), {"--port", radio.device});
    batch.push_back(file);
    for (int r = 0; r < runs && ok; ++r) {
        const double one = TimeRun({cli, "write", "--port", radios[0].device, file});
        const double all = TimeRun(batch);
        ok = one > 0 && all > 0;
        ones.push_back(one);
        batches.push_back(all);
    }
    for (SimProcess& radio : radios)
        radio.Stop();
    ::unlink(file.c_str());
    ::rmdir(folder);
    if (!ok) {
        std::fprintf(stderr, "parallel_write_bench: a radio did not start or a write failed\n");
        return 1;
    }
    const double one = Median(ones);
    const double all = Median(batches);
    std::printf(
        "mr415dk-cli write (with its read-back check) against mr415dk-sim --pace (9600 baud 8N1), "
        "median of %d runs\n",
        runs);
    std::printf("one radio   : %7.3f s\n", one / 1000);
    std::printf("%d at once  : %7.3f s  ratio %.4f\n", kRadios, all / 1000, all / one);
    std::printf("goal: ratio <= %.2f: %s\n", kGoal, all / one <= kGoal ? "met" : "NOT met");
    return 0;
}
