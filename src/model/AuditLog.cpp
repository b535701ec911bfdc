/*
 * Writes and reads the audit log of radio exchanges, one JSON object per line in audit.jsonl under
 * the user data folder. AuditJsonLine turns a record into a line, adding the message's parts when
 * it is more than plain text, and AppendAuditRecord hands that line to a RecordFile. ReadAuditLog
 * reads the whole regular file and parses each line with ParseAuditLine. It notes refused lines by
 * number, tells a torn last line apart, and pairs started writes with their outcomes.
 * ParseAuditSince normalises a date filter, and the CSV functions turn records into spreadsheet
 * rows guarded against formulas.
 */
#include "model/AuditLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <tuple>

#include "model/CsvText.h"
#include "model/SafeFile.h"
#include "model/SystemReason.h"
#include "model/TrNoop.h"
#include "model/UserDataFolder.h"

namespace mr {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// ReadLogFile reads at most this many bytes per read() call and appends each piece to the text.
constexpr std::size_t kReadChunk = 65536;

// The catalogue context of a message read back, kept for the whole run: a Message names its
// context by a pointer.
const char* InternedContext(const std::string& context)
{
    // Set nodes never move, so each returned c_str stays valid for the whole run; equal contexts
    // share one pointer, and the mutex guards concurrent callers.
    static std::mutex lock;
    static std::set<std::string> contexts;
    const std::lock_guard<std::mutex> hold(lock);
    return contexts.insert(context).first->c_str();
}

// What a message is made of: a value as a string; a pattern as {"context", "text", "args"}
// (context left out for a pattern of no catalogue, args when it has none).
Json MessageParts(const Message& message)
{
    // A message with no context and no args is written as its bare pattern string, which
    // MessageFromParts reads back as a plain Message.
    if (message.context == nullptr && message.args.empty())
        return message.pattern;
    Json parts = Json::object();
    if (message.context != nullptr)
        parts["context"] = message.context;
    parts["text"] = message.pattern;
    if (!message.args.empty()) {
        parts["args"] = Json::array();
        for (const Message& arg : message.args)
            parts["args"].push_back(MessageParts(arg));
    }
    return parts;
}

// Whether the message is more than a plain value, so its parts are worth keeping.
bool HasParts(const Message& message)
{
    return message.context != nullptr || !message.args.empty();
}

// Limits how deeply args may nest, so a hand-made line with deeper nesting is refused instead of
// recursing without bound.
constexpr int kMaxMessageDepth = 16;

bool MessageFromParts(const Json& parts, Message& message, int depth = 0)
{
    if (parts.is_string()) {
        message = Message(parts.get<std::string>());
        return true;
    }
    // depth counts arg levels from 0 for the top message, so 17 levels (0 to 16) are accepted.
    if (!parts.is_object() || depth > kMaxMessageDepth)
        return false;
    const auto text = parts.find("text");
    const auto context = parts.find("context");
    const auto args = parts.find("args");
    if (text == parts.end() || !text->is_string() || (context != parts.end() && !context->is_string()) ||
        (args != parts.end() && !args->is_array()))
        return false;
    message = Message(text->get<std::string>());
    if (context != parts.end())
        message.context = InternedContext(context->get<std::string>());
    if (args != parts.end()) {
        for (const Json& arg : *args) {
            Message value;
            // A bad nested arg fails the whole message; the caller then keeps the stored text
            // instead of the half-built parts.
            if (!MessageFromParts(arg, value, depth + 1))
                return false;
            message.args.push_back(std::move(value));
        }
    }
    return true;
}

std::string Dump(const Json& json)
{
    // Indent -1 gives compact output with no newlines, so one record never spans two lines;
    // invalid UTF-8 is replaced instead of throwing.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A text field: absent is empty, anything but a string is no record.
bool ReadText(const Json& object, const char* key, std::string& out)
{
    const auto found = object.find(key);
    // A null value counts as absent and leaves out at the caller's default.
    if (found == object.end() || found->is_null())
        return true;
    if (!found->is_string())
        return false;
    out = found->get<std::string>();
    return true;
}

// A whole number of range [low, high]: an integer, or a number written with an exponent or
// a fraction that is exactly one ("1e5").
template <typename T>
bool ReadWhole(const Json& value, T low, T high, T& out)
{
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(high))
            return false;
        out = static_cast<T>(v);
        // When low is 0 or below, every unsigned value already meets it; otherwise out is compared
        // with low.
        return static_cast<std::int64_t>(low) <= 0 || out >= low;
    }
    // is_number_integer is also true for unsigned numbers, so the unsigned branch has to be tested
    // first.
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // A positive v is compared as unsigned, so a high of uint64 maximum is not converted to a
        // negative int64.
        if (v < static_cast<std::int64_t>(low) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(high)))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_float()) {
        // Doubles hold whole numbers exactly up to 2^53; beyond that "as stored" cannot be told.
        constexpr double kExact = 9007199254740992.0;
        const double v = value.get<double>();
        // v != v is true only for NaN; the int64 round trip rejects fractions, so 1e5 passes and
        // 2.5 does not.
        if (v != v || v < static_cast<double>(low) || v > static_cast<double>(high) || v > kExact || v < -kExact ||
            static_cast<double>(static_cast<std::int64_t>(v)) != v)
            return false;
        out = static_cast<T>(static_cast<std::int64_t>(v));
        return true;
    }
    return false;
}

bool ReadDifferences(const Json& list, std::vector<ImageDifference>& out)
{
    if (list.is_null())
        return true;
    if (!list.is_array())
        return false;
    for (const Json& d : list) {
        if (!d.is_object())
            return false;
        std::string place, field, a, b;
        std::uint64_t offset = 0;
        const auto at = d.find("offset");
        if (!ReadText(d, "place", place) || !ReadText(d, "field", field) || !ReadText(d, "a", a) ||
            !ReadText(d, "b", b) ||
            (at != d.end() && !ReadWhole<std::uint64_t>(*at, 0, std::numeric_limits<std::uint32_t>::max(), offset)))
            return false;
        // offset was bounded to the uint32 range, so the cast to size_t keeps its value.
        out.push_back({place, field, a, b, static_cast<std::size_t>(offset)});
    }
    return true;
}

// Each started record whose outcome came later (the same start, port and source) is left out;
// one without is listed as interrupted.
std::vector<AuditRecord> PairStartedWrites(std::vector<AuditRecord> records)
{
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, int> outcomes;  // how many outcome records each write has
    for (const AuditRecord& r : records)
        if (r.outcome != kAuditStarted)
            ++outcomes[{r.start, r.port, r.source}];
    std::vector<AuditRecord> paired;
    for (AuditRecord& r : records) {
        if (r.outcome == kAuditStarted) {
            if (outcomes[{r.start, r.port, r.source}] > 0)
                continue;
            r.outcome = kAuditInterrupted;
        }
        paired.push_back(std::move(r));
    }
    return paired;
}

// The whole of a regular file, or why it cannot be read: a pipe, a device or a folder is
// refused by what it is before a byte is read.
bool ReadLogFile(const fs::path& file, std::string& text, Message& error)
{
    // O_NONBLOCK keeps open from waiting on a FIFO, and O_NOCTTY keeps a terminal from becoming
    // the controlling one; the kind is then checked on this same descriptor, so what is checked is
    // what gets read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = OpenFailureMessage(file, SystemReason(errno));
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        error = OpenFailureMessage(file, SystemReason(errno));
    else if (!S_ISREG(st.st_mode))
        error = OpenFailureMessage(file, FileKindReason(st.st_mode)), ok = false;
    std::string chunk(kReadChunk, '\0');
    while (ok) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        // An interrupted read is retried; any other error ends the loop with its reason, and text
        // may then hold a partial read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = OpenFailureMessage(file, SystemReason(errno));
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            text.append(chunk.data(), static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, which ParseAuditSince ensures before calling; a year divisible by 100
    // is a leap year only when it is also divisible by 400.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Keeps a spreadsheet from taking a text for a formula, as spreadsheet makers advise: a
// leading quote before "=", "+", "-", "@", a tab or a carriage return.
std::string NoFormula(const std::string& text)
{
    // E.g. "-5" becomes "'-5", while "5-" is left as it is.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + text;
    return text;
}

}  // namespace

bool RadioHoldsImage(const AuditRecord& record)
{
    return record.outcome == kAuditOk || record.outcome == kAuditUnchanged;
}

fs::path AuditLogPath()
{
    return UserDataPath("audit.jsonl");
}

std::unique_ptr<RecordFile> OpenAuditLog(Message& error)
{
    const fs::path file = AuditLogPath();
    // An empty path means there is no user data folder, so the error names that instead of a file.
    if (file.empty()) {
        error = NoUserDataFolderMessage();
        return nullptr;
    }
    return RecordFile::Open(file, error);
}

std::string AuditJsonLine(const AuditRecord& r)
{
    Json differences = Json::array();
    // Each difference's texts are stored through CanonicalText; offset is stored as a number,
    // which ReadDifferences accepts only within the uint32 range.
    for (const ImageDifference& d : r.differences)
        differences.push_back({{"place", CanonicalText(d.place)},
                               {"field", CanonicalText(d.field)},
                               {"a", CanonicalText(d.a)},
                               {"b", CanonicalText(d.b)},
                               {"offset", d.offset}});
    Json line = {{"start", r.start},
                 {"end", r.end},
                 {"source", r.source},
                 {"port", r.port},
                 {"device", r.device},
                 {"byId", r.byId},
                 {"usb", r.usb},
                 {"serial", r.serial},
                 {"sha256", r.sha256},
                 {"ani", r.ani},
                 {"backup", r.backup},
                 {"preview", r.preview},
                 {"outcome", r.outcome},
                 {"message", CanonicalText(r.message)},
                 {"differences", differences}};
    // Only a write over the check's errors says so.
    if (!r.acceptedFindings.empty())
        line["acceptedFindings"] = r.acceptedFindings;
    // ordered_json keeps insertion order, so the optional keys and durationMs come after the fixed
    // ones in every line.
    line["durationMs"] = r.durationMs;
    if (HasParts(r.message))
        line["messageParts"] = MessageParts(r.message);
    // The newline is added here, so each Append writes exactly one line for ReadAuditLog to split
    // on.
    return Dump(line) + "\n";
}

bool AppendAuditRecord(RecordFile& log, const AuditRecord& record, Message& error)
{
    return log.Append(AuditJsonLine(record), error);
}

bool ParseAuditLine(const std::string& line, AuditRecord& r)
{
    // The non-throwing parse returns a discarded value for broken JSON, and the line is refused.
    const Json v = Json::parse(line, nullptr, false);
    if (v.is_discarded() || !v.is_object())
        return false;
    const auto start = v.find("start");
    const auto outcome = v.find("outcome");
    // start and outcome must be present as strings; every other field may be absent or null.
    if (start == v.end() || !start->is_string() || outcome == v.end() || !outcome->is_string())
        return false;
    AuditRecord read;
    std::string message;
    if (!ReadText(v, "start", read.start) || !ReadText(v, "end", read.end) || !ReadText(v, "source", read.source) ||
        !ReadText(v, "port", read.port) || !ReadText(v, "device", read.device) || !ReadText(v, "byId", read.byId) ||
        !ReadText(v, "usb", read.usb) || !ReadText(v, "serial", read.serial) || !ReadText(v, "sha256", read.sha256) ||
        !ReadText(v, "ani", read.ani) || !ReadText(v, "backup", read.backup) || !ReadText(v, "outcome", read.outcome) ||
        !ReadText(v, "message", message))
        return false;
    if (const auto preview = v.find("preview"); preview != v.end() && !preview->is_null()) {
        if (!preview->is_boolean())
            return false;
        read.preview = preview->get<bool>();
    }
    if (const auto duration = v.find("durationMs"); duration != v.end() && !duration->is_null()) {
        // A negative or fractional duration, or one beyond the int64 range, refuses the whole
        // line.
        if (!ReadWhole<std::int64_t>(*duration, 0, std::numeric_limits<std::int64_t>::max(), read.durationMs))
            return false;
    }
    if (const auto differences = v.find("differences");
        differences != v.end() && !ReadDifferences(*differences, read.differences))
        return false;
    if (const auto findings = v.find("acceptedFindings"); findings != v.end() && !findings->is_null()) {
        if (!findings->is_array())
            return false;
        for (const Json& finding : *findings) {
            if (!finding.is_string())
                return false;
            read.acceptedFindings.push_back(finding.get<std::string>());
        }
    }
    // The message's parts are taken only when they still say what the stored text says: a
    // hand-edited text is listed as it was edited.
    read.message = message;
    if (const auto parts = v.find("messageParts"); parts != v.end()) {
        Message whole;
        if (MessageFromParts(*parts, whole) && CanonicalText(whole) == message)
            read.message = std::move(whole);
    }
    // r is assigned only after every field has passed, so a refused line leaves the caller's
    // record unchanged.
    r = std::move(read);
    return true;
}

AuditLog ReadAuditLog(const fs::path& file)
{
    AuditLog log;
    std::error_code ec;
    // A missing file gives an empty log with no error; symlink_status makes a dangling link count
    // as present, so ReadLogFile reports why it cannot be opened.
    if (!fs::exists(fs::symlink_status(file, ec)))
        return log;
    std::string text;
    if (!ReadLogFile(file, text, log.error))
        return log;
    std::vector<AuditRecord> records;
    int number = 0;
    // Lines are split on '\n'; only the last piece can lack one, and that piece is marked as not
    // whole.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        const bool whole = end != std::string::npos;
        if (!whole)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // Empty lines are counted too, so the reported numbers match the lines of the file.
        ++number;
        if (line.empty())
            continue;
        AuditRecord record;
        if (ParseAuditLine(line, record))
            records.push_back(std::move(record));
        else if (!whole)
            log.tornLine = number;
        else
            log.badLines.push_back(number);
    }
    // Pairing needs every record first, because an outcome can come after its started record.
    log.records = PairStartedWrites(std::move(records));
    return log;
}

bool ParseAuditSince(const std::string& text, std::string& since)
{
    // Accepts YYYY-MM-DD, optionally followed by a space or 'T' and HH:MM with optional :SS, and
    // then an optional 'Z'.
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?)?Z?)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return false;
    // Unmatched optional groups count as 0, so a bare date passes the hour, minute and second
    // checks.
    const auto number = [&m](int i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
    const int year = number(1);
    const int month = number(2);
    const int day = number(3);
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || number(4) > 23 || number(5) > 59 ||
        number(6) > 59)
        return false;
    // A bare date gets "T00:00:00.000Z" and missing seconds become "00", so every result has one
    // fixed width.
    since = m[1].str() + "-" + m[2].str() + "-" + m[3].str() + "T" + (m[4].matched ? m[4].str() : "00") + ":" +
            (m[5].matched ? m[5].str() : "00") + ":" + (m[6].matched ? m[6].str() : "00") + ".000Z";
    return true;
}

std::vector<std::string> AuditCsvHeader()
{
    // The columns match AuditCsvFields one for one; differences appear only as a count, and
    // acceptedFindings does not appear.
    return {"start",  "end", "source", "port",    "device",  "by-id",   "usb",         "serial",
            "sha256", "ani", "backup", "preview", "outcome", "message", "differences", "duration_ms"};
}

std::vector<std::string> AuditCsvFields(const AuditRecord& r, const MessageWords& words)
{
    // Each free text goes through NoFormula; preview, the difference count and the duration are
    // written exactly as produced here.
    return {NoFormula(r.start),
            NoFormula(r.end),
            NoFormula(r.source),
            NoFormula(r.port),
            NoFormula(r.device),
            NoFormula(r.byId),
            NoFormula(r.usb),
            NoFormula(r.serial),
            NoFormula(r.sha256),
            NoFormula(r.ani),
            NoFormula(r.backup),
            r.preview ? "yes" : "no",
            NoFormula(r.outcome),
            NoFormula(WordedText(r.message, words)),
            std::to_string(r.differences.size()),
            std::to_string(r.durationMs)};
}

// The header comes first, then one CsvLine per record in the order given.
std::string AuditCsvText(const std::vector<AuditRecord>& records, const MessageWords& words)
{
    std::string text = CsvLine(AuditCsvHeader());
    for (const AuditRecord& record : records)
        text += CsvLine(AuditCsvFields(record, words));
    return text;
}

}  // namespace mr
