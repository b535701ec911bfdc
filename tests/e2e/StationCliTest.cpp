// The programming station from the command line: the audit log, each radio's own ANI and
// the preview, through mr415dk-cli and software radios on real pseudo-terminals.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

#include "E2eSupport.h"
#include "link/LinkTexts.h"
#include "model/AuditLog.h"
#include "model/CsvText.h"
#include "model/FormTexts.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// start equals end, and the message holds a comma and quotes. This exercises CSV quoting and JSON
// escaping when the record is read back.
AuditRecord RecordAt(const std::string& start, const std::string& port)
{
    AuditRecord r;
    r.start = start;
    r.end = start;
    r.source = "cli";
    r.port = port;
    r.outcome = kAuditOk;
    r.ani = "0042";
    r.message = "a, \"quoted\" note";
    return r;
}

TEST(CliAudit, ListsTheRecordsSinceATimeAsTextJsonOrCsv)
{
    TempDir dir;
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    const fs::path log = dir / "data" / "mr415dk" / "audit.jsonl";
    Message error;
    {
        const std::unique_ptr<RecordFile> file = RecordFile::Open(log, error);
        ASSERT_TRUE(file) << error;
        ASSERT_TRUE(AppendAuditRecord(*file, RecordAt("2026-12-16T23:59:59.999Z", "COM1"), error)) << error;
        ASSERT_TRUE(AppendAuditRecord(*file, RecordAt("2026-12-17T06:30:00.000Z", "COM2"), error)) << error;
    }
    {
        std::ofstream(log, std::ios::app) << "not json\n";
    }

    const RunResult text = RunProgram({kCli, "audit"}, env);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    ASSERT_EQ(Lines(text.out).size(), 2u) << text.out;
    EXPECT_TRUE(Lines(text.out)[1].starts_with("2026-12-17T06:30:00.000Z\tCOM2\t0042\tok\t")) << text.out;
    EXPECT_TRUE(Contains(text.err, "audit.jsonl:3: not a record")) << text.err;

    // The earlier record falls a millisecond before the day given by --since, so only the second
    // record is printed.
    const RunResult since = RunProgram({kCli, "audit", "--since", "2026-12-17", "--json"}, env);
    EXPECT_EQ(since.exitCode, 0) << since.err;
    EXPECT_EQ(since.out, AuditJsonLine(RecordAt("2026-12-17T06:30:00.000Z", "COM2")));

    const RunResult csv = RunProgram({kCli, "audit", "--csv"}, env);
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    const CsvParse rows = ParseCsv(csv.out);
    // The CSV output has a header row plus one row per record, which makes three.
    ASSERT_EQ(rows.records.size(), 3u) << csv.out;
    EXPECT_EQ(rows.records[0].fields, AuditCsvHeader());
    EXPECT_EQ(rows.records[2].fields, AuditCsvFields(RecordAt("2026-12-17T06:30:00.000Z", "COM2")));

    // Refused with exit 2: a --since value that is not a date, --json together with --csv, and an
    // extra argument.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{kCli, "audit", "--since", "today"},
                                                {kCli, "audit", "--json", "--csv"},
                                                {kCli, "audit", "file"}})
        EXPECT_EQ(RunProgram(bad, env).exitCode, 2);
    // No log yet is no error: nothing has been written.
    EXPECT_EQ(RunProgram({kCli, "audit"}, {{"XDG_DATA_HOME", (dir / "empty").string()}}).exitCode, 0);
}

// The preview must print exactly what diff prints for the changes a write would make. None of its
// three runs may write a block.
TEST(CliPreview, ListsExactlyWhatDiffListsAndWritesNothing)
{
    TempDir dir;
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    RadioImage inRadio = Pattern(3);
    RadioImage wanted = inRadio;
    wanted[kSquelchLevel] = 9;
    // XOR with 0xFF flips every bit, so the byte surely differs from Pattern(3)'s.
    wanted[0x200] ^= 0xFF;
    wanted[0x3F8] ^= 0xFF;  // never written: not a change the write makes
    Save(dir / "radio.sin", inRadio);
    Save(dir / "new.sin", wanted);
    // writable drops the change at 0x3F8, so diffing the radio's file against it lists only the
    // two changes a write makes.
    RadioImage writable = wanted;
    writable[0x3F8] = inRadio[0x3F8];
    Save(dir / "writable.sin", writable);
    Radio radio({"--load", (dir / "radio.sin").string(), "--save"});
    ASSERT_FALSE(radio.Device().empty());

    const RunResult preview =
        RunProgram({kCli, "write", "--preview", "--port", radio.Device(), (dir / "new.sin").string()}, env);
    // A preview that finds changes exits with 1; one that finds none (the run further down) exits
    // with 0.
    EXPECT_EQ(preview.exitCode, 1) << preview.err;
    const RunResult diff = RunProgram({kCli, "diff", (dir / "radio.sin").string(), (dir / "writable.sin").string()});
    EXPECT_EQ(diff.exitCode, 1);
    EXPECT_EQ(preview.out, diff.out);
    EXPECT_EQ(Lines(preview.out).size(), 2u) << preview.out;

    // Without a terminal --confirm cannot ask: nothing is written.
    const RunResult confirm = RunProgram(
        {kCli, "write", "--preview", "--confirm", "--port", radio.Device(), (dir / "new.sin").string()}, env);
    EXPECT_EQ(confirm.exitCode, 1) << confirm.err;

    const RunResult same =
        RunProgram({kCli, "write", "--preview", "--port", radio.Device(), (dir / "radio.sin").string()}, env);
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");
    // The counters cover all three preview runs.
    const auto counters = radio.Stop();
    EXPECT_EQ(counters.at("writeBlocks"), 0);
    EXPECT_EQ(Load(dir / "radio.sin"), inRadio);

    const AuditLog log = ReadAuditLog(dir / "data" / "mr415dk" / "audit.jsonl");
    // One audit record per run, in run order: previewed, declined at --confirm, then unchanged.
    ASSERT_EQ(log.records.size(), 3u);
    EXPECT_EQ(log.records[0].outcome, kAuditPreviewed);
    EXPECT_EQ(log.records[1].outcome, kAuditDeclined);
    EXPECT_EQ(log.records[2].outcome, kAuditUnchanged);
    EXPECT_TRUE(log.records[0].preview);
}

// The ANIs follow port order: 0099, then 0099+2=0101, then 0101+2=0103.
TEST(CliAni, EachRadioGetsTheNextNumberInPortOrderAndTheCheckUsesItsOwnImage)
{
    TempDir dir;
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (dir / "data").string()}};
    Save(dir / "master.sin", Pattern(7));
    std::vector<std::unique_ptr<Radio>> radios;
    std::vector<std::string> argv = {kCli, "write"};
    for (int i = 0; i < 3; ++i) {
        const fs::path memory = dir / ("radio" + std::to_string(i) + ".sin");
        // Each radio starts from a new document, so the image it ends with comes only from the
        // write.
        Save(memory, NewDocumentImage());
        radios.push_back(std::make_unique<Radio>(std::vector<std::string>{"--load", memory.string(), "--save"}));
        ASSERT_FALSE(radios.back()->Device().empty());
        argv.insert(argv.end(), {"--port", radios.back()->Device()});
    }
    argv.insert(argv.end(), {"--ani-from", "0099", "--ani-step", "2", "--log", (dir / "log.jsonl").string(),
                             (dir / "master.sin").string()});
    const RunResult r = RunProgram(argv, env);
    // Exit 0 shows that each radio's check compared against the master with its own ANI, not
    // against the master alone.
    EXPECT_EQ(r.exitCode, 0) << r.err;  // checked after writing, each against its own ANI
    const std::vector<std::string> expected = {"0099", "0101", "0103"};
    const std::vector<std::string> summary = Lines(r.out);
    ASSERT_EQ(summary.size(), 3u) << r.out;
    for (std::size_t i = 0; i < 3; ++i) {
        radios[i]->Stop();
        const RadioImage written = Load(dir / ("radio" + std::to_string(i) + ".sin"));
        EXPECT_EQ(HeaderFromImage(written).ani, expected[i]);
        // Each radio's expected image is the master with its own ANI stored in it, compared below
        // kWriteEnd.
        RadioImage unit = Pattern(7);
        StoreAni(unit, expected[i]);
        EXPECT_TRUE(std::equal(unit.begin(), unit.begin() + kWriteEnd, written.begin())) << i;
        EXPECT_TRUE(summary[i].ends_with("\tANI " + expected[i])) << summary[i];
    }
    const std::vector<std::string> logged = Lines(ReadText(dir / "log.jsonl"));
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_TRUE(Contains(logged[1], "\"ani\":\"0101\"")) << logged[1];
    const AuditLog audit = ReadAuditLog(dir / "data" / "mr415dk" / "audit.jsonl");
    ASSERT_EQ(audit.records.size(), 3u);
    std::set<std::string> anis;
    std::set<std::string> sums;
    for (const AuditRecord& a : audit.records) {
        EXPECT_EQ(a.outcome, kAuditOk);
        EXPECT_EQ(a.source, "cli");
        anis.insert(a.ani);
        sums.insert(a.sha256);
    }
    EXPECT_EQ(anis, std::set<std::string>(expected.begin(), expected.end()));
    // Three different sha256 values, because each image differs by its ANI.
    EXPECT_EQ(sums.size(), 3u);
}

// Each case must end with exit 2 before any handshake: a start value that cannot continue the
// sequence, one --ani for two ports, the values 12G and 12A, --ani-step without --ani-from, and
// --preview with two ports.
TEST(CliAni, ASequenceOrValueThatCannotBeIsRefusedBeforeAnyRadioIsTouched)
{
    TempDir dir;
    Save(dir / "master.sin", Pattern(7));
    Radio a({});
    Radio b({});
    ASSERT_FALSE(a.Device().empty() || b.Device().empty());
    const std::string file = (dir / "master.sin").string();
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{kCli, "write", "--port", a.Device(), "--port", b.Device(), "--ani-from", "99999999",
                                   file},
          {kCli, "write", "--port", a.Device(), "--port", b.Device(), "--ani", "12", file},
          {kCli, "write", "--port", a.Device(), "--ani", "12G", file},
          {kCli, "write", "--port", a.Device(), "--ani-from", "12A", file},
          {kCli, "write", "--port", a.Device(), "--ani-step", "2", file},
          {kCli, "write", "--port", a.Device(), "--port", b.Device(), "--preview", file}}) {
        const RunResult r = RunProgram(argv, {{"XDG_DATA_HOME", (dir / "data").string()}});
        EXPECT_EQ(r.exitCode, 2) << r.err;
    }
    // programModeRequests of 0 shows that no radio was asked to enter programming mode.
    EXPECT_EQ(a.Stop().at("programModeRequests"), 0);
    EXPECT_EQ(b.Stop().at("programModeRequests"), 0);
}

// A radio stopped at the version question (no --yes) says so in the chosen language; the
// log keeps the program's own words whichever language ran.
TEST(CliBatch, TheVersionQuestionsNoteInTheChosenLanguage)
{
    TempDir dir;
    Save(dir / "master.sin", Pattern(7));
    // Both radios answer 06 and no --yes is given, so each run stops at the version question.
    Radio radio({"--answer", "06"});
    Radio other({"--answer", "06"});
    ASSERT_FALSE(radio.Device().empty() || other.Device().empty());
    const std::string canonical = "在版本确认处选择了取消 (--yes)";
    const struct {
        const char* language;
        std::string note;
    } cases[] = {{"zh", canonical}, {"en", "Stopped at the version question (answered Cancel); --yes answers Continue"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each language gets its own log file, so each check sees only its own run.
        const fs::path log = dir / (std::string(c.language) + ".jsonl");
        const RunResult r =
            RunProgram({kCli, "write", "--port", radio.Device(), "--port", other.Device(), "--log", log.string(),
                        (dir / "master.sin").string()},
                       {{kLanguageVariable, c.language}, {"XDG_DATA_HOME", (dir / "data").string()}});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 2u) << r.out;
        // The summary ends with the note in the chosen language. The log holds the canonical
        // wording whichever language ran.
        EXPECT_TRUE(lines[0].ends_with("\t" + c.note)) << r.out;
        EXPECT_TRUE(Contains(ReadText(log), "\"message\":\"" + canonical + "\"")) << ReadText(log);
    }
    // The counters cover both language runs; neither run wrote a block.
    EXPECT_EQ(radio.Stop().at("writeBlocks"), 0);
    EXPECT_EQ(other.Stop().at("writeBlocks"), 0);
}

}  // namespace
}  // namespace mr::test
