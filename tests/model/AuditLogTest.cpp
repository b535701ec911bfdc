/*
 * Exercises the JSON-lines audit log. Records go through a RecordFile opened once and appended
 * with AppendAuditRecord; ReadAuditLog reads them back, lists unparsable lines by number, notes a
 * torn last line and pairs a started write with its outcome. Further tests check the refusal of
 * non-regular files, concurrent appends from threads and forked processes, and how record texts
 * are escaped for JSON, CSV and terminal output. ParseAuditSince and the JsonReader parser are
 * tested alongside. Each fixture works in its own temporary folder, removed before and after the
 * test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "model/AuditLog.h"
#include "model/JsonReader.h"
#include "model/PrintableText.h"
#include "model/UserDataFolder.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class AuditLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps the folder apart from other test processes, and removing it first
        // clears anything left from an earlier run. The log sits two levels down, so the first
        // append has to create the folders.
        folder = fs::temp_directory_path() / ("mr415dk-audit-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        file = folder / "data" / "audit.jsonl";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Each text field holds something awkward: a quote and backslash in serial, a newline, tab and
    // control byte in message, non-ASCII text in the difference. A faithful round trip therefore
    // proves escaping both ways.
    static AuditRecord Sample()
    {
        AuditRecord r;
        r.start = "2026-12-17T06:00:00.000Z";
        r.end = "2026-12-17T06:00:21.500Z";
        r.source = "cli";
        r.port = "COM1";
        r.device = "/dev/ttyUSB0";
        r.byId = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
        r.usb = "1a86:7523";
        r.serial = "A9\"x\\y";
        r.sha256 = std::string(64, 'a');
        r.ani = "0012";
        r.backup = "/home/u/.local/share/mr415dk/backups/20261217-060000-000_ttyUSB0.sin";
        r.preview = true;
        r.outcome = kAuditFailed;
        r.message = "校验失败\nline two\t\x01";
        r.differences = {{"2", "接收频率(MHz)", "146.52000", "146.52100", 0x21}};
        r.durationMs = 21500;
        return r;
    }

    // Appends the records through a log opened once, as a run does.
    void Append(const std::vector<AuditRecord>& records)
    {
        Message error;
        const std::unique_ptr<RecordFile> log = RecordFile::Open(file, error);
        ASSERT_TRUE(log) << error;
        for (const AuditRecord& r : records)
            ASSERT_TRUE(AppendAuditRecord(*log, r, error)) << error;
    }

    // Writes raw bytes straight to the log path, bypassing AppendAuditRecord, so tests can lay
    // down damaged or hand-made logs.
    void WriteLog(const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path folder;
    fs::path file;
};

// Comparing the JSON lines of both records checks every field at once. The later checks pin the
// fields with escaping or numeric edge cases.
TEST_F(AuditLogTest, ARecordReadsBackAsItWasWrittenWhateverItsTextsHold)
{
    const AuditRecord written = Sample();
    Append({written});  // the folder is made
    const AuditLog log = ReadAuditLog(file);
    ASSERT_EQ(log.records.size(), 1u);
    const AuditRecord& r = log.records[0];
    EXPECT_EQ(AuditJsonLine(r), AuditJsonLine(written));
    EXPECT_EQ(r.serial, written.serial);
    EXPECT_EQ(CanonicalText(r.message), CanonicalText(written.message));
    ASSERT_EQ(r.differences.size(), 1u);
    EXPECT_EQ(r.differences[0].offset, 0x21u);
    EXPECT_TRUE(r.preview);
    EXPECT_EQ(r.durationMs, 21500);
}

// A message built from the program's words keeps them: read back, it is shown word by word in
// the reader's language. A record of an older version (its text only) reads back as that
// text, and so does one whose text was edited by hand.
TEST_F(AuditLogTest, AMessageIsStoredAsWhatItIsMadeOf)
{
    // The inner file message takes an argument that itself contains %1. The canonical text keeps
    // it literally, so substituted arguments are not expanded a second time.
    AuditRecord r = Sample();
    r.message =
        Message::Of(nullptr, "%1: %2",
                    {Message::Of("Link", "备份失败"), Message::Of("File", "无法打开文件“%1”：%2", {"/x:%1", "gone"})});
    const std::string line = AuditJsonLine(r);
    AuditRecord back;
    ASSERT_TRUE(ParseAuditLine(line, back)) << line;
    // Tags each text with its context, so equal worded texts show that the nested structure and
    // contexts survived the round trip, not just the final string.
    const MessageWords english = [](const char* context, const std::string& text) {
        return std::string(context) + "[" + text + "]";
    };
    EXPECT_EQ(WordedText(back.message, english), WordedText(r.message, english));
    EXPECT_EQ(CanonicalText(back.message), "备份失败: 无法打开文件“/x:%1”：gone");

    // Dropping messageParts imitates an older record: the message comes back with no context but
    // the same text.
    nlohmann::json old = nlohmann::json::parse(line);
    old.erase("messageParts");
    ASSERT_TRUE(ParseAuditLine(old.dump(), back));
    EXPECT_EQ(back.message.context, nullptr);
    EXPECT_EQ(CanonicalText(back.message), CanonicalText(r.message));
    // When the stored text no longer matches its parts, the hand-edited text is what gets shown.
    nlohmann::json edited = nlohmann::json::parse(line);
    edited["message"] = "edited";
    ASSERT_TRUE(ParseAuditLine(edited.dump(), back));
    EXPECT_EQ(WordedText(back.message, english), "edited");
}

// Eight threads and two forked processes each append 200 records with 3000-character messages.
// With the first sample that makes 1 + 10·200 = 2001 lines, and each writer's port suffix is
// unique, so a lost or duplicated line changes the set size.
TEST_F(AuditLogTest, ParallelWritersLeaveOneWholeLinePerRecord)
{
    // Threads of this process and two other processes append at once; long records make
    // a mixed-up write likely if a line went out in more than one piece.
    constexpr int kThreads = 8;
    constexpr int kPerWriter = 200;
    // Creating folder and file before forking means the children and threads only ever append,
    // never race to create.
    Append({Sample()});  // folder and file exist before the fork
    auto writer = [this](const std::string& who) {
        Message error;
        const std::unique_ptr<RecordFile> log = RecordFile::Open(file, error);
        AuditRecord r = Sample();
        r.message = std::string(3000, 'x');
        for (int i = 0; log && i < kPerWriter; ++i) {
            r.port = who + "#" + std::to_string(i);
            if (!AppendAuditRecord(*log, r, error))
                return false;
        }
        return log != nullptr;
    };
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // _exit leaves the child without running atexit handlers or destructors inherited from the
        // parent's test state; the exit status carries the writer's result.
        if (pid == 0)
            ::_exit(writer("process" + std::to_string(p)) ? 0 : 1);
        children.push_back(pid);
    }
    std::vector<std::thread> threads;
    // vector<char> rather than vector<bool>, so each thread writes its own byte instead of sharing
    // a bit-packed word.
    std::vector<char> ok(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { ok[t] = writer("thread" + std::to_string(t)); });
    for (std::thread& t : threads)
        t.join();
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(ok[t]);

    const AuditLog log = ReadAuditLog(file);
    EXPECT_TRUE(log.badLines.empty());
    std::set<std::string> ports;
    for (const AuditRecord& r : log.records)
        ports.insert(r.port);
    EXPECT_EQ(log.records.size(), static_cast<std::size_t>(1 + (kThreads + 2) * kPerWriter));
    EXPECT_EQ(ports.size(), static_cast<std::size_t>((kThreads + 2) * kPerWriter + 1));  // none lost, none twice
}

// Hand-edited, damaged and hostile lines: each line that is no record is left out by its
// number, every record is listed, and values read back as stored.
TEST_F(AuditLogTest, LinesThatAreNoRecordsAreLeftOutByNumber)
{
    const std::string good = AuditJsonLine(Sample());
    const auto with = [&good](const std::string& key, const std::string& value) {
        nlohmann::json j = nlohmann::json::parse(good);
        j[key] = nlohmann::json::parse(value);
        return j.dump() + "\n";
    };
    WriteLog(good +                                                         // 1
             "{\"start\":\"x\"\n" +                                         // 2 torn in the middle
             "[1,2]\n" +                                                    // 3
             "\n" +                                                         // 4 blank: skipped
             with("durationMs", "1e23") +                                   // 5
             with("durationMs", "12345678901234567890") +                   // 6
             with("durationMs", "-5") +                                     // 7
             with("differences", R"([{"offset":"abc"}])") +                 // 8
             with("differences", R"([{"offset":-1}])") +                    // 9
             with("preview", "\"yes\"") +                                   // 10
             with("port", "7") +                                            // 11
             with("durationMs", "1e5") +                                    // 12: a whole number
             with("port", "\"a\\u0000b\"") +                                // 13: a NUL is text
             "{\"start\":\"2026\",\"outcome\":\"ok\",\"x\":[[[[1]]]]}\n" +  // 14: unknown keys are ignored
             std::string(200000, '[') + "\n" +                              // 15
             good.substr(0, 40));                                           // 16: cut short, no line end
    const AuditLog log = ReadAuditLog(file);
    EXPECT_TRUE(log.error.empty()) << log.error;
    EXPECT_EQ(log.badLines, (std::vector<int>{2, 3, 5, 6, 7, 8, 9, 10, 11, 15}));
    EXPECT_EQ(log.tornLine, 16);
    ASSERT_EQ(log.records.size(), 4u);
    EXPECT_EQ(log.records[1].durationMs, 100000);
    EXPECT_EQ(log.records[2].port, std::string("a\0b", 3));
    // A missing file is simply an empty log, not an error.
    EXPECT_TRUE(ReadAuditLog(folder / "none.jsonl").records.empty());
    EXPECT_TRUE(ReadAuditLog(folder / "none.jsonl").error.empty());
}

// The log is opened once before the first radio and held: only a regular file, never through
// a link at its name, and a name swapped afterwards changes nothing.
TEST_F(AuditLogTest, OnlyARegularFileIsOpenedAndItStaysTheOneOpened)
{
    // One candidate of each kind that must be refused: a FIFO, a directory, a symlink to a device
    // and a symlink to a regular file. Each error must name the path.
    fs::create_directories(folder);
    const fs::path target = folder / "target.sin";
    std::ofstream(target) << "image";
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directories(folder / "dir");
    fs::create_symlink("/dev/null", folder / "device-link");
    fs::create_symlink(target, folder / "file-link");
    for (const char* name : {"fifo", "dir", "device-link", "file-link"}) {
        Message error;
        EXPECT_FALSE(RecordFile::Open(folder / name, error)) << name;
        EXPECT_NE(CanonicalText(error).find(name), std::string::npos) << error;
    }
    Message error;
    const std::unique_ptr<RecordFile> log = RecordFile::Open(file, error);
    ASSERT_TRUE(log) << error;
    // After opening, the log is renamed and a symlink to another file takes its name. The append
    // still lands in the moved file and the target keeps its content, so writes go to the file
    // that was opened, not to whatever the name now points at.
    fs::rename(file, folder / "moved.jsonl");
    fs::create_symlink(target, file);
    ASSERT_TRUE(AppendAuditRecord(*log, Sample(), error)) << error;
    EXPECT_EQ(ReadAuditLog(folder / "moved.jsonl").records.size(), 1u);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "image");

    // A second open of the same file is the same file; another file is not.
    const std::unique_ptr<RecordFile> again = RecordFile::Open(folder / "moved.jsonl", error);
    const std::unique_ptr<RecordFile> other = RecordFile::Open(folder / "other.jsonl", error);
    ASSERT_TRUE(again && other);
    EXPECT_TRUE(again->SameFileAs(*log));
    EXPECT_FALSE(other->SameFileAs(*log));
}

// The program stopped while writing a line: the next record starts a line of its own.
TEST_F(AuditLogTest, ATornLastLineGetsItsLineEndBeforeTheNextRecord)
{
    AuditRecord first = Sample();
    first.port = "COM1";
    WriteLog(AuditJsonLine(first) + AuditJsonLine(Sample()).substr(0, 50));
    AuditRecord next = Sample();
    next.port = "COM2";
    Append({next});
    const AuditLog log = ReadAuditLog(file);
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[1].port, "COM2");
    EXPECT_EQ(log.badLines, std::vector<int>{2});
}

TEST_F(AuditLogTest, AStartedWriteIsPairedWithItsOutcomeOrShownAsInterrupted)
{
    // In these cases started and ended share port and start and differ only in outcome, so they
    // read back as the single ok record. killed has no matching outcome and is shown as
    // interrupted, and otherTime differs only in start, so it stays a record of its own.
    AuditRecord started = Sample();
    started.outcome = kAuditStarted;
    AuditRecord ended = Sample();
    ended.outcome = kAuditOk;
    AuditRecord killed = Sample();
    killed.outcome = kAuditStarted;
    killed.port = "COM2";
    AuditRecord otherTime = ended;  // an outcome of another write on the same port
    otherTime.start = "2026-12-17T07:00:00.000Z";
    Append({started, killed, ended, otherTime});
    const AuditLog log = ReadAuditLog(file);
    ASSERT_EQ(log.records.size(), 3u);
    EXPECT_EQ(log.records[0].port, "COM2");
    EXPECT_EQ(log.records[0].outcome, kAuditInterrupted);
    EXPECT_EQ(log.records[1].outcome, kAuditOk);
    EXPECT_EQ(log.records[2].start, otherTime.start);
}

TEST_F(AuditLogTest, WhatIsNoRegularFileIsNotReadAndSaysWhatItIs)
{
    // A FIFO would block a reader and /dev/zero never ends, so the reader must refuse both, and a
    // directory, before reading. Each error names the path.
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_directories(folder / "dir");
    for (const char* name : {"fifo", "zero", "dir"}) {
        const AuditLog log = ReadAuditLog(folder / name);  // neither hangs nor reads forever
        EXPECT_FALSE(log.error.empty()) << name;
        EXPECT_NE(CanonicalText(log.error).find(name), std::string::npos) << log.error;
    }
}

// What a record may hold reaches every output harmless: valid UTF-8 in JSON, no formula in
// CSV, no line or column of its own in text.
TEST_F(AuditLogTest, OutsideTextsStayDataInEveryOutput)
{
    // Each invalid byte in device becomes its own replacement character, three bytes each, so the
    // line parses as strict JSON.
    AuditRecord r = Sample();
    r.device = "/dev/tty\xFF\xFE";
    r.port = "=HYPERLINK(\"x\")";
    r.backup = "-2+3";
    r.serial = "@SUM(A1)";
    const std::string line = AuditJsonLine(r);
    const nlohmann::json strict = nlohmann::json::parse(line);  // throws on invalid UTF-8
    EXPECT_EQ(strict["device"], "/dev/tty\xEF\xBF\xBD\xEF\xBF\xBD");
    // CSV fields beginning with =, @ or - get a leading apostrophe so spreadsheets treat them as
    // text. Field 0, the start time, is left as it is.
    const std::vector<std::string> fields = AuditCsvFields(r);
    EXPECT_EQ(fields[3], "'=HYPERLINK(\"x\")");
    EXPECT_EQ(fields[7], "'@SUM(A1)");
    EXPECT_EQ(fields[10], "'-2+3");
    EXPECT_EQ(fields[0], r.start);

    struct Case {
        std::string text;
        std::string shown;
    };
    // Control characters become \n, \t, \r or \xHH, and bytes that are not valid UTF-8 become
    // \xHH, including a cut-off sequence and an encoded surrogate. Valid multibyte characters pass
    // unchanged.
    for (const Case& c : {Case{"COM1\n2026\tforged", "COM1\\n2026\\tforged"}, Case{"a\rb\x1b[2J", "a\\rb\\x1B[2J"},
                          Case{std::string("nul\0x", 5), "nul\\x00x"}, Case{"\xFF\xC3\xA9\xE2\x82", "\\xFFé\\xE2\\x82"},
                          Case{"接收频率", "接收频率"}, Case{"\xED\xA0\x80", "\\xED\\xA0\\x80"}})
        EXPECT_EQ(PrintableText(c.text), c.shown);
}

// Accepted inputs all become fixed-width UTC text with milliseconds, so plain string comparison
// orders them like times. Refusals cover words, a one-digit hour, impossible dates including
// February 29 in 2026 and 2100, and times such as 24:00, 23:60 or :99.
TEST(AuditSince, TheTimesAUserTypesBecomeComparableTexts)
{
    struct Case {
        const char* typed;
        const char* since;  // nullptr: refused
    };
    for (const Case& c :
         {Case{"2026-12-17", "2026-12-17T00:00:00.000Z"}, Case{"2026-12-17 06:30", "2026-12-17T06:30:00.000Z"},
          Case{"2026-12-17T06:30:15Z", "2026-12-17T06:30:15.000Z"}, Case{"2028-02-29", "2028-02-29T00:00:00.000Z"},
          Case{"2026-12-31 23:59:59", "2026-12-31T23:59:59.000Z"}, Case{"yesterday", nullptr},
          Case{"2026-12-17 6:30", nullptr}, Case{"", nullptr}, Case{"2026-13-45", nullptr}, Case{"2026-02-30", nullptr},
          Case{"2026-02-29", nullptr}, Case{"2100-02-29", nullptr}, Case{"2026-00-10", nullptr},
          Case{"2026-04-31", nullptr}, Case{"2026-12-17 25:99", nullptr}, Case{"2026-12-17 23:59:99", nullptr},
          Case{"2026-12-17 24:00", nullptr}, Case{"2026-12-17 23:60", nullptr}}) {
        std::string since;
        EXPECT_EQ(ParseAuditSince(c.typed, since), c.since != nullptr) << c.typed;
        if (c.since) {
            EXPECT_EQ(since, c.since);
        }
    }
    std::string since;
    ASSERT_TRUE(ParseAuditSince("2026-12-17 06:00", since));
    // The result sorts between 05:59:59.999 and 06:00:00.001, so it is exactly 06:00:00.000 and a
    // record at 06:00 itself is not excluded.
    EXPECT_LT(since, std::string("2026-12-17T06:00:00.001Z"));
    EXPECT_GT(since, std::string("2026-12-17T05:59:59.999Z"));
}

TEST(JsonReader, EscapesAndNestingAsJsonHasThem)
{
    JsonValue v;
    std::string error;
    ASSERT_TRUE(ParseJson(R"( {"a":"x\u00e9\ud83d\ude00\/","b":[1,-2.5e3,true,null,{}],"c":false} )", v, error))
        << error;
    EXPECT_EQ(v["a"].text, "x\xC3\xA9\xF0\x9F\x98\x80/");
    ASSERT_EQ(v["b"].items.size(), 5u);
    EXPECT_EQ(v["b"].items[1].text, "-2.5e3");
    EXPECT_TRUE(v["b"].items[2].boolean);
    EXPECT_EQ(v["missing"].kind, JsonValue::Kind::kNull);
    // Refused: empty input, unclosed object, trailing comma, missing comma, unknown escape,
    // leading zero, two top-level values and a raw newline inside a string.
    for (const char* bad : {"", "{", "{\"a\":1,}", "[1 2]", "\"\\q\"", "01x", "{} {}", "\"a\nb\""})
        EXPECT_FALSE(ParseJson(bad, v, error)) << bad;
    // A nesting depth of 100 arrays is refused even though the brackets balance, which also
    // protects the audit reader from deeply nested lines.
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), v, error));
}

}  // namespace
}  // namespace mr
