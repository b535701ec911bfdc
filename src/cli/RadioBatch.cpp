#include "cli/RadioBatch.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/RadioSession.h"
#include "cli/StandardOutput.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "link/PortNames.h"
#include "link/ProgrammingJob.h"
#include "link/RadioPort.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/JsonText.h"
#include "model/SinFile.h"
#include "model/TimeText.h"

namespace mr::cli {

namespace {

using SystemClock = std::chrono::system_clock;

// A radio's result as the log records it; ResultText says it in the chosen language.
constexpr const char* kResultOk = "ok";
constexpr const char* kResultFailed = "failed";
constexpr const char* kResultCancelled = "cancelled";
constexpr int kTableRefreshMs = 100;
constexpr int kTableBarWidth = 20;

// One radio of the batch, as its thread reports it and the table shows it.
struct RadioRow {
    std::string port;
    std::string device;
    std::string stage;
    int progress = 0;
    std::string result;  // empty while running
    std::string message;
    std::string ani;  // given to this radio
    std::vector<ImageDifference> differences;
    SystemClock::time_point start;
    SystemClock::time_point end;
};

// Rows shared between the radios' threads and the display.
class BatchBoard {
public:
    explicit BatchBoard(std::vector<RadioRow> rows) : m_rows(std::move(rows)) {}

    template <typename F>
    void Update(std::size_t index, F change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change(m_rows[index]);
        m_changed.notify_all();
    }
    std::vector<RadioRow> Snapshot() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rows;
    }
    // Waits until something changes or timeoutMs pass.
    void Wait(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs));
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<RadioRow> m_rows;
};

// A radio's host: everything it would show goes into its row; nobody is asked anything.
class BatchHost : public TransferHost {
public:
    BatchHost(BatchBoard& board, std::size_t index, bool assumeYes)
        : m_board(board), m_nIndex(index), m_bAssumeYes(assumeYes)
    {
    }

    void SetStatus(const std::string&) override {}
    void SetProgress(int position) override
    {
        m_board.Update(m_nIndex, [position](RadioRow& row) { row.progress = position; });
    }
    bool PumpStep() override { return CancelRequested(); }
    bool CancelRequested() override { return ConsoleHost::Interrupted(); }
    bool AskVersion() override
    {
        if (!m_bAssumeYes)
            Note(std::string(kTextVersionQuestion) + " " + kTextVersionCancel + " (--yes)");
        return m_bAssumeYes;
    }
    void ShowMessage(const std::string& text) override { Note(text); }
    bool AskRetry(const std::string& text) override
    {
        Note(text);
        return false;  // Cancel, for this radio only
    }
    void Sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    void BeginStage(TransferStage stage) override
    {
        m_board.Update(m_nIndex, [stage](RadioRow& row) {
            row.stage = StageTitle(stage);
            row.progress = 0;
        });
    }

private:
    void Note(const std::string& text)
    {
        m_board.Update(m_nIndex, [&text](RadioRow& row) { row.message = text; });
    }

    BatchBoard& m_board;
    std::size_t m_nIndex;
    bool m_bAssumeYes;
};

void RunOneRadio(BatchBoard& board, std::size_t index, const BatchOptions& options, TransferDirection direction,
                 const RadioImage& image)
{
    const std::string portName = board.Snapshot()[index].port;
    BatchHost host(board, index, options.assumeYes);
    JobOptions job;
    job.direction = direction;
    job.port = portName;
    job.openPort = [&](RadioPort& port) {
        if (!port.Open(portName))
            return false;
        board.Update(index, [&](RadioRow& row) {
            row.device = port.Device();
            row.stage = direction == TransferDirection::kRead ? kTextReadTitle : kTextWriteTitle;
        });
        return true;
    };
    job.commandWord = FixedCommandWord(options.commandWord);
    job.verify = options.verify;
    if (direction == TransferDirection::kWrite) {
        job.backup = options.backup;
        job.backupFolder = BackupFolder();
        if (index < options.anis.size())
            job.ani = options.anis[index];
        job.auditLog = AuditLogPath();
        job.source = "cli";
    }
    const JobResult result = RunProgrammingJob(job, host, image);
    std::string saveError;
    bool saved = true;
    if (result.outcome == JobOutcome::kOk && direction == TransferDirection::kRead)
        saved = SaveSinFile(BatchOutputFile(options.outputDir, portName), result.image, saveError);
    board.Update(index, [&](RadioRow& row) {
        row.end = SystemClock::now();
        row.device = result.device;
        row.ani = job.ani.value_or("");
        row.differences = result.differences;
        row.message = saved ? result.message : saveError;
        if (result.outcome == JobOutcome::kOk && saved) {
            row.result = kResultOk;
            row.progress = kProgressRange;
        } else {
            row.result = result.outcome == JobOutcome::kCancelled ? kResultCancelled : kResultFailed;
        }
    });
}

std::string ResultText(const std::string& result)
{
    if (result == kResultOk)
        return TrUtf8("Cli", "ok");
    if (result == kResultFailed)
        return TrUtf8("Cli", "failed");
    if (result == kResultCancelled)
        return TrUtf8("Cli", "cancelled");
    return result;
}

// A row's result and message for the table and the summary.
std::string Outcome(const RadioRow& row)
{
    return ResultText(row.result) + (row.message.empty() ? "" : ": " + LinkText(row.message));
}

std::string TableLine(const RadioRow& row)
{
    const int filled = row.progress * kTableBarWidth / kProgressRange;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kTableBarWidth - filled), '.');
    char percent[16];
    std::snprintf(percent, sizeof percent, "%3d%%", row.progress * 100 / kProgressRange);
    std::string line = row.port + "  " + LinkText(row.stage) + "  [" + bar + "] " + percent;
    if (!row.ani.empty())
        line += "  ANI " + row.ani;
    if (!row.result.empty())
        line += "  " + Outcome(row);
    return line;
}

// Redraws the table in place: the cursor goes back up over the rows drawn before.
void DrawTable(const std::vector<RadioRow>& rows, bool redraw)
{
    std::string out;
    if (redraw)
        out += "\x1b[" + std::to_string(rows.size()) + "A";
    for (const RadioRow& row : rows)
        out += "\r\x1b[2K" + TableLine(row) + "\n";
    std::fputs(out.c_str(), stderr);
    std::fflush(stderr);
}

std::string LogObject(const RadioRow& row)
{
    return "{\"port\":" + JsonString(row.port) + ",\"device\":" + JsonString(row.device) +
           ",\"start\":" + JsonString(IsoUtcText(row.start)) + ",\"end\":" + JsonString(IsoUtcText(row.end)) +
           ",\"ani\":" + JsonString(row.ani) + ",\"result\":" + JsonString(row.result) +
           ",\"message\":" + JsonString(row.message) + ",\"differences\":" + DifferencesJson(row.differences) + "}";
}

}  // namespace

bool WantsBatch(const ParsedArgs& parsed)
{
    const auto ports = parsed.lists.find("--port");
    return (ports != parsed.lists.end() && ports->second.size() > 1) || parsed.flags.count("--all-ports") != 0 ||
           parsed.values.count("--log") != 0;
}

BatchOptions BatchFromArgs(const ParsedArgs& parsed, std::string& error)
{
    BatchOptions options;
    options.assumeYes = parsed.flags.count("--yes") != 0;
    options.verify = parsed.flags.count("--no-verify") == 0;
    options.backup = parsed.flags.count("--backup") != 0;
    if (parsed.values.count("--log"))
        options.logPath = parsed.values.at("--log");
    if (parsed.flags.count("--trace"))
        error = TrUtf8("Cli", "--trace works with one --port only");
    const bool all = parsed.flags.count("--all-ports") != 0;
    const auto given = parsed.lists.find("--port");
    if (all && given != parsed.lists.end())
        error = TrUtf8("Cli", "give either --port or --all-ports");
    if (all) {
        for (const SerialDeviceInfo& device : ListSerialDevices())
            options.ports.push_back(device.path);
    } else if (given != parsed.lists.end()) {
        options.ports = given->second;
    }
    // Two names for one device (a link, MR415DK_COMn, the path itself) would have two threads
    // fight over one radio: the device itself decides.
    std::vector<std::string> devices;
    for (const std::string& port : options.ports) {
        std::string whyNot;
        devices.push_back(ResolvePortName(port, whyNot));
    }
    for (std::size_t i = 0; i < options.ports.size() && error.empty(); ++i) {
        for (std::size_t j = 0; j < i && error.empty(); ++j) {
            if (options.ports[i] == options.ports[j])
                error = Filled(TrUtf8("Cli", "port %1 given twice"), options.ports[i]);
            else if (!devices[i].empty() && !devices[j].empty() && SameFile(devices[i], devices[j]))
                error = Filled(TrUtf8("Cli", "ports %1 and %2 are the same device (%3)"), options.ports[j],
                               options.ports[i], devices[j]);
        }
    }
    return options;
}

std::filesystem::path BatchOutputFile(const std::filesystem::path& dir, const std::string& port)
{
    return dir / (std::filesystem::path(port).filename().string() + ".sin");
}

bool CheckBatchLog(const BatchOptions& options, std::string& error)
{
    return options.logPath.empty() || CheckFileSavable(options.logPath, error);
}

int RunRadioBatch(const BatchOptions& options, TransferDirection direction, const RadioImage& image)
{
    std::string error;
    if (!CheckBatchLog(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    std::vector<RadioRow> rows;
    for (const std::string& port : options.ports) {
        RadioRow row;
        row.port = port;
        row.stage = "-";
        row.start = SystemClock::now();
        rows.push_back(row);
    }
    BatchBoard board(rows);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < rows.size(); ++i)
        threads.emplace_back(RunOneRadio, std::ref(board), i, std::cref(options), direction, image);

    const bool live = ::isatty(STDERR_FILENO) != 0;
    auto allDone = [&board] {
        for (const RadioRow& row : board.Snapshot())
            if (row.result.empty())
                return false;
        return true;
    };
    if (live) {
        DrawTable(board.Snapshot(), false);
        while (!allDone()) {
            board.Wait(kTableRefreshMs);
            DrawTable(board.Snapshot(), true);
        }
    }
    for (std::thread& t : threads)
        t.join();
    const std::vector<RadioRow> done = board.Snapshot();
    if (live)
        DrawTable(done, true);

    bool allOk = true;
    std::string summary;
    std::string details;
    std::string log;
    for (const RadioRow& row : done) {
        allOk = allOk && row.result == kResultOk;
        summary += row.port + "\t" + row.device + "\t" + ResultText(row.result) + "\t" + LinkText(row.message) +
                   (row.ani.empty() ? "" : "\tANI " + row.ani) + "\n";
        if (!row.differences.empty())
            details += row.port + ": " + VerifyDifferencesHeader() + "\n";
        for (const ImageDifference& d : row.differences)
            details += row.port + ": " + DifferenceLine(d) + "\n";
        log += LogObject(row) + "\n";
    }
    if (!live)
        std::fputs(summary.c_str(), stdout);
    std::fputs(details.c_str(), stderr);
    const bool printed = FinishOutput();
    if (!options.logPath.empty() && !AppendToFile(options.logPath, log, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    return allOk && printed ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
