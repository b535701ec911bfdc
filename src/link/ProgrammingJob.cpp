#include "link/ProgrammingJob.h"

#include "link/ForwardingHost.h"
#include "link/LinkTexts.h"
#include "link/PortDiagnostics.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/Sha256.h"
#include "model/TimeText.h"

namespace mr {

namespace {

using SystemClock = std::chrono::system_clock;

// Remembers the last text the user was shown, for the result and the record.
class TellingHost : public ForwardingHost {
public:
    using ForwardingHost::ForwardingHost;
    void ShowMessage(const std::string& text) override
    {
        m_last = LinkMessage(text);
        ForwardingHost::ShowMessage(text);
    }
    bool AskRetry(const Message& text) override
    {
        m_last = text;
        return ForwardingHost::AskRetry(text);
    }
    const Message& Last() const { return m_last; }

private:
    Message m_last;
};

// A failure and what it comes from: "备份失败：...: 通讯错误..." or "...(Permission denied)".
Message FailureWith(const char* failure, const char* glue, Message cause)
{
    return Message::Of(nullptr, glue, {LinkMessage(failure), std::move(cause)});
}

JobOutcome FromLink(LinkOutcome outcome)
{
    switch (outcome) {
        case LinkOutcome::kCompleted:
            return JobOutcome::kOk;
        case LinkOutcome::kCancelled:
        case LinkOutcome::kRefused:
            return JobOutcome::kCancelled;
        case LinkOutcome::kFailed:
            return JobOutcome::kFailed;
    }
    return JobOutcome::kFailed;
}

// The write's record as it stands; the outcome's parts are filled in at its end.
AuditRecord MakeRecord(const JobOptions& options, const SystemClock::time_point start, const JobResult& result)
{
    AuditRecord record;
    record.start = IsoUtcText(start);
    record.source = options.source;
    record.port = options.port;
    record.device = result.device;
    if (!result.device.empty()) {
        const DeviceIdentity id = IdentifyDevice(result.device);
        record.byId = id.byId;
        record.usb = id.usb;
        record.serial = id.serial;
    }
    record.sha256 =
        Sha256Hex(std::string_view(reinterpret_cast<const char*>(result.image.data()), result.image.size()));
    record.backup = result.backupFile.string();
    record.preview = options.preview;
    return record;
}

// Before the first block: the write and the ANI planned, so a write that never ends (the
// program killed) still leaves its trace. False, with the reason in the result, when it
// could not be recorded: then nothing is written.
bool AuditStarted(const JobOptions& options, RecordFile* log, const SystemClock::time_point start, JobResult& result)
{
    if (log == nullptr)
        return true;
    AuditRecord record = MakeRecord(options, start, result);
    record.outcome = kAuditStarted;
    record.ani = options.ani.value_or("");
    if (AppendAuditRecord(*log, record, result.auditError))
        return true;
    result.outcome = JobOutcome::kFailed;
    result.message = result.auditError;
    return false;
}

void Audit(const JobOptions& options, RecordFile* log, const SystemClock::time_point start, JobResult& result)
{
    if (log == nullptr)
        return;
    AuditRecord record = MakeRecord(options, start, result);
    record.end = IsoUtcText(start + result.duration);
    record.outcome = AuditOutcomeName(result.outcome);
    // Only a radio the write's ANI never reached leaves it out; a number the radio may hold
    // must not go to a second radio.
    if (result.aniSpent)
        record.ani = options.ani.value_or("");
    record.message = result.message;
    record.differences = result.differences;
    record.acceptedFindings = options.acceptedFindings;
    record.durationMs = result.duration.count();
    AppendAuditRecord(*log, record, result.auditError);
    result.record = std::move(record);
}

// The write's part after the port is open; result.image already holds the unit's image.
void Write(const JobOptions& options, TellingHost& host, SerialLine& line, RecordFile* log,
           const SystemClock::time_point start, JobResult& result)
{
    if (options.backup || options.preview) {
        RadioImage before = NewDocumentImage();
        // A read that only serves the preview is no backup, and is not called one.
        const LinkOutcome read = RunBackupRead(line, host, before, options.commandWord(),
                                               options.backup ? TransferStage::kBackup : TransferStage::kRead);
        if (read != LinkOutcome::kCompleted) {
            result.outcome = FromLink(read);
            if (read == LinkOutcome::kFailed && options.backup) {
                result.backupFailed = true;
                result.message = FailureWith(kTextBackupFailed, "%1: %2", host.Last());
            }
            return;
        }
        if (options.backup) {
            result.backupFile =
                SaveBackup(options.backupFolder, before, options.port, SystemClock::now(), result.backupError);
            if (result.backupFile.empty()) {
                result.backupFailed = true;
                result.message = FailureWith(kTextBackupFailed, "%1 (%2)", result.backupError);
                return;
            }
            if (options.pruneBackups)
                PruneBackups(options.backupFolder);
        }
        if (options.preview) {
            result.changes = WriteChanges(before, result.image);
            if (result.changes.empty()) {
                result.outcome = JobOutcome::kUnchanged;
                return;
            }
            if (options.showChanges)
                options.showChanges(result.changes);
            if (!options.confirm) {
                result.outcome = JobOutcome::kPreviewed;
                return;
            }
            if (!options.confirm(result.changes)) {
                // Ctrl+C at the question stops the job; it is no answer.
                result.outcome = host.CancelRequested() ? JobOutcome::kCancelled : JobOutcome::kDeclined;
                return;
            }
        }
        host.BeginStage(TransferStage::kWrite);
    }
    if (!AuditStarted(options, log, start, result))
        return;
    RadioImage sent = result.image;
    TransferReport report = RunTransfer(line, host, TransferDirection::kWrite, sent, options.commandWord,
                                        TransferOptions{.verify = options.verify});
    result.outcome = FromLink(report.outcome);
    result.blocksSent = report.blocksSent;
    result.differences = std::move(report.differences);
    result.written = report.written;
    if (!result.differences.empty())
        result.message = LinkMessage(kTextVerifyFailed);
    if (report.unchecked) {
        result.outcome = JobOutcome::kUnchecked;
        const Message why = report.outcome == LinkOutcome::kCancelled ? LinkMessage(kTextCheckCancelled) : host.Last();
        result.message =
            why.empty() ? LinkMessage(kTextWrittenNotChecked) : FailureWith(kTextWrittenNotChecked, "%1: %2", why);
    }
}

}  // namespace

std::vector<ImageDifference> WriteChanges(const RadioImage& radio, const RadioImage& image)
{
    return CompareImages(radio, image, kWriteEnd);
}

const char* AuditOutcomeName(JobOutcome outcome)
{
    switch (outcome) {
        case JobOutcome::kOk:
            return kAuditOk;
        case JobOutcome::kFailed:
            return kAuditFailed;
        case JobOutcome::kCancelled:
            return kAuditCancelled;
        case JobOutcome::kUnchanged:
            return kAuditUnchanged;
        case JobOutcome::kDeclined:
            return kAuditDeclined;
        case JobOutcome::kPreviewed:
            return kAuditPreviewed;
        case JobOutcome::kUnchecked:
            return kAuditUnchecked;
    }
    return kAuditFailed;
}

JobResult RunProgrammingJob(const JobOptions& options, TransferHost& host, const RadioImage& image)
{
    const auto steadyStart = std::chrono::steady_clock::now();
    const SystemClock::time_point start = SystemClock::now();
    const bool write = options.direction == TransferDirection::kWrite;
    JobResult result;
    result.image = image;
    if (write && options.ani)
        StoreAni(result.image, *options.ani);

    // The log is opened before the port: one that cannot be written stops the job before the
    // radio is touched.
    std::shared_ptr<RecordFile> log = write ? options.auditFile : nullptr;
    if (write && !log && !options.auditLog.empty()) {
        log = RecordFile::Open(options.auditLog, result.auditError);
        if (!log) {
            result.message = result.auditError;
            return result;
        }
    }

    TellingHost telling(host);
    RadioPort port(options.opener);
    if (options.trace)
        port.TraceTo(options.trace);
    result.portOpened = options.openPort ? options.openPort(port) : port.Open(options.port);
    result.device = port.Device();
    if (!result.portOpened) {
        result.message = FailureWith(kTextOpenFailed, "%1 (%2)", port.Error());
    } else if (write) {
        Write(options, telling, port.Line(), log.get(), start, result);
    } else {
        RadioImage read = NewDocumentImage();
        result.outcome =
            FromLink(RunTransfer(port.Line(), telling, TransferDirection::kRead, read, options.commandWord).outcome);
        if (result.outcome == JobOutcome::kOk)
            result.image = read;
    }
    port.Close();
    // The ANI's block is the last place a write can stop short of giving the radio the number.
    constexpr int kAniBlock = static_cast<int>(kAniCode / kBlockSize);
    result.aniSpent = write && options.ani &&
                      (result.outcome == JobOutcome::kOk || result.outcome == JobOutcome::kUnchanged ||
                       result.blocksSent > kAniBlock);
    // Whatever ended the job as the user was last told it (a cut-short write warns too).
    if (result.message.empty() && result.outcome != JobOutcome::kOk)
        result.message = telling.Last();
    result.duration =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - steadyStart);
    if (write)
        Audit(options, log.get(), start, result);
    return result;
}

}  // namespace mr
