// The programming station's window against paced software radios (true 9600 baud), two ways:
//   station_bench window [--runs N]
//     eight radios written at once from the window ("全部写入"): the worst delay of the
//     window's event loop while they are written (paint and input should be served within
//     50 ms).
//   station_bench hour [--radios N] [--ports P] [--plug-ms MS]
//     a dealer's hour: N radios (100) arriving on P ports (8), each plugged in MS ms (3000)
//     after the port's previous radio was taken away, started by "自动"; radios per hour and
//     the share of wall time the station adds beyond the line and the plugging (goal < 5%).
// The window runs offscreen unless a display or QT_QPA_PLATFORM is given.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"
#include "app/CStationDlg.h"
#include "link/RadioBoard.h"
#include "model/RadioImage.h"

namespace {

using namespace mr::bench;
using Clock = std::chrono::steady_clock;

constexpr int kProbeMs = 5;
constexpr double kLatenessGoalMs = 50;
constexpr double kShareGoal = 0.05;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A timer on the window's event loop that notes how late each of its ticks comes: the worst
// lateness is the longest time paint and input would have waited.
class LoopProbe {
public:
    LoopProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kProbeMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = MsSince(m_start);
            m_late.push_back(std::max(0.0, now - m_last - kProbeMs));
            m_last = now;
        });
    }
    void Start()
    {
        m_late.clear();
        m_start = Clock::now();
        m_last = 0;
        m_timer.start();
    }
    void Stop() { m_timer.stop(); }
    double Worst() const { return m_late.empty() ? 0 : *std::max_element(m_late.begin(), m_late.end()); }
    double Percentile(double p) const
    {
        if (m_late.empty())
            return 0;
        std::vector<double> sorted = m_late;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
    }
    std::size_t Ticks() const { return m_late.size(); }

private:
    QTimer m_timer;
    Clock::time_point m_start;
    double m_last = 0;
    std::vector<double> m_late;
};

struct Ports {
    QTemporaryDir dir;
    std::vector<std::string> paths;  // where each port's cable appears (the radio's link)

    explicit Ports(int count)
    {
        for (int i = 0; i < count; ++i)
            paths.push_back(dir.filePath(QStringLiteral("port%1").arg(i + 1)).toStdString());
    }
};

CStationDlg::Setup StationSetup(const std::vector<std::string>& paths)
{
    CStationDlg::Setup setup;
    setup.documentImage = [] { return mr::NewDocumentImage(); };
    setup.listPorts = [paths](bool) {
        std::vector<mr::StationPort> ports;
        for (const std::string& path : paths)
            ports.push_back({path, path});
        return ports;
    };
    return setup;
}

SimProcess PlugIn(const std::string& sim, const std::string& path)
{
    return StartSim({sim, "--pace", "--link", path});
}

// Spins the event loop until done() holds or timeoutMs pass.
bool RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

bool AllWritten(const mr::RadioBoard& board)
{
    for (const mr::RadioSlot& slot : board.Snapshot()) {
        if (slot.running || !slot.result || slot.result->outcome != mr::JobOutcome::kOk)
            return false;
    }
    return true;
}

int RunWindow(const std::string& sim, int runs)
{
    constexpr int kRadios = 8;
    std::printf(
        "station window, %d radios written at once (mr415dk-sim --pace, 9600 baud 8N1, check after), "
        "platform %s, probe every %d ms\n",
        kRadios, qPrintable(QGuiApplication::platformName()), kProbeMs);
    double worst = 0;
    for (int r = 0; r < runs; ++r) {
        Ports ports(kRadios);
        std::vector<SimProcess> radios;
        for (const std::string& path : ports.paths)
            radios.push_back(PlugIn(sim, path));
        bool ok = std::all_of(radios.begin(), radios.end(), [](const SimProcess& s) { return !s.device.empty(); });
        CStationDlg station(StationSetup(ports.paths));
        station.show();
        LoopProbe probe;
        // The window settles (first paints) before the probe starts.
        RunUntil([] { return false; }, 300);
        probe.Start();
        const auto start = Clock::now();
        station.OnWriteAll();
        ok = ok && RunUntil([&station] { return AllWritten(station.Board()); }, 120000);
        const double wall = MsSince(start);
        probe.Stop();
        for (SimProcess& radio : radios)
            radio.Stop();
        if (!ok) {
            std::fprintf(stderr, "station_bench: a radio did not start or was not written\n");
            return 1;
        }
        worst = std::max(worst, probe.Worst());
        std::printf(
            "  run %d: %d radios in %6.3f s; event loop late by at most %5.1f ms (99%% of %zu ticks "
            "within %4.1f ms)\n",
            r + 1, kRadios, wall / 1000, probe.Worst(), probe.Ticks(), probe.Percentile(0.99));
    }
    std::printf("worst event-loop delay: %.1f ms  goal <= %.0f ms: %s\n", worst, kLatenessGoalMs,
                worst <= kLatenessGoalMs ? "met" : "NOT met");
    return 0;
}

// One radio written alone by the station's core: the line's own time for a radio, the
// quickest of a few (a loaded machine only ever adds to it).
double LineTime(const std::string& sim, int samples)
{
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        SimProcess radio = StartSim({sim, "--pace"});
        mr::RadioBoard board;
        mr::JobOptions options;
        options.port = radio.device;
        const auto start = Clock::now();
        board.Start(board.Add(radio.device), options, mr::NewDocumentImage(), true);
        board.JoinAll();
        times.push_back(MsSince(start));
        const bool ok = AllWritten(board);
        radio.Stop();
        if (!ok)
            return -1;
    }
    return *std::min_element(times.begin(), times.end());
}

int RunHour(const std::string& sim, int radioCount, int portCount, int plugMs)
{
    const double line = LineTime(sim, 3);
    if (line < 0) {
        std::fprintf(stderr, "station_bench: the single radio was not written\n");
        return 1;
    }
    Ports ports(portCount);
    CStationDlg station(StationSetup(ports.paths));
    station.show();
    station.SetAutomatic(true);
    LoopProbe probe;
    RunUntil([] { return false; }, 300);

    // The dealer: radio i goes to port i % ports; the ports are first plugged one after
    // another, a plugging delay apart spread over the ports, then each port gets its next
    // radio plugDelay after its previous one was taken away. The station sees nothing of
    // this but the cables' paths coming and going.
    struct PortPlay {
        int left = 0;
        SimProcess radio;
        Clock::time_point plugAt;
        std::chrono::system_clock::time_point pluggedAt;
        double stagger = 0;
    };
    std::vector<PortPlay> play(static_cast<std::size_t>(portCount));
    for (int i = 0; i < radioCount; ++i)
        ++play[static_cast<std::size_t>(i % portCount)].left;
    std::atomic<bool> failed{false};
    std::atomic<int> written{0};
    std::atomic<bool> finished{false};
    std::mutex timesMutex;
    std::vector<double> startLatency, jobTimes;
    const auto start = Clock::now();
    for (int p = 0; p < portCount; ++p) {
        play[p].stagger = static_cast<double>(plugMs) * p / portCount;
        play[p].plugAt = start + std::chrono::milliseconds(plugMs * p / portCount + plugMs);
    }
    std::thread dealer([&] {
        const mr::RadioBoard& board = station.Board();
        while (!failed && written < radioCount) {
            const std::vector<mr::RadioSlot> snapshot = board.Snapshot();
            for (std::size_t p = 0; p < play.size(); ++p) {
                PortPlay& port = play[p];
                const mr::RadioSlot& slot = snapshot[p];
                if (port.radio.pid < 0) {
                    // A new radio is plugged in once the delay is over and the tile has
                    // noticed the last one gone.
                    if (port.left > 0 && Clock::now() >= port.plugAt && slot.state == mr::RadioState::kIdle) {
                        port.radio = PlugIn(sim, ports.paths[p]);
                        port.pluggedAt = std::chrono::system_clock::now();
                        failed = failed || port.radio.device.empty();
                        --port.left;
                    }
                } else if (!slot.running && slot.result && slot.start >= port.pluggedAt) {
                    if (slot.result->outcome != mr::JobOutcome::kOk)
                        failed = true;
                    {
                        std::lock_guard<std::mutex> lock(timesMutex);
                        startLatency.push_back(
                            std::chrono::duration<double, std::milli>(slot.start - port.pluggedAt).count());
                        jobTimes.push_back(std::chrono::duration<double, std::milli>(slot.end - slot.start).count());
                    }
                    port.radio.Stop();
                    port.plugAt = Clock::now() + std::chrono::milliseconds(plugMs);
                    ++written;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        finished = true;
    });
    probe.Start();
    RunUntil([&finished] { return finished.load(); }, 24 * 3600 * 1000);
    const double wall = MsSince(start);
    probe.Stop();
    dealer.join();
    for (PortPlay& port : play)
        port.radio.Stop();
    if (failed) {
        std::fprintf(stderr, "station_bench: a radio did not start or was not written\n");
        return 1;
    }
    // The wall time without the station: the busiest port's plugging and lines, after its
    // place in the first round of plugging.
    double ideal = 0;
    for (int p = 0; p < portCount; ++p) {
        const int count = radioCount / portCount + (p < radioCount % portCount ? 1 : 0);
        ideal = std::max(ideal, play[p].stagger + count * (plugMs + line));
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return v.empty() ? 0 : sum / v.size();
    };
    const double share = (wall - ideal) / wall;
    std::printf(
        "dealer's hour: %d radios on %d ports under 自动, plugging delay %d ms, mr415dk-sim --pace "
        "(9600 baud 8N1), check after, platform %s\n",
        radioCount, portCount, plugMs, qPrintable(QGuiApplication::platformName()));
    std::printf("  one radio's line time (written alone by the core): %6.3f s\n", line / 1000);
    std::printf("  wall time %8.3f s, of which line and plugging %8.3f s\n", wall / 1000, ideal / 1000);
    std::printf("  radios per hour: %.0f\n", radioCount * 3600000.0 / wall);
    std::printf("  per radio: plugged in to job started %.0f ms (mean), job %.3f s (mean)\n", mean(startLatency),
                mean(jobTimes) / 1000);
    std::printf("  event loop late by at most %.1f ms\n", probe.Worst());
    std::printf("station's share of wall time: %.2f%%  goal < %.0f%%: %s\n", share * 100, kShareGoal * 100,
                share < kShareGoal ? "met" : "NOT met");
    return 0;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: station_bench window [--runs N] [--sim PATH]\n"
                 "       station_bench hour [--radios N] [--ports P] [--plug-ms MS] [--sim PATH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string mode = argv[1];
    std::string sim = MR415DK_SIM_PATH;
    int runs = 3, radios = 100, portCount = 8, plugMs = 3000;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](int least) { return i + 1 < argc ? std::max(least, std::atoi(argv[++i])) : -1; };
        if (a == "--runs")
            runs = number(1);
        else if (a == "--radios")
            radios = number(1);
        else if (a == "--ports")
            portCount = number(1);
        else if (a == "--plug-ms")
            plugMs = number(300);  // the tile must see the port gone before the next radio comes
        else if (a == "--sim" && i + 1 < argc)
            sim = argv[++i];
        else
            return Usage();
        if (runs < 0 || radios < 0 || portCount < 0 || plugMs < 0)
            return Usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The station's audit records and backups go to a folder of the benchmark's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (mode == "window")
        return RunWindow(sim, runs);
    if (mode == "hour")
        return RunHour(sim, radios, portCount, plugMs);
    return Usage();
}
