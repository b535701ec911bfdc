#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

#include "model/AuditLog.h"
#include "model/JsonReader.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

class AuditLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("mr415dk-audit-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        file = folder / "data" / "audit.jsonl";
    }
    void TearDown() override { fs::remove_all(folder); }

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

    fs::path folder;
    fs::path file;
};

TEST_F(AuditLogTest, ARecordReadsBackAsItWasWrittenWhateverItsTextsHold)
{
    Message error;
    const AuditRecord written = Sample();
    ASSERT_TRUE(AppendAuditRecord(file, written, error)) << error;  // the folder is made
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

TEST_F(AuditLogTest, ParallelWritersLeaveOneWholeLinePerRecord)
{
    // Threads of this process and two other processes append at once; long records make
    // a mixed-up write likely if a line went out in more than one piece.
    constexpr int kThreads = 8;
    constexpr int kPerWriter = 200;
    auto writer = [this](const std::string& who) {
        AuditRecord r = Sample();
        r.message = std::string(3000, 'x');
        for (int i = 0; i < kPerWriter; ++i) {
            r.port = who + "#" + std::to_string(i);
            Message error;
            if (!AppendAuditRecord(file, r, error))
                return false;
        }
        return true;
    };
    Message error;
    ASSERT_TRUE(AppendAuditRecord(file, Sample(), error)) << error;  // folder and file exist before the fork
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            ::_exit(writer("process" + std::to_string(p)) ? 0 : 1);
        children.push_back(pid);
    }
    std::vector<std::thread> threads;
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

    std::ifstream in(file);
    std::string line;
    std::set<std::string> ports;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        JsonValue value;
        std::string why;
        ASSERT_TRUE(ParseJson(line, value, why)) << "line " << lines << ": " << why;
        ports.insert(value["port"].text);
    }
    EXPECT_EQ(lines, 1 + (kThreads + 2) * kPerWriter);
    EXPECT_EQ(ports.size(), static_cast<std::size_t>((kThreads + 2) * kPerWriter + 1));  // none lost, none twice
}

TEST_F(AuditLogTest, LinesThatAreNoRecordsAreCountedNotTaken)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << AuditJsonLine(Sample()) << "{\"start\":\"x\"\n"
                        << "[1,2]\n"
                        << "\n"
                        << AuditJsonLine(Sample()).substr(0, 40) << "\n";
    const AuditLog log = ReadAuditLog(file);
    EXPECT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.badLines, (std::vector<int>{2, 3, 5}));
    EXPECT_TRUE(ReadAuditLog(folder / "none.jsonl").records.empty());
    EXPECT_TRUE(ReadAuditLog(folder / "none.jsonl").error.empty());
}

TEST_F(AuditLogTest, AnUnwritableLogIsReported)
{
    fs::create_directories(file);  // a folder where the file should be
    Message error;
    EXPECT_FALSE(AppendAuditRecord(file, Sample(), error));
    EXPECT_NE(CanonicalText(error).find(file.string()), std::string::npos) << error;
}

TEST(AuditSince, TheTimesAUserTypesBecomeComparableTexts)
{
    struct Case {
        const char* typed;
        const char* since;  // nullptr: refused
    };
    for (const Case& c :
         {Case{"2026-12-17", "2026-12-17T00:00:00.000Z"}, Case{"2026-12-17 06:30", "2026-12-17T06:30:00.000Z"},
          Case{"2026-12-17T06:30:15Z", "2026-12-17T06:30:15.000Z"}, Case{"yesterday", nullptr},
          Case{"2026-12-17 6:30", nullptr}, Case{"", nullptr}}) {
        std::string since;
        EXPECT_EQ(ParseAuditSince(c.typed, since), c.since != nullptr) << c.typed;
        if (c.since) {
            EXPECT_EQ(since, c.since);
        }
    }
    std::string since;
    ASSERT_TRUE(ParseAuditSince("2026-12-17 06:00", since));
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
    for (const char* bad : {"", "{", "{\"a\":1,}", "[1 2]", "\"\\q\"", "01x", "{} {}", "\"a\nb\""})
        EXPECT_FALSE(ParseJson(bad, v, error)) << bad;
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), v, error));
}

}  // namespace
}  // namespace mr
