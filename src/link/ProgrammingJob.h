#pragma once
// One exchange with one radio from start to end, as every front end runs it: the port
// opened, a read; or a write with, as asked, the radio read first (kept as a backup, shown
// as a preview of what the write changes), the unit's own ANI put into the image, the write,
// the check after it, and one record in the audit log. The front end only shows progress,
// answers questions and presents the result.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/BlockTransfer.h"
#include "link/RadioPort.h"
#include "link/Transfer.h"
#include "link/TransferHost.h"
#include "model/AuditLog.h"
#include "model/ImageDiff.h"
#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

// Shown before a write with the places the write changes (the radio's value as a, the
// image's as b); true writes.
using ConfirmWrite = std::function<bool(const std::vector<ImageDifference>& changes)>;
// The same places, listed for the user before confirm is asked (or instead, without confirm).
using ShowChanges = std::function<void(const std::vector<ImageDifference>& changes)>;

struct JobOptions {
    TransferDirection direction = TransferDirection::kWrite;
    // Where the radio is: the port's name, how it is opened, every byte to a trace.
    std::string port;
    LineOpener opener = OpenSystemLine;
    TracingSerialLine::Sink trace;
    // Opens the port (made with opener) the front end's way, telling the user why it could
    // not; by default it is opened by name and nothing is told.
    std::function<bool(RadioPort& port)> openPort;
    // The command word the reads compare with the radio's (the read itself, and the read
    // before a write).
    CommandWordSource commandWord = [] { return std::string(); };

    // ---- writes ----
    bool verify = true;   // read back and compared after the write
    bool backup = false;  // the radio first read into backupFolder; without the copy nothing is written
    std::filesystem::path backupFolder;
    // The folder's oldest backups removed after the copy is saved; a batch of radios prunes
    // once, after the last of them, instead.
    bool pruneBackups = true;
    // The radio first read and compared with the image: an equal radio is not written; else
    // the changes are shown and confirm is asked (no confirm: nothing is written, the changes
    // are only shown). A no while the host has a cancel pending counts as a cancel.
    bool preview = false;
    ShowChanges showChanges;
    ConfirmWrite confirm;
    std::optional<std::string> ani;  // this unit's ANI over the image's own
    // The audit log a write is recorded in (a "started" record before the first block, the
    // outcome's after); empty: none. Opened by the job before the port, and a log that cannot
    // be written stops the job before any radio is touched; auditFile, when given, is the log
    // the front end opened already (a batch's radios share one).
    std::filesystem::path auditLog;
    std::shared_ptr<RecordFile> auditFile;
    std::string source;  // who wrote, for the record: "window", "cli", "station"
    // The check's errors the user chose to write over (ErrorKeys), for the record.
    std::vector<std::string> acceptedFindings;
};

enum class JobOutcome {
    kOk,         // read complete; written (and checked)
    kFailed,     // message says why; the user has been told through the host
    kCancelled,  // the user stopped it (or declined the version question)
    kUnchanged,  // preview: the radio already holds the image; nothing written
    kDeclined,   // preview: the changes were listed and not agreed to; nothing written
    kPreviewed,  // preview alone: the changes were listed and nobody asked; nothing written
    kUnchecked,  // every block written and acknowledged, but the check could not be made; message says why
};

struct JobResult {
    JobOutcome outcome = JobOutcome::kFailed;
    Message message;  // the last thing the user was told, or why the port or backup failed
    bool portOpened = false;
    std::string device;                        // the device the port stood for
    RadioImage image{};                        // read: the radio's image (kOk only); write: the image as sent
    std::vector<ImageDifference> changes;      // preview: radio (a) against image (b), written range
    std::vector<ImageDifference> differences;  // the check: written (a) against read back (b)
    // A write: every block went in, so the radio holds the new data whatever the check found
    // (or whether it could run at all).
    bool written = false;
    std::filesystem::path backupFile;
    // The copy before the write could not be made (nothing was written); backupError: why
    // it could not be saved, empty when the read failed (and told so through the host).
    bool backupFailed = false;
    Message backupError;
    std::chrono::milliseconds duration{0};
    Message auditError;                 // the record could not be appended (or the log opened)
    std::optional<AuditRecord> record;  // the write's audit record, when one was kept
    int blocksSent = 0;                 // write: the blocks that went onto the line
    // The radio may hold this write's ANI (options.ani): its block went onto the line, or the
    // radio held the image already. Such a number is spent, whatever the outcome.
    bool aniSpent = false;
};

// Runs the job on the caller's thread; every wait goes through host. image: what to write
// (the master; the unit's ANI is put into a copy). The port is closed before it returns.
JobResult RunProgrammingJob(const JobOptions& options, TransferHost& host, const RadioImage& image);

// What writing image would change in a radio that holds radio, place by place (the radio's
// value as a, the image's as b): the bytes a write covers only. The preview before a write
// and a comparison with the radio list exactly these.
std::vector<ImageDifference> WriteChanges(const RadioImage& radio, const RadioImage& image);

// The audit record's name of an outcome.
const char* AuditOutcomeName(JobOutcome outcome);

}  // namespace mr
