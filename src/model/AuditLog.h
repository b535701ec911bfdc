#pragma once
// The record of every write into a radio: which image (by its SHA-256) went into which
// radio on which port, with which ANI, and how it ended. One JSON object per line in
// audit.jsonl of the user's data folder; the program only ever appends. A write leaves two
// records: "started" before its first block goes to the radio, and its outcome after, so a
// write the program never finished (killed, power lost) still shows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/ImageDiff.h"
#include "model/Message.h"
#include "model/RecordFile.h"

namespace mr {

// How a write ended, as the record names it.
inline constexpr const char* kAuditOk = "ok";                // written (and checked, when asked)
inline constexpr const char* kAuditFailed = "failed";        // an error; message says which
inline constexpr const char* kAuditCancelled = "cancelled";  // the user stopped it
inline constexpr const char* kAuditUnchanged = "unchanged";  // the radio already held the image: nothing written
inline constexpr const char* kAuditDeclined = "declined";    // the preview was shown and the user said no
// Stored before the first block; the write's outcome record follows with the same start and port.
inline constexpr const char* kAuditStarted = "started";
// Read back only: a started write whose outcome record never came.
inline constexpr const char* kAuditInterrupted = "interrupted";
inline constexpr const char* kAuditPreviewed = "previewed";  // the preview was shown and nothing asked
inline constexpr const char* kAuditUnchecked = "unchecked";  // written, but the check after it could not be made

struct AuditRecord {
    std::string start;  // IsoUtcText
    std::string end;
    std::string source;  // "window", "cli", "station"
    std::string port;    // as the user named it
    std::string device;  // the device it stood for
    std::string byId;    // its /dev/serial/by-id name, when it has one
    std::string usb;     // "vendor:product" of a USB adapter
    std::string serial;  // the adapter's serial number, when it tells one
    std::string sha256;  // of the 1024-byte image as written
    // The ANI this radio was given and may now hold (its block went in, or the radio held the
    // image already); empty when the image's own went in, and when the write stopped before
    // the ANI's block. A started record names the ANI planned.
    std::string ani;
    std::string backup;  // the backup file read before the write; empty when none
    bool preview = false;
    std::string outcome;  // one of kAudit...
    // Why it ended so, as the user was told. The log keeps its canonical text and what it is
    // made of, so it reads back whole and is shown in the reader's language; a record of
    // an older version reads back as its plain text.
    Message message;
    std::vector<ImageDifference> differences;  // what the check after the write found
    // The errors of the check before the write that the user chose to write over
    // (ErrorKeys); empty when the image passed.
    std::vector<std::string> acceptedFindings;
    std::int64_t durationMs = 0;
};

// The radio ended holding the image the record names: written (and checked), or found
// holding it already. Anything else may have left it with nothing or part of it.
bool RadioHoldsImage(const AuditRecord& record);

// UserDataFolder()/audit.jsonl; empty when there is no user data folder.
std::filesystem::path AuditLogPath();

// Opens the audit log for a run (RecordFile::Open), or says why it cannot be: no user data
// folder, or the file refused.
std::unique_ptr<RecordFile> OpenAuditLog(Message& error);

// The record as one line of JSON with its line end: valid UTF-8 whatever the texts hold
// (a byte that is no UTF-8 becomes U+FFFD).
std::string AuditJsonLine(const AuditRecord& record);

// Appends the record to the opened log; false with the reason when the whole line could not
// be written.
bool AppendAuditRecord(RecordFile& log, const AuditRecord& record, Message& error);

// A log line back as a record; false when it is no record of ours: not a JSON object, no
// start or outcome text, a known field of the wrong type, a number out of range.
bool ParseAuditLine(const std::string& line, AuditRecord& record);

struct AuditLog {
    // In the order of the file, each started write paired with its outcome (only the outcome
    // listed), or listed as kAuditInterrupted when its outcome never came.
    std::vector<AuditRecord> records;
    std::vector<int> badLines;  // line numbers (from 1) that are no records
    int tornLine = 0;           // the last line, cut short without its line end; 0 when whole
    Message error;              // the file could not be read; a missing file is no error
};
// Reads only a regular file (a pipe, a device, a folder are refused with what they are).
AuditLog ReadAuditLog(const std::filesystem::path& file);

// A time the user typed for --since, as a UTC text that compares with the records' start:
// "2026-12-17", "2026-12-17 06:30", "2026-12-17T06:30:15", a trailing "Z" allowed. False
// when it is no such time or no such date (month 13, 30 February, 25:00, second 60).
bool ParseAuditSince(const std::string& text, std::string& since);

// The CSV columns and one row of a record (differences as their count). A text field that
// starts as a spreadsheet formula would ("=", "+", "-", "@") is kept from being one with a
// leading "'". The message in the program's own words, or through words when given.
std::vector<std::string> AuditCsvHeader();
std::vector<std::string> AuditCsvFields(const AuditRecord& record, const MessageWords& words = nullptr);
// The records as a CSV text: the header line, then one line per record.
std::string AuditCsvText(const std::vector<AuditRecord>& records, const MessageWords& words = nullptr);

}  // namespace mr
