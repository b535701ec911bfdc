#include "model/AuditLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <regex>

#include "model/CsvText.h"
#include "model/JsonReader.h"
#include "model/JsonText.h"
#include "model/SystemReason.h"
#include "model/TrNoop.h"
#include "model/UserDataFolder.h"

namespace mr {

namespace fs = std::filesystem;

namespace {

// The log file and why it could not be written.
Message AppendFailure(const fs::path& file, const Message& reason)
{
    return Message::Of("File", MR_TR_NOOP("File", "%1: %2"), {file.string(), reason});
}

}  // namespace

bool RadioHoldsImage(const AuditRecord& record)
{
    return record.outcome == kAuditOk || record.outcome == kAuditUnchanged;
}

fs::path AuditLogPath()
{
    return UserDataFolder() / "audit.jsonl";
}

// Only a write over the check's errors says so.
std::string AcceptedFindingsJson(const std::vector<std::string>& findings)
{
    if (findings.empty())
        return {};
    std::string json = ",\"acceptedFindings\":[";
    for (std::size_t i = 0; i < findings.size(); ++i)
        json += (i ? "," : "") + JsonString(findings[i]);
    return json + "]";
}

std::string AuditJsonLine(const AuditRecord& r)
{
    return "{\"start\":" + JsonString(r.start) + ",\"end\":" + JsonString(r.end) +
           ",\"source\":" + JsonString(r.source) + ",\"port\":" + JsonString(r.port) +
           ",\"device\":" + JsonString(r.device) + ",\"byId\":" + JsonString(r.byId) + ",\"usb\":" + JsonString(r.usb) +
           ",\"serial\":" + JsonString(r.serial) + ",\"sha256\":" + JsonString(r.sha256) +
           ",\"ani\":" + JsonString(r.ani) + ",\"backup\":" + JsonString(r.backup) +
           ",\"preview\":" + (r.preview ? "true" : "false") + ",\"outcome\":" + JsonString(r.outcome) +
           ",\"message\":" + JsonString(CanonicalText(r.message)) +
           ",\"differences\":" + DifferencesJson(r.differences) + AcceptedFindingsJson(r.acceptedFindings) +
           ",\"durationMs\":" + std::to_string(r.durationMs) + "}\n";
}

bool AppendAuditRecord(const fs::path& file, const AuditRecord& record, Message& error)
{
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    const std::string line = AuditJsonLine(record);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = AppendFailure(file, SystemReason(errno));
        return false;
    }
    // One call for the whole line: appends to a regular file are not split among writers.
    // A short write (a full disk) is not continued, since a second call could land after
    // another writer's line.
    ssize_t written;
    do
        written = ::write(fd, line.data(), line.size());
    while (written < 0 && errno == EINTR);
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written != static_cast<ssize_t>(line.size())) {
        error = AppendFailure(file, written < 0 ? SystemReason(writeErrno)
                                                : Message::Of("File", MR_TR_NOOP("File", "the record was cut short")));
        return false;
    }
    if (!closed) {
        error = AppendFailure(file, SystemReason(errno));
        return false;
    }
    return true;
}

bool ParseAuditLine(const std::string& line, AuditRecord& r)
{
    JsonValue v;
    std::string error;
    if (!ParseJson(line, v, error) || v.kind != JsonValue::Kind::kObject)
        return false;
    const JsonValue& start = v["start"];
    const JsonValue& outcome = v["outcome"];
    if (start.kind != JsonValue::Kind::kString || outcome.kind != JsonValue::Kind::kString)
        return false;
    r = AuditRecord();
    r.start = start.text;
    r.end = v["end"].text;
    r.source = v["source"].text;
    r.port = v["port"].text;
    r.device = v["device"].text;
    r.byId = v["byId"].text;
    r.usb = v["usb"].text;
    r.serial = v["serial"].text;
    r.sha256 = v["sha256"].text;
    r.ani = v["ani"].text;
    r.backup = v["backup"].text;
    r.preview = v["preview"].boolean;
    r.outcome = outcome.text;
    r.message = v["message"].text;
    for (const JsonValue& d : v["differences"].items) {
        const std::string& offset = d["offset"].text;
        r.differences.push_back(
            {d["place"].text, d["field"].text, d["a"].text, d["b"].text,
             offset.empty() || offset.front() == '-' ? 0 : static_cast<std::size_t>(std::stoull(offset))});
    }
    for (const JsonValue& finding : v["acceptedFindings"].items)
        r.acceptedFindings.push_back(finding.text);
    const JsonValue& duration = v["durationMs"];
    if (duration.kind == JsonValue::Kind::kNumber)
        r.durationMs = std::stoll(duration.text);
    return true;
}

AuditLog ReadAuditLog(const fs::path& file)
{
    AuditLog log;
    std::error_code ec;
    if (!fs::exists(file, ec))
        return log;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.error = Message::Of("File", MR_TR_NOOP("File", "%1: cannot be read"), {file.string()});
        return log;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty())
            continue;
        AuditRecord record;
        if (ParseAuditLine(line, record))
            log.records.push_back(std::move(record));
        else
            log.badLines.push_back(number);
    }
    return log;
}

bool ParseAuditSince(const std::string& text, std::string& since)
{
    static const std::regex form(R"((\d{4}-\d{2}-\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?)?Z?)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return false;
    since = m[1].str() + "T" + (m[2].matched ? m[2].str() : "00") + ":" + (m[3].matched ? m[3].str() : "00") + ":" +
            (m[4].matched ? m[4].str() : "00") + ".000Z";
    return true;
}

std::vector<std::string> AuditCsvHeader()
{
    return {"start",  "end", "source", "port",    "device",  "by-id",   "usb",         "serial",
            "sha256", "ani", "backup", "preview", "outcome", "message", "differences", "duration_ms"};
}

std::vector<std::string> AuditCsvFields(const AuditRecord& r)
{
    return {r.start,
            r.end,
            r.source,
            r.port,
            r.device,
            r.byId,
            r.usb,
            r.serial,
            r.sha256,
            r.ani,
            r.backup,
            r.preview ? "yes" : "no",
            r.outcome,
            CanonicalText(r.message),
            std::to_string(r.differences.size()),
            std::to_string(r.durationMs)};
}

std::string AuditCsvText(const std::vector<AuditRecord>& records)
{
    std::string text = CsvLine(AuditCsvHeader());
    for (const AuditRecord& record : records)
        text += CsvLine(AuditCsvFields(record));
    return text;
}

}  // namespace mr
