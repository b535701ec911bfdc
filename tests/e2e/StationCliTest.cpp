// The programming station from the command line: the audit log, each radio's own ANI and
// the preview, through mr415dk-cli and software radios on real pseudo-terminals.
#include <gtest/gtest.h>

#include <fstream>

#include "E2eSupport.h"
#include "model/AuditLog.h"
#include "model/CsvText.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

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
    std::string error;
    ASSERT_TRUE(AppendAuditRecord(log, RecordAt("2026-12-16T23:59:59.999Z", "COM1"), error)) << error;
    ASSERT_TRUE(AppendAuditRecord(log, RecordAt("2026-12-17T06:30:00.000Z", "COM2"), error)) << error;
    {
        std::ofstream(log, std::ios::app) << "not json\n";
    }

    const RunResult text = RunProgram({kCli, "audit"}, env);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    ASSERT_EQ(Lines(text.out).size(), 2u) << text.out;
    EXPECT_TRUE(Lines(text.out)[1].starts_with("2026-12-17T06:30:00.000Z\tCOM2\t0042\tok\t")) << text.out;
    EXPECT_TRUE(Contains(text.err, "audit.jsonl:3: not a record")) << text.err;

    const RunResult since = RunProgram({kCli, "audit", "--since", "2026-12-17", "--json"}, env);
    EXPECT_EQ(since.exitCode, 0) << since.err;
    EXPECT_EQ(since.out, AuditJsonLine(RecordAt("2026-12-17T06:30:00.000Z", "COM2")));

    const RunResult csv = RunProgram({kCli, "audit", "--csv"}, env);
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    const CsvParse rows = ParseCsv(csv.out);
    ASSERT_EQ(rows.records.size(), 3u) << csv.out;
    EXPECT_EQ(rows.records[0].fields, AuditCsvHeader());
    EXPECT_EQ(rows.records[2].fields, AuditCsvFields(RecordAt("2026-12-17T06:30:00.000Z", "COM2")));

    for (const std::vector<std::string>& bad : {std::vector<std::string>{kCli, "audit", "--since", "today"},
                                                {kCli, "audit", "--json", "--csv"},
                                                {kCli, "audit", "file"}})
        EXPECT_EQ(RunProgram(bad, env).exitCode, 2);
    // No log yet is no error: nothing has been written.
    EXPECT_EQ(RunProgram({kCli, "audit"}, {{"XDG_DATA_HOME", (dir / "empty").string()}}).exitCode, 0);
}

}  // namespace
}  // namespace mr::test
