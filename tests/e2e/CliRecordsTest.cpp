// Backups, the audit log and --log as a careless or hostile user meets them: through
// mr415dk-cli and the software radio on real pseudo-terminals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "E2eSupport.h"
#include "link/LinkTexts.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/CsvText.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// Returns only the records that ReadAuditLog could parse from the log, leaving out whatever else
// it reports, so a test sees just the entries it can check.
std::vector<AuditRecord> Records(const fs::path& log)
{
    return ReadAuditLog(log).records;
}

// Four radios on ports whose paths end alike, in a folder of fifty backups that look newer
// than anything made now: each radio keeps its own backup, holding what it held, and its
// record names that file.
TEST(CliBatchBackups, EveryRadioKeepsItsOwnBackupWhateverTheFolderHolds)
{
    TempDir dir;
    const fs::path backups = dir / "data" / "mr415dk" / "backups";
    fs::create_directories(backups);
    for (int i = 0; i < static_cast<int>(kBackupsKept); ++i) {
        // Old names look newer than any backup made now: for i = 12 the name is
        // "20930101-000002-112_radio.sin" (2090 + 12 % 9, then 12 % 10, then 100 + 12).
        const fs::path old = backups / (std::to_string(2090 + i % 9) + "0101-00000" + std::to_string(i % 10) + "-" +
                                        std::to_string(100 + i) + "_radio.sin");
        Save(old, NewDocumentImage());
        // Modification times are set a year ahead, so the old files look newest by time as well as
        // by name.
        fs::last_write_time(old, fs::file_time_type::clock::now() + std::chrono::hours(24 * 365));
    }
    std::vector<std::unique_ptr<Radio>> radios;
    std::vector<std::string> argv = {kCli, "write", "--backup"};
    for (std::uint8_t i = 0; i < 4; ++i) {
        const fs::path held = dir / ("radio" + std::to_string(i) + ".sin");
        Save(held, Pattern(i));
        radios.push_back(std::make_unique<Radio>(std::vector<std::string>{"--load", held.string()}));
        ASSERT_FALSE(radios.back()->Device().empty());
        const fs::path link = dir / ("bus" + std::to_string(i)) / "radio";
        fs::create_directories(link.parent_path());
        // Every port is reached through a link whose path ends in "/radio". A backup named only
        // from the port's last component would then be the same for all four radios.
        fs::create_symlink(radios.back()->Device(), link);
        argv.insert(argv.end(), {"--port", link.string()});
    }
    Save(dir / "new.sin", Pattern(42));
    argv.push_back((dir / "new.sin").string());
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    // Four radios are written one after another, hence the long 120 s limit.
    const RunResult write = RunProgram(argv, env, 120000);
    ASSERT_EQ(write.exitCode, 0) << write.err << write.out;

    const std::vector<AuditRecord> records = Records(dir / "data" / "mr415dk" / "audit.jsonl");
    ASSERT_EQ(records.size(), 4u);
    std::set<std::string> files;
    for (const AuditRecord& r : records) {
        // Each port ends in "/busN/radio" and "radio" plus its slash is six characters, so N is
        // seventh from the end. In ".../bus3/radio" the characters counted back are o, i, d, a, r,
        // /, 3.
        const std::size_t radio = static_cast<std::size_t>(r.port[r.port.size() - 7] - '0');  // ".../busN/radio"
        ASSERT_LT(radio, 4u) << r.port;
        EXPECT_EQ(r.outcome, kAuditOk);
        ASSERT_TRUE(fs::exists(r.backup)) << r.backup;
        // A backup must hold what its own radio held before the write, not the new image and not
        // another radio's pattern.
        EXPECT_EQ(Load(r.backup), Pattern(static_cast<std::uint8_t>(radio))) << r.port;
        files.insert(r.backup);
    }
    EXPECT_EQ(files.size(), 4u);
    // The folder ends at exactly kBackupsKept files even though four were added. Each new backup
    // was checked to exist above, so only the old files gave way, however new they looked.
    EXPECT_EQ(std::distance(fs::directory_iterator(backups), fs::directory_iterator()),
              static_cast<long>(kBackupsKept));
}

// The audit log is a record: one that cannot be appended to stops the write before the radio
// hears a byte, and so does a --log that cannot, or that names the audit log.
TEST(CliAuditLog, ARecordThatCannotBeWrittenStopsTheWriteBeforeTheRadio)
{
    TempDir dir;
    Save(dir / "new.sin", Pattern(1));
    Radio radio({});
    Radio second({});
    ASSERT_FALSE(radio.Device().empty() || second.Device().empty());
    const fs::path data = dir / "data";
    const fs::path log = data / "mr415dk" / "audit.jsonl";
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", data.string()}};
    fs::create_directories(log.parent_path());
    // The fifo is the target of the "--log a pipe" case. Opening it to write would block with no
    // reader.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // This is the target of the "link to a file" case. It is checked at the end to prove nothing
    // was written through the link.
    std::ofstream(dir / "other.sin") << "keep";

    struct Case {
        const char* what;
        std::function<void()> prepare;     // makes the audit log what the case needs
        std::vector<std::string> options;  // more options for the write
    };
    // The returned lambda outlives this call, so make is captured by copy while log stays by
    // reference. Removing whatever is at the log path first gives each case a clean slate.
    const auto replaceLog = [&](const std::function<void()>& make) {
        return [&, make] {
            fs::remove_all(log);
            make();
        };
    };
    const std::vector<Case> cases = {
        {"a folder", replaceLog([&] { fs::create_directories(log); }), {}},
        {"a pipe", replaceLog([&] { ::mkfifo(log.c_str(), 0600); }), {}},
        {"a link to a device", replaceLog([&] { fs::create_symlink("/dev/null", log); }), {}},
        {"a link to a file", replaceLog([&] { fs::create_symlink(dir / "other.sin", log); }), {}},
        {"--log a pipe", replaceLog([] {}), {"--log", (dir / "fifo").string()}},
        {"--log the audit log", replaceLog([&] { std::ofstream(log) << ""; }), {"--log", log.string()}},
    };
    for (const Case& c : cases) {
        c.prepare();
        std::vector<std::string> argv = {kCli, "write", "--port", radio.Device()};
        // Cases that pass --log also add the second radio's port. Both radios are checked at the
        // end to have received nothing.
        if (!c.options.empty())
            argv.insert(argv.end(), {"--port", second.Device()});
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        argv.push_back((dir / "new.sin").string());
        const RunResult r = RunProgram(argv, env, 30000);
        EXPECT_EQ(r.exitCode, 2) << c.what << ": " << r.err;
        // A write that opened a fifo or device and waited on it would run into the time limit.
        // Refusing must happen quickly instead.
        EXPECT_FALSE(r.timedOut) << c.what;
        // The error names the log path itself, or the --log argument at options[1] when one is
        // given.
        EXPECT_TRUE(Contains(r.err, c.options.empty() ? log.string() : c.options[1])) << c.what << ": " << r.err;
    }
    std::ifstream kept(dir / "other.sin");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
    for (Radio* r : {&radio, &second}) {
        const auto counters = r->Stop();
        // No program-mode request and no byte in means the refusal came before the radio was
        // opened.
        EXPECT_EQ(counters.at("programModeRequests"), 0);
        EXPECT_EQ(counters.at("bytesIn"), 0);
    }
}

// A write killed midway leaves its "started" record, listed as interrupted.
TEST(CliAuditLog, AKilledWriteIsListedAsInterrupted)
{
    TempDir dir;
    Save(dir / "new.sin", Pattern(3));
    // Pacing slows the write enough that the kill lands before it finishes.
    Radio radio({"--pace"});
    ASSERT_FALSE(radio.Device().empty());
    const fs::path log = dir / "data" / "mr415dk" / "audit.jsonl";
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    ChildProcess write;
    ASSERT_TRUE(write.Start({kCli, "write", "--port", radio.Device(), "--ani", "0815", (dir / "new.sin").string()},
                            {{"XDG_DATA_HOME", (dir / "data").string()}, {kLanguageVariable, "en"}}));
    // The record is there before the first block goes out; then the write is killed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The log is polled every 20 ms, for at most 60 s, until the started record appears.
    while (Records(log).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write.Signal(SIGKILL);
    // Wait reports -1 for a process ended by a signal rather than by exit.
    EXPECT_EQ(write.Wait(10000), -1);
    radio.Stop();

    const RunResult text = RunProgram({kCli, "audit"}, env);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_EQ(lines.size(), 1u) << text.out;
    // The audit listing is tab-separated; the killed write shows its port, its --ani value and
    // "interrupted".
    EXPECT_TRUE(Contains(lines[0], "\t" + radio.Device() + "\t0815\tinterrupted\t")) << lines[0];

    // The next write's record is its own, whole, and paired with its start.
    Radio next({});
    ASSERT_FALSE(next.Device().empty());
    ASSERT_EQ(RunProgram({kCli, "write", "--port", next.Device(), (dir / "new.sin").string()}, env).exitCode, 0);
    const std::vector<AuditRecord> records = Records(log);
    ASSERT_EQ(records.size(), 2u);
    // The interrupted entry stays first and untouched; the new write adds its own complete record
    // after it.
    EXPECT_EQ(records[0].outcome, kAuditInterrupted);
    EXPECT_EQ(records[1].outcome, kAuditOk);
    EXPECT_EQ(records[1].port, next.Device());
}

// Reading the log: a hand-edited or hostile line is left out by its number, every record is
// listed as stored, and what is no regular file is refused for what it is.
TEST(CliAudit, HostileLogsAreReadSafely)
{
    TempDir dir;
    const fs::path log = dir / "data" / "mr415dk" / "audit.jsonl";
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    fs::create_directories(log.parent_path());
    AuditRecord r;
    r.start = "2026-12-17T06:00:00.000Z";
    // The port begins with "=" and holds a newline and a tab. These must be escaped in text and
    // kept harmless in CSV.
    r.port = "=cmd|' /C calc'!A0\n2026-12-17T07:00:00.000Z\tforged";
    r.outcome = kAuditFailed;
    r.message = Message::Of(nullptr, "%1: %2", {Message::Of("Link", kTextBackupFailed), std::string("x")});
    r.durationMs = 7;
    const std::string good = AuditJsonLine(r);
    std::ofstream(log) << good << R"({"start":"a","outcome":"ok","differences":[{"offset":"abc"}]})"
                       << "\n"
                       << R"({"start":"b","outcome":"ok","durationMs":1e23})"
                       << "\n"
                       << R"({"start":"c","outcome":"ok","durationMs":12345678901234567890})"
                       << "\n"
                       << R"({"start":"d","outcome":"ok","port":"a\u0000b","durationMs":1e5})"
                       << "\n"
                       << good.substr(0, 30);
    const RunResult text = RunProgram({kCli, "--lang", "en", "audit"}, env);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_EQ(lines.size(), 2u) << text.out;
    // In text output the port's newline and tab are written as backslash escapes, so the record
    // cannot split into two rows.
    EXPECT_TRUE(Contains(lines[0], "\t=cmd|' /C calc'!A0\\n2026-12-17T07:00:00.000Z\\tforged\t")) << lines[0];
    EXPECT_TRUE(Contains(lines[0], "\tfailed\t")) << lines[0];
    EXPECT_TRUE(Contains(lines[0], "Backup failed: nothing was written: x")) << lines[0];
    // The NUL in record d's port appears as \x00 in the text listing.
    EXPECT_TRUE(lines[1].starts_with("d\ta\\x00b\t")) << lines[1];
    for (const char* warning : {":2: ", ":3: ", ":4: ", ":6: the last line is cut short"})
        EXPECT_TRUE(Contains(text.err, warning)) << warning << "\n" << text.err;

    const RunResult csv = RunProgram({kCli, "audit", "--csv"}, env);
    EXPECT_EQ(csv.exitCode, 0);
    const CsvParse rows = ParseCsv(csv.out);
    // Three CSV records: the header and the two surviving entries.
    ASSERT_EQ(rows.records.size(), 3u) << csv.out;
    // A field starting with "=" gets a leading quote so a spreadsheet reads it as text.
    EXPECT_EQ(rows.records[1].fields[3], "'" + r.port);
    // CSV keeps the NUL byte as it was stored, and 1e5 is written as the integer 100000.
    EXPECT_EQ(rows.records[2].fields[3], std::string("a\0b", 3));
    EXPECT_EQ(rows.records[2].fields.back(), "100000");

    const RunResult json = RunProgram({kCli, "audit", "--json"}, env);
    EXPECT_EQ(json.exitCode, 0);
    // JSON output reproduces the stored good line byte for byte.
    EXPECT_TRUE(json.out.starts_with(good)) << json.out;

    // These are month 13, February 30, hour 25 and second 99. Each must be refused, and the
    // message shows the expected format.
    for (const std::string& since : {"2026-13-45", "2026-02-30", "2026-12-17 25:99", "2026-12-17 23:59:99"}) {
        const RunResult refused = RunProgram({kCli, "audit", "--since", since}, env);
        EXPECT_EQ(refused.exitCode, 2) << since;
        EXPECT_TRUE(Contains(refused.err, "YYYY-MM-DD")) << refused.err;
    }

    struct Kind {
        const char* what;
        std::function<void()> make;
    };
    // Reading a pipe or /dev/zero would block or never end. These must be refused as not regular
    // files, checked by exit code and timeout.
    for (const Kind& k : {Kind{"a pipe", [&] { ::mkfifo(log.c_str(), 0600); }},
                          Kind{"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", log); }},
                          Kind{"a folder", [&] { fs::create_directories(log); }}}) {
        fs::remove_all(log);
        k.make();
        const RunResult refused = RunProgram({kCli, "--lang", "en", "audit"}, env, 30000);
        EXPECT_EQ(refused.exitCode, 2) << k.what << ": " << refused.err;
        EXPECT_FALSE(refused.timedOut) << k.what;
        EXPECT_TRUE(Contains(refused.err, log.string())) << refused.err;
    }
}

}  // namespace
}  // namespace mr::test

namespace mr::test {
namespace {

// Runs the tool in folder (restore's bare names are told from the files there).
RunResult RunIn(const fs::path& folder, std::vector<std::string> argv, const std::map<std::string, std::string>& env)
{
    // The folder becomes $0 and the arguments ${1}, ${2} and so on. Braces are needed because $10
    // would mean $1 followed by "0".
    std::string command = "cd \"$0\" && exec";
    for (std::size_t i = 0; i < argv.size(); ++i)
        command += " \"${" + std::to_string(i + 1) + "}\"";
    // "sh -c command folder" comes before argv, so the shell changes directory and then replaces
    // itself with the tool.
    argv.insert(argv.begin(), {"/bin/sh", "-c", command, folder.string()});
    return RunProgram(argv, env);
}

// A bare name is a backup; a name that is a backup and a file here as well, or only a file
// here, is refused before any radio is touched.
TEST(CliRestore, ABareNameMeansABackupAndNeverSilentlyAFileHere)
{
    TempDir dir;
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    // This name exists both as a backup and in "here"; "mine.sin" exists only in "here". Both must
    // be refused.
    const std::string name = "20261217-000000-000_ttyUSB0.sin";
    fs::create_directories(dir / "data" / "mr415dk" / "backups");
    fs::create_directories(dir / "here");
    Save(dir / "data" / "mr415dk" / "backups" / name, Pattern(1));
    Save(dir / "here" / name, Pattern(2));
    Save(dir / "here" / "mine.sin", Pattern(3));
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    for (const std::string& given : {name, std::string("mine.sin")}) {
        const RunResult r = RunIn(dir / "here", {kCli, "restore", "--port", radio.Device(), given}, env);
        EXPECT_EQ(r.exitCode, 2) << given << ": " << r.err;
        // The error points at the local file as "./name", showing it was the file in the current
        // folder that got in the way.
        EXPECT_TRUE(Contains(r.err, "./" + given)) << r.err;
    }
    // No byte reached the radio, so the refusal came before the port was used.
    EXPECT_EQ(radio.Stop().at("bytesIn"), 0);
}

// The plans and backups folders: names that would break the listing are escaped, a folder
// that cannot be listed says why.
TEST(CliFolders, OddNamesAreEscapedAndUnusableFoldersReported)
{
    TempDir dir;
    const fs::path data = dir / "data" / "mr415dk";
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    fs::create_directories(data / "plans");
    // This first run on the empty plans folder gives the listing's baseline, so the odd file below
    // must add exactly one line.
    const RunResult exported = RunProgram({kCli, "plans"}, env);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    {
        // The file name contains a newline and a tab.
        std::ofstream plan(data / "plans" / "two\nlines\tplan.csv");
        plan << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
                "TStep,Skip,Comment\n1,,446.00625,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,\n";
    }
    const RunResult plans = RunProgram({kCli, "plans"}, env);
    EXPECT_EQ(plans.exitCode, 0) << plans.err;
    const std::vector<std::string> lines = Lines(plans.out);
    ASSERT_EQ(lines.size(), Lines(exported.out).size() + 1) << plans.out;
    // The listed name has its newline and tab escaped and ".csv" dropped, so the row stays a
    // single tab-separated line.
    EXPECT_TRUE(lines.back().starts_with("two\\nlines\\tplan\t")) << lines.back();

    fs::remove_all(data / "plans");
    // "plans" is now a regular file, not a folder.
    std::ofstream(data / "plans") << "a file";
    fs::create_symlink("loop", data / "backups-loop");
    fs::create_symlink("backups-loop", data / "loop");
    // "backups" leads to "loop", then "backups-loop", then back to "loop", so resolving it never
    // ends.
    fs::create_symlink("loop", data / "backups");
    for (const char* command : {"plans", "backups"}) {
        const RunResult r = RunProgram({kCli, command}, env);
        // Both commands fail with 1, and each error names the folder it could not list.
        EXPECT_EQ(r.exitCode, 1) << command << ": " << r.err;
        EXPECT_TRUE(Contains(r.err, (data / command).string())) << r.err;
    }
}

}  // namespace
}  // namespace mr::test
