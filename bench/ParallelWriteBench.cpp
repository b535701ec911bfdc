// Software radios at true 9600-baud pacing written at once, against one radio written alone:
// four and eight radios by one mr415dk-cli batch, and the same by the station's core (one
// board, each radio's programming job on its own thread, as the station window runs them).
// Several radios should take hardly longer than a single one.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProcess.h"
#include "link/RadioBoard.h"
#include "model/SinFile.h"

namespace {

using namespace mr::bench;

constexpr int kCounts[] = {4, 8};
constexpr int kMostRadios = 8;
constexpr double kGoal = 1.10;

// One write of every radio in devices through the board; wall time in ms, negative when a
// radio did not end written and checked.
double TimeBoard(const std::vector<std::string>& devices, const mr::RadioImage& image)
{
    mr::RadioBoard board;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& device : devices) {
        mr::JobOptions options;
        options.port = device;
        options.source = "station";
        board.Start(board.Add(device), options, image, true);
    }
    board.JoinAll();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const mr::RadioSlot& slot : board.Snapshot()) {
        if (!slot.result || slot.result->outcome != mr::JobOutcome::kOk)
            return -1.0;
    }
    return ms;
}

void PrintRow(const char* who, const std::vector<double>& ones, const std::vector<std::vector<double>>& many)
{
    const double one = Median(ones);
    std::printf("%s\n  one radio  : %7.3f s\n", who, one / 1000);
    for (std::size_t c = 0; c < many.size(); ++c) {
        const double all = Median(many[c]);
        std::printf("  %d at once  : %7.3f s  ratio %.4f  goal <= %.2f: %s\n", kCounts[c], all / 1000, all / one, kGoal,
                    all / one <= kGoal ? "met" : "NOT met");
    }
}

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
    // Every write is recorded: into the scratch folder, not the user's audit log.
    ::setenv("XDG_DATA_HOME", folder, 1);
    const std::string file = std::string(folder) + "/bench.sin";
    // Any image will do: the first radio's new-document memory, read once.
    std::vector<SimProcess> radios;
    for (int i = 0; i < kMostRadios; ++i)
        radios.push_back(StartSim({sim, "--pace"}));
    bool ok = true;
    std::vector<std::string> devices;
    for (const SimProcess& radio : radios) {
        ok = ok && !radio.device.empty();
        devices.push_back(radio.device);
    }
    ok = ok && TimeRun({cli, "read", "--port", radios[0].device, "-o", file}) > 0;
    mr::RadioImage image{};
    mr::Message error;
    ok = ok && mr::LoadSinFile(file, image, error);

    std::vector<double> cliOnes, boardOnes;
    std::vector<std::vector<double>> cliMany(std::size(kCounts)), boardMany(std::size(kCounts));
    for (int r = 0; r < runs && ok; ++r) {
        const double one = TimeRun({cli, "write", "--port", devices[0], file});
        ok = ok && one > 0;
        cliOnes.push_back(one);
        for (std::size_t c = 0; c < std::size(kCounts) && ok; ++c) {
            std::vector<std::string> batch = {cli, "write"};
            for (int i = 0; i < kCounts[c]; ++i)
                batch.insert(batch.end(), {"--port", devices[i]});
            batch.push_back(file);
            const double all = TimeRun(batch);
            ok = all > 0;
            cliMany[c].push_back(all);
        }
        const double boardOne = TimeBoard({devices[0]}, image);
        ok = ok && boardOne > 0;
        boardOnes.push_back(boardOne);
        for (std::size_t c = 0; c < std::size(kCounts) && ok; ++c) {
            const double all =
                TimeBoard(std::vector<std::string>(devices.begin(), devices.begin() + kCounts[c]), image);
            ok = all > 0;
            boardMany[c].push_back(all);
        }
    }
    for (SimProcess& radio : radios)
        radio.Stop();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!ok) {
        std::fprintf(stderr, "parallel_write_bench: a radio did not start or a write failed\n");
        return 1;
    }
    std::printf("writes with the read-back check against mr415dk-sim --pace (9600 baud 8N1), median of %d runs\n",
                runs);
    PrintRow("mr415dk-cli write (one process, the batch for several ports)", cliOnes, cliMany);
    PrintRow("station core (one board, a thread per radio, in process)", boardOnes, boardMany);
    return 0;
}
