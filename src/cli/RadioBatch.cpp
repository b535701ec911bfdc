/*
 * Runs one read or write on several radios at once through a RadioBoard, with one job per port,
 * and reports the results. BatchFromArgs turns the command line into BatchOptions and refuses
 * duplicate ports, including two names that resolve to the same device. RunRadioBatch then opens
 * the optional --log file and, for a write, the audit log, and starts every job. While any job
 * runs, it redraws a live table on a terminal. After all jobs are joined, it prunes backups once,
 * saves each image that was read, prints a summary and appends one JSON line per radio to the log.
 * Job threads change slots only through board.Update.
 */
#include "cli/RadioBatch.h"

#include <unistd.h>

#include <cstdio>

#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/OutcomeText.h"
#include "cli/RadioSession.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "link/PortNames.h"
#include "link/ProgrammingJob.h"
#include "link/RadioBoard.h"
#include "link/RadioPort.h"
#include "link/StationRules.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/JsonText.h"
#include "model/SinFile.h"
#include "model/TimeText.h"

namespace mr::cli {

namespace {

// While any radio runs, the live table is redrawn about ten times a second.
constexpr int kTableRefreshMs = 100;
// The bar's width in characters; progress is scaled from kProgressRange down to this width.
constexpr int kTableBarWidth = 20;

// The job of one radio of the batch: opened by its name, the device shown once it is open.
JobOptions BatchJob(RadioBoard& board, std::size_t index, const BatchOptions& options, TransferDirection direction,
                    const std::shared_ptr<RecordFile>& auditLog)
{
    JobOptions job;
    job.direction = direction;
    job.port = options.ports[index];
    // The lambda holds board by reference and the port name by copy, and it records the opened
    // device in the slot so the table can show it. board must outlive the job, and RunRadioBatch
    // joins all jobs before board goes away.
    job.openPort = [&board, index, name = job.port](RadioPort& port) {
        if (!port.Open(name))
            return false;
        board.Update(index, [&port](RadioSlot& slot) { slot.device = port.Device(); });
        return true;
    };
    job.commandWord = FixedCommandWord(options.commandWord);
    job.verify = options.verify;
    if (direction == TransferDirection::kWrite) {
        job.backup = options.backup;
        job.backupFolder = BackupFolder();
        job.pruneBackups = false;  // once, after the batch: see RunRadioBatch
        // A port beyond the end of the ANI list keeps the job's default ani.
        if (index < options.anis.size())
            job.ani = options.anis[index];
        job.auditFile = auditLog;
        job.source = "cli";
        job.acceptedFindings = options.acceptedFindings;
    }
    return job;
}

// "ok", "failed", "cancelled" or "unchecked" once the radio's job ended; empty while it runs.
std::string ResultWord(const RadioSlot& slot)
{
    // A slot gives no word while it runs or before it has a result, so the table shows no outcome
    // for it yet.
    if (slot.running || !slot.result)
        return "";
    switch (slot.result->outcome) {
        case JobOutcome::kOk:
            return kAuditOk;
        case JobOutcome::kCancelled:
            return kAuditCancelled;
        case JobOutcome::kUnchecked:
            return kAuditUnchecked;
        // Every other outcome counts as failed.
        default:
            return kAuditFailed;
    }
}

std::string StageText(const RadioSlot& slot, TransferDirection direction)
{
    // Shows the current stage's title once a stage has begun; before that, the direction's title
    // once a device is open; otherwise "-".
    if (slot.stage)
        return StageTitle(*slot.stage);
    if (!slot.device.empty())
        return direction == TransferDirection::kRead ? kTextReadTitle : kTextWriteTitle;
    return "-";
}

// A finished radio's result and message for the table: the message it ended with, or the
// version question's when it stopped there.
std::string Outcome(const RadioSlot& slot)
{
    return OutcomeText(ResultWord(slot)) + (slot.message.empty() ? "" : ": " + TrMessage(slot.message));
}

std::string TableLine(const RadioSlot& slot, TransferDirection direction)
{
    // The values are scaled with integers: at a quarter of kProgressRange, 5 of the 20 cells are
    // '#' and the percent reads " 25%".
    const int filled = slot.progress * kTableBarWidth / kProgressRange;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kTableBarWidth - filled), '.');
    char percent[16];
    std::snprintf(percent, sizeof percent, "%3d%%", slot.progress * 100 / kProgressRange);
    std::string line = slot.port + "  " + LinkText(StageText(slot, direction)) + "  [" + bar + "] " + percent;
    if (const std::string ani = HeldAni(slot); !ani.empty())
        line += "  ANI " + ani;
    if (!ResultWord(slot).empty())
        line += "  " + Outcome(slot);
    return line;
}

// Redraws the table in place: the cursor goes back up over the rows drawn before.
void DrawTable(const std::vector<RadioSlot>& rows, TransferDirection direction, bool redraw)
{
    std::string out;
    // "\x1b[NA" moves the cursor up N lines, one per row drawn before; the first draw skips it.
    if (redraw)
        out += "\x1b[" + std::to_string(rows.size()) + "A";
    for (const RadioSlot& slot : rows)
        out += "\r\x1b[2K" + TableLine(slot, direction) + "\n";
    std::fputs(out.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::string RadioLogLine(const RadioSlot& slot)
{
    // slot.result is read without a check, so the slot must already hold a result.
    return "{\"port\":" + JsonString(slot.port) + ",\"device\":" + JsonString(slot.device) +
           ",\"start\":" + JsonString(IsoUtcText(slot.start)) + ",\"end\":" + JsonString(IsoUtcText(slot.end)) +
           ",\"ani\":" + JsonString(HeldAni(slot)) +
           ",\"result\":" + JsonString(AuditOutcomeName(slot.result->outcome)) +
           ",\"message\":" + JsonString(CanonicalText(slot.message)) +
           ",\"differences\":" + DifferencesJson(slot.result->differences) + "}";
}

namespace {

// A radio read whole is saved to its file; a file that cannot be saved fails that radio.
void SaveReadRadio(RadioBoard& board, std::size_t index, const BatchOptions& options)
{
    const RadioSlot slot = board.Slot(index);
    // Only a read that ended kOk is saved; every other radio keeps its own outcome.
    if (!slot.result || slot.result->outcome != JobOutcome::kOk)
        return;
    mr::Message error;
    if (SaveSinFile(BatchOutputFile(options.outputDir, slot.port), slot.result->image, error))
        return;
    // A failed save turns that radio's success into a failure, with the save error as its message,
    // so both the summary and the exit status show it.
    board.Update(index, [&error](RadioSlot& failed) {
        failed.state = RadioState::kFailed;
        failed.progress = 0;
        failed.message = error;
        failed.result->outcome = JobOutcome::kFailed;
        failed.result->message = error;
    });
}

}  // namespace

bool WantsBatch(const ParsedArgs& parsed)
{
    const auto ports = parsed.lists.find("--port");
    // A single --port is a one-radio run; two or more --port values, or --all-ports, make a batch.
    return (ports != parsed.lists.end() && ports->second.size() > 1) || parsed.flags.count("--all-ports") != 0;
}

BatchOptions BatchFromArgs(const ParsedArgs& parsed, std::string& error)
{
    BatchOptions options;
    options.assumeYes = parsed.flags.count("--yes") != 0;
    options.verify = parsed.flags.count("--no-verify") == 0;
    options.backup = parsed.flags.count("--backup") != 0;
    options.logPath = LogPathFromArgs(parsed, error);
    // error holds one problem: each later check assigns over it, and the duplicate search below
    // runs only while it is empty.
    if (parsed.flags.count("--trace"))
        error = TrUtf8("Cli", "--trace works with one --port only");
    const bool all = parsed.flags.count("--all-ports") != 0;
    const auto given = parsed.lists.find("--port");
    if (all && given != parsed.lists.end())
        error = TrUtf8("Cli", "give either --port or --all-ports");
    if (all) {
        // --all-ports takes the path of every serial device found at the time of parsing.
        for (const SerialDeviceInfo& device : ListSerialDevices())
            options.ports.push_back(device.path);
    } else if (given != parsed.lists.end()) {
        options.ports = given->second;
    }
    // Two names for one device (a link, MR415DK_COMn, the path itself) would have two threads
    // fight over one radio: the device itself decides.
    std::vector<std::string> devices;
    for (const std::string& port : options.ports) {
        Message whyNot;
        // A name that cannot be resolved gives an empty device and is then compared by its
        // spelling only.
        devices.push_back(ResolvePortName(port, whyNot));
    }
    // Each pair is checked once (j < i), and the first clash ends the search, for example a link
    // and the device path it points to.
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
    // Only the last path part is kept: port /dev/ttyUSB0 with dir out gives out/ttyUSB0.sin.
    return dir / (std::filesystem::path(port).filename().string() + ".sin");
}

bool CheckBatchLog(const BatchOptions& options, mr::Message& error)
{
    // Without --log there is nothing to check.
    return options.logPath.empty() || CheckFileSavable(options.logPath, error);
}

int RunRadioBatch(const BatchOptions& options, TransferDirection direction, const RadioImage& image)
{
    // The records are checked before any radio is touched, and held open for the whole batch:
    // a name swapped for a link or a pipe meanwhile gets nothing.
    mr::Message error;
    std::unique_ptr<RecordFile> log;
    // A log that cannot be opened stops the batch with kExitUsage before any radio starts.
    if (!options.logPath.empty() && !(log = RecordFile::Open(options.logPath, error)))
        return Fail(error, kExitUsage);
    std::shared_ptr<RecordFile> auditLog;
    if (direction == TransferDirection::kWrite) {
        // A write records to the audit log, one file shared by every job; a read opens none.
        auditLog = OpenAuditLog(error);
        if (!auditLog)
            return Fail(error, kExitUsage);
        // The comparison is made on the open files, not on their names, so two names for one file
        // are caught too.
        if (log && log->SameFileAs(*auditLog))
            return UsageError(
                Filled(TrUtf8("Cli", "--log %1 is the audit log; give another file"), options.logPath.string()));
    }
    RadioBoard board;
    for (const std::string& port : options.ports)
        board.Add(port);
    SlotAnswers answers;
    // Every job gets the same answers: --yes settles the version question, and
    // ConsoleHost::Interrupted serves as an extra cancel condition.
    answers.continueVersion = options.assumeYes;
    // Said after "stopped at the version question"; the Chinese keeps the bare option.
    answers.versionHint = Message::Of("Cli", MR_TR_NOOP("Cli", " (--yes)"));
    answers.alsoCancel = ConsoleHost::Interrupted;
    for (std::size_t i = 0; i < options.ports.size(); ++i)
        board.Start(i, BatchJob(board, i, options, direction, auditLog), image, answers);

    // The table is drawn only when stderr is a terminal; otherwise nothing is shown until all jobs
    // are joined.
    const bool live = ::isatty(STDERR_FILENO) != 0;
    if (live) {
        DrawTable(board.Snapshot(), direction, false);
        while (board.AnyRunning()) {
            board.Wait(kTableRefreshMs);
            DrawTable(board.Snapshot(), direction, true);
        }
    }
    // JoinAll waits for every job, whether or not the table loop ran.
    board.JoinAll();
    // Each radio's pruning would count the others' new copies among the oldest.
    if (direction == TransferDirection::kWrite && options.backup)
        PruneBackups(BackupFolder());
    // The images read are saved one by one on this thread, only after every job has ended.
    if (direction == TransferDirection::kRead)
        for (std::size_t i = 0; i < options.ports.size(); ++i)
            SaveReadRadio(board, i, options);
    const std::vector<RadioSlot> done = board.Snapshot();
    if (live)
        DrawTable(done, direction, true);

    bool allOk = true;
    std::string summary;
    std::string details;
    std::string logLines;
    for (const RadioSlot& slot : done) {
        const std::string result = ResultWord(slot);
        // A single radio that is not ok makes the exit status kExitFailed.
        allOk = allOk && result == kAuditOk;
        summary += slot.port + "\t" + slot.device + "\t" + OutcomeText(result) + "\t" + TrMessage(slot.message) +
                   (HeldAni(slot).empty() ? "" : "\tANI " + HeldAni(slot)) + "\n";
        const std::vector<ImageDifference>& differences = slot.result->differences;
        if (!differences.empty())
            details += slot.port + ": " + TrMessage(VerifyDifferencesHeader()) + "\n";
        for (const ImageDifference& d : differences)
            details += slot.port + ": " + TrMessage(DifferenceLine(d)) + "\n";
        logLines += RadioLogLine(slot) + "\n";
    }
    // The results stay when the live table is gone: on stdout unless the table showed them there.
    if (!live || ::isatty(STDOUT_FILENO) == 0)
        std::fputs(summary.c_str(), stdout);
    std::fputs(details.c_str(), stderr);
    // A failed stdout write fails the batch too, but the log is still appended.
    const bool printed = FinishOutput();
    // All the radios' log lines go in one Append, after the summary.
    if (log && !log->Append(logLines, error)) {
        return Fail(error);
    }
    return allOk && printed ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
