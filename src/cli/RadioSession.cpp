/*
 * Runs one read or write with the radio from the command line, and holds the argument checks that
 * read, write and restore share before it. RunRadioSession checks the log file first. For a write
 * it also opens the audit record. It then builds JobOptions whose callbacks open the port through
 * OpenSessionPort and show or confirm changes through the ConsoleHost, and RunProgrammingJob does
 * the exchange. Afterwards it appends a log line when a log path is set, prints the backup, verify
 * and audit results to stderr, and maps the job outcome to an exit status. SessionFromArgs reads
 * --port with at(), so it may only run once --port is known to be present.
 */
#include "cli/RadioSession.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/RadioBatch.h"
#include "config/ConfigFile.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "link/PortDiagnostics.h"
#include "link/PortNames.h"
#include "link/ProgrammingJob.h"
#include "link/TraceFile.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/SinFile.h"

namespace mr::cli {

int RunRadioSession(const SessionOptions& options, TransferDirection direction, RadioImage& image,
                    const std::string& commandWord)
{
    const bool write = direction == TransferDirection::kWrite;
    Message logError;
    // The log is tested for saving before anything else, so the radio is never read or written
    // when its record line could not be appended.
    if (!options.logPath.empty() && !CheckFileSavable(options.logPath, logError))
        return Fail(logError);
    // Progress is drawn as plain lines when trace lines share stderr or stderr is not a terminal.
    const bool lineProgress = options.trace || !::isatty(STDERR_FILENO);
    // The record of the write is checked before the radio is touched.
    std::shared_ptr<RecordFile> auditLog;
    if (write) {
        Message error;
        auditLog = OpenAuditLog(error);
        // A write whose audit record cannot be opened stops with kExitUsage before any port is
        // opened.
        if (!auditLog)
            return Fail(error, kExitUsage);
    }
    ConsoleHost host(options.assumeYes, lineProgress);
    JobOptions job;
    job.direction = direction;
    job.port = options.port;
    // The lambda holds options and write by reference; both outlive the job, which runs within
    // this call. The title and device are printed only once the port has opened.
    job.openPort = [&](RadioPort& port) {
        if (!OpenSessionPort(port, options))
            return false;
        std::fprintf(stderr, "%s: %s\n", LinkText(write ? kTextWriteTitle : kTextReadTitle).c_str(),
                     port.Device().c_str());
        return true;
    };
    job.commandWord = FixedCommandWord(commandWord);
    job.verify = options.verify;
    if (write) {
        job.backup = options.backup;
        job.backupFolder = BackupFolder();
        // Either --preview or --confirm turns preview on, but only --confirm installs the confirm
        // callback; previewOnly below tells the two apart.
        job.preview = options.preview || options.confirm;
        // The changes are listed as diff lists two files: the radio's value, then the file's.
        job.showChanges = [&](const std::vector<ImageDifference>& changes) {
            // The host's progress is finished before the change lines go to stdout, and stdout is
            // flushed so the list is out before anything that follows.
            host.Finish(true);
            for (const ImageDifference& d : changes)
                std::printf("%s\n", TrMessage(DifferenceLine(d)).c_str());
            std::fflush(stdout);
        };
        if (options.confirm)
            job.confirm = [&](const std::vector<ImageDifference>&) { return host.AskWriteChanges(); };
        job.ani = options.ani;
        job.auditFile = auditLog;
        job.source = "cli";
        job.acceptedFindings = options.acceptedFindings;
    }
    // The slot records the port and the start and end times around the job; its other fields are
    // filled only when a log line is written.
    RadioSlot slot;
    slot.port = options.port;
    slot.start = std::chrono::system_clock::now();
    const JobResult result = RunProgrammingJob(job, host, image);
    slot.end = std::chrono::system_clock::now();
    host.Finish(result.outcome == JobOutcome::kOk);
    bool logged = true;
    if (!options.logPath.empty()) {
        slot.device = result.device;
        slot.state = result.outcome == JobOutcome::kOk ? RadioState::kDone : RadioState::kFailed;
        // The ANI is logged only for a write, as an empty string when none was given.
        slot.ani = write ? options.ani.value_or("") : "";
        slot.message = result.message;
        slot.result = result;
        // A failed append prints its error but the results are still reported; logged later turns
        // kOk and kUnchanged into kExitFailed.
        logged = AppendToFile(options.logPath, RadioLogLine(slot) + "\n", logError);
        if (!logged)
            Fail(logError);
    }
    // When the port never opened, OpenSessionPort in the openPort callback has already printed
    // why.
    if (!result.portOpened)
        return kExitFailed;
    if (result.backupFailed)
        std::fprintf(stderr, "%s%s\n", LinkText(kTextBackupFailed).c_str(),
                     result.backupError.empty() ? "" : (" (" + TrMessage(result.backupError) + ")").c_str());
    if (!result.backupFile.empty())
        std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "backup: %1"), result.backupFile.string()).c_str());
    // Differences found by the read-back are printed under the verify-failed text and a header,
    // one line each.
    if (!result.differences.empty()) {
        std::fprintf(stderr, "%s\n%s\n", LinkText(kTextVerifyFailed).c_str(),
                     TrMessage(VerifyDifferencesHeader()).c_str());
        for (const ImageDifference& d : result.differences)
            std::fprintf(stderr, "%s\n", TrMessage(DifferenceLine(d)).c_str());
    }
    if (!result.auditError.empty())
        std::fprintf(stderr, "%s\n", Filled(TrUtf8("Cli", "audit log: %1"), TrMessage(result.auditError)).c_str());
    // A preview alone answers as diff does: 0 equal, 1 different, 2 when the radio could
    // not be compared.
    const bool previewOnly = write && options.preview && !options.confirm;
    switch (result.outcome) {
        case JobOutcome::kOk:
            // Only a read copies the job's image back into the caller's image; a write leaves the
            // sent image as it was.
            if (!write)
                image = result.image;
            return logged ? kExitOk : kExitFailed;
        case JobOutcome::kUnchanged:
            std::fprintf(stderr, "%s\n", TrUtf8("Cli", "the radio already holds this image: nothing written").c_str());
            return logged ? kExitOk : kExitFailed;
        case JobOutcome::kPreviewed:
            // A finished preview returns kExitFailed (1) for "the radio differs", while an
            // identical radio comes back as kUnchanged and 0.
            return kExitFailed;
        case JobOutcome::kDeclined:
            std::fprintf(stderr, "%s\n", TrUtf8("Cli", "nothing written").c_str());
            return kExitFailed;
        case JobOutcome::kUnchecked:
            std::fprintf(stderr, "%s\n", TrMessage(result.message).c_str());
            return kExitFailed;
        case JobOutcome::kCancelled:
            std::fprintf(stderr, "%s\n", TrUtf8("Cli", "cancelled").c_str());
            return previewOnly ? kExitUsage : kExitFailed;
        case JobOutcome::kFailed:
            return previewOnly ? kExitUsage : kExitFailed;
    }
    // Reached only for an outcome value that none of the cases above names.
    return kExitFailed;
}

bool OpenSessionPort(RadioPort& port, const SessionOptions& options, const LineTimeouts& timeouts,
                     const char* failureText)
{
    // --trace shows the bytes on stderr; MR415DK_TRACE keeps them in a file, as the window does.
    TracingSerialLine::Sink sink = TraceSinkFromEnvironment();
    if (options.trace) {
        // With --trace the environment's sink is wrapped: each line goes to stderr first, then to
        // the file sink when there is one.
        sink = [file = std::move(sink)](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
            if (file)
                file(line);
        };
    }
    // With no sink, no tracing is set on the port.
    if (sink)
        port.TraceTo(std::move(sink));
    if (port.Open(options.port, timeouts))
        return true;
    // The failure text is followed by the port's error in parentheses and then the
    // PortFailureMessage for its device and failure kind.
    std::fprintf(stderr, "%s\n(%s)\n", LinkText(failureText).c_str(), TrMessage(port.Error()).c_str());
    std::fputs(TrMessage(PortFailureMessage(port.Device(), port.Failure())).c_str(), stderr);
    return false;
}

bool LoadImageToSend(const std::filesystem::path& path, bool force, RadioImage& image)
{
    Message error;
    // With force, LoadImageFile also takes the first kImageSize bytes of a longer file. Without
    // it, LoadExactImageFile takes only a file of exactly that size.
    if (force ? LoadImageFile(path, image, error) : LoadExactImageFile(path, image, error))
        return true;
    Fail(error);
    std::error_code ec;
    // The --force hint is printed only when the refused file is larger than kImageSize. A file of
    // 1100 bytes read without force gets it; a shorter file, or one whose size cannot be read,
    // does not.
    if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !force && !ec && size > kImageSize)
        std::fprintf(stderr, "%s\n",
                     Filled(TrUtf8("Cli", "(--force sends its first %1 bytes all the same)"), kImageSize).c_str());
    return false;
}

bool CheckPortArgs(const ParsedArgs& parsed, std::string& usage)
{
    std::vector<std::string> ports;
    // A --port given several times sits in lists, a single one in values. The list is looked at
    // first.
    if (const auto list = parsed.lists.find("--port"); list != parsed.lists.end())
        ports = list->second;
    else if (const auto one = parsed.values.find("--port"); one != parsed.values.end())
        ports.push_back(one->second);
    for (const std::string& name : ports) {
        Message whyNot;
        // The check stops at the first bad name. Only then is the list of known ports built, as
        // "NAME (DEVICE)" entries joined by ", ", skipping mappings without a device.
        if (CheckPortName(name, whyNot))
            continue;
        std::string known;
        for (const PortMapping& mapping : PortMappings(ListSerialDevices()))
            if (!mapping.device.empty())
                known += (known.empty() ? "" : ", ") + mapping.name + " (" + mapping.device + ")";
        usage = TrMessage(whyNot) + "\n" +
                (known.empty() ? TrUtf8("Cli", "no serial device found; give a device path")
                               : Filled(TrUtf8("Cli", "ports here: %1, or a device path"), known));
        return false;
    }
    return true;
}

std::filesystem::path LogPathFromArgs(const ParsedArgs& parsed, std::string& error)
{
    const auto given = parsed.values.find("--log");
    if (given == parsed.values.end())
        return {};
    // An empty name sets error but is still returned, so the caller must test error rather than
    // the path.
    if (given->second.empty())
        error = TrUtf8("Cli", "--log needs a file name");
    return given->second;
}

std::string CommandWordFromArgs(const ParsedArgs& parsed, std::string& error)
{
    const auto given = parsed.values.find("--command-word");
    if (given == parsed.values.end())
        return {};
    // "1234567" (seven digits) and "12a" both set error. An empty value passes and comes back
    // empty, as if none were given. error is only ever assigned, so a caller passing one string to
    // several of these checks keeps the last problem.
    if (given->second.size() > 6 || given->second.find_first_not_of("0123456789") != std::string::npos)
        error = TrUtf8("Cli", "--command-word takes up to 6 digits");
    return given->second;
}

SessionOptions SessionFromArgs(const ParsedArgs& parsed)
{
    SessionOptions session;
    // at() throws when --port is missing, so this runs only after --port has been required or
    // checked.
    session.port = parsed.values.at("--port");
    session.assumeYes = parsed.flags.count("--yes") != 0;
    session.trace = parsed.flags.count("--trace") != 0;
    // Verification is on unless --no-verify is given; ani and acceptedFindings are left for the
    // caller to fill.
    session.verify = parsed.flags.count("--no-verify") == 0;
    session.backup = parsed.flags.count("--backup") != 0;
    session.preview = parsed.flags.count("--preview") != 0;
    session.confirm = parsed.flags.count("--confirm") != 0;
    if (const auto log = parsed.values.find("--log"); log != parsed.values.end())
        session.logPath = log->second;
    return session;
}

}  // namespace mr::cli
