#pragma once
// The record of every write into a radio: which image (by its SHA-256) went into which
// radio on which port, with which ANI, and how it ended. One JSON object per line in
// audit.jsonl of the user's data folder; the program only ever appends.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/ImageDiff.h"
#include "model/Message.h"

namespace mr {

// How a write ended, as the record names it.
inline constexpr const char* kAuditOk = "ok";                // written (and checked, when asked)
inline constexpr const char* kAuditFailed = "failed";        // an error; message says which
inline constexpr const char* kAuditCancelled = "cancelled";  // the user stopped it
inline constexpr const char* kAuditUnchanged = "unchanged";  // the radio already held the image: nothing written
inline constexpr const char* kAuditDeclined = "declined";    // the preview was shown and the user said no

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
    // The ANI this radio was given and now holds; empty when the image's own went in, and
    // when the write did not leave the radio holding the image (see RadioHoldsImage).
    std::string ani;
    std::string backup;  // the backup file read before the write; empty when none
    bool preview = false;
    std::string outcome;  // one of kAudit...
    // Why it ended so, as the user was told; the log keeps its canonical text, so a record
    // read back has that text as a plain value.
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

// UserDataFolder()/audit.jsonl.
std::filesystem::path AuditLogPath();

// The record as one line of JSON with its line end.
std::string AuditJsonLine(const AuditRecord& record);

// Appends the record to file (created with its folder when missing) with one write call on a
// file opened for appending, so records appended at the same time by several radios or
// programs never mix. False with the reason when the whole line could not be written.
bool AppendAuditRecord(const std::filesystem::path& file, const AuditRecord& record, Message& error);

// A log line back as a record; false when it is no record of ours.
bool ParseAuditLine(const std::string& line, AuditRecord& record);

struct AuditLog {
    std::vector<AuditRecord> records;  // in the order of the file
    std::vector<int> badLines;         // line numbers (from 1) that are no records
    Message error;                     // the file could not be read; a missing file is no error
};
AuditLog ReadAuditLog(const std::filesystem::path& file);

// A time the user typed for --since, as a UTC text that compares with the records' start:
// "2026-12-17", "2026-12-17 06:30", "2026-12-17T06:30:15", a trailing "Z" allowed. False
// when it is no such time.
bool ParseAuditSince(const std::string& text, std::string& since);

// The CSV columns and one row of a record (differences as their count).
std::vector<std::string> AuditCsvHeader();
std::vector<std::string> AuditCsvFields(const AuditRecord& record);
// The records as a CSV text: the header line, then one line per record.
std::string AuditCsvText(const std::vector<AuditRecord>& records);

}  // namespace mr
