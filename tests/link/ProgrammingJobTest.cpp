// The one programming job every front end runs, against the software radio in memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "ScriptedHost.h"
#include "SimMemoryLine.h"
#include "link/LinkTexts.h"
#include "link/ProgrammingJob.h"
#include "model/AuditLog.h"
#include "model/FormTexts.h"
#include "model/Sha256.h"
#include "model/SinFile.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;
using sim::FrameKind;

// Builds the reference image: a fresh document with channel row 3 given a receive and transmit
// frequency and the ANI set to "77", so a job's own ANI later changes its bytes and hash.
RadioImage Master()
{
    RadioImage image = NewDocumentImage();
    ChannelRow row = ChannelRowTexts(image, 3);
    row[kColRxFreq] = "446.00625";
    row[kColTxFreq] = "446.00625";
    StoreChannelRow(image, 3, row);
    StoreAni(image, "77");
    return image;
}

// Hashes every byte of the image as one string, so two images share a hash only when all their
// bytes match; used to tell the written unit image apart from the master.
std::string Sha(const RadioImage& image)
{
    return Sha256Hex(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// One bench per scenario: the radio, the virtual clock shared by the host and each line the opener
// makes, and job options whose audit log and backups live in a folder of the bench's own.
struct JobBench {
    explicit JobBench(sim::SimOptions simOptions = {}) : radio(simOptions), host(clock)
    {
        // The process id plus a counter that rises with each bench gives a folder name no other
        // bench or concurrent test process uses; remove_all clears what an earlier run with the
        // same name left.
        static int count = 0;
        folder =
            fs::temp_directory_path() / ("mr415dk-job-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::remove_all(folder);
        radio.Memory()[0x200] = 0x5A;  // the radio holds something the master does not
        options.port = "COM1";
        // Each open makes a new SimMemoryLine on the bench's radio and clock with the timeouts the
        // job asks for; a non-empty openError instead returns that error and no line, so the job
        // sees a port that will not open.
        options.opener = [this](const std::string&, const LineTimeouts& timeouts) {
            OpenedLine opened;
            opened.device = "/dev/sim-radio";
            if (openError.empty())
                opened.line = std::make_unique<SimMemoryLine>(radio, clock, timeouts);
            else
                opened.error = openError;
            return opened;
        };
        // Both paths sit under the bench folder, so the destructor's remove_all clears them and
        // Records reads only this bench's records.
        options.auditLog = folder / "audit.jsonl";
        options.backupFolder = folder / "backups";
        options.source = "test";
    }
    ~JobBench() { fs::remove_all(folder); }

    // Defaults to the master image; the job itself stores options.ani into what it writes, as the
    // first test checks against a copy of the master with "0042" stored.
    JobResult Run(const RadioImage& image = Master()) { return RunProgrammingJob(options, host, image); }
    // Reads the log file again on each call, so it returns every record written so far.
    std::vector<AuditRecord> Records() const { return ReadAuditLog(options.auditLog).records; }
    int Frames(FrameKind kind) const
    {
        return static_cast<int>(std::count_if(radio.Frames().begin(), radio.Frames().end(),
                                              [kind](const sim::Frame& f) { return f.kind == kind; }));
    }

    VirtualClock clock;
    sim::SimRadio radio;
    ScriptedHost host;
    JobOptions options;
    std::string openError;
    fs::path folder;
};

TEST(ProgrammingJob, WriteWithTheUnitsAniBackupAndCheckLeavesOneRecord)
{
    JobBench b;
    // Taken before the job runs, to compare with the contents of the backup file afterwards.
    const RadioImage before = b.radio.Memory();
    b.options.backup = true;
    b.options.ani = "0042";
    const JobResult r = b.Run();
    EXPECT_EQ(r.outcome, JobOutcome::kOk) << CanonicalText(r.message);
    RadioImage unit = Master();
    StoreAni(unit, "0042");
    EXPECT_EQ(r.image, unit);
    // The radio holds the unit's image, and the check compared against it (not the master's).
    EXPECT_TRUE(std::equal(unit.begin(), unit.begin() + kWriteEnd, b.radio.Memory().begin()));
    EXPECT_TRUE(r.differences.empty());
    EXPECT_EQ(b.host.stages,
              (std::vector<TransferStage>{TransferStage::kBackup, TransferStage::kWrite, TransferStage::kVerify}));
    RadioImage backup{};
    Message error;
    ASSERT_TRUE(LoadSinFile(r.backupFile, backup, error)) << error;
    EXPECT_EQ(backup, before);

    const std::vector<AuditRecord> records = b.Records();
    ASSERT_EQ(records.size(), 1u);
    const AuditRecord& a = records[0];
    EXPECT_EQ(a.outcome, kAuditOk);
    EXPECT_EQ(a.sha256, Sha(unit));
    // Differs from the master's hash because "0042" replaced "77" in the image that was written
    // and recorded.
    EXPECT_NE(a.sha256, Sha(Master()));
    EXPECT_EQ(a.ani, "0042");
    EXPECT_EQ(a.backup, r.backupFile.string());
    EXPECT_EQ(a.port, "COM1");
    EXPECT_EQ(a.device, "/dev/sim-radio");
    EXPECT_EQ(a.source, "test");
    EXPECT_FALSE(a.preview);
    EXPECT_LE(a.start, a.end);
    EXPECT_EQ(a.durationMs, r.duration.count());
}

TEST(ProgrammingJob, PreviewListsDiffsPlacesAndWritesOnlyWhenAgreed)
{
    // Each answer runs on a new bench; confirm keeps the list it was shown and returns the answer
    // for this round.
    for (const bool agree : {false, true}) {
        JobBench b;
        b.options.preview = true;
        b.options.ani = "0100";
        const RadioImage before = b.radio.Memory();
        std::vector<ImageDifference> shown;
        b.options.confirm = [&](const std::vector<ImageDifference>& changes) {
            shown = changes;
            return agree;
        };
        const JobResult r = b.Run();
        EXPECT_EQ(r.outcome, agree ? JobOutcome::kOk : JobOutcome::kDeclined);
        // Exactly the places diff gives between the radio and what would be written; the
        // bytes the write never sends are not among them.
        const std::vector<ImageDifference> expected = CompareImages(before, r.image, kWriteEnd);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(CanonicalText(DifferenceLine(shown[i])), CanonicalText(DifferenceLine(expected[i])));
        EXPECT_EQ(r.changes.size(), expected.size());
        // A refusal at the question leaves the radio without a single WriteBlock frame; agreeing
        // sends all kWriteBlocks.
        EXPECT_EQ(b.Frames(FrameKind::WriteBlock), agree ? kWriteBlocks : 0);
        // Without backups the read before is shown as a read, not as a backup.
        const std::vector<TransferStage> stages =
            agree ? std::vector<TransferStage>{TransferStage::kRead, TransferStage::kWrite, TransferStage::kVerify}
                  : std::vector<TransferStage>{TransferStage::kRead};
        EXPECT_EQ(b.host.stages, stages);
        ASSERT_EQ(b.Records().size(), 1u);
        EXPECT_EQ(b.Records()[0].outcome, agree ? kAuditOk : kAuditDeclined);
        EXPECT_TRUE(b.Records()[0].preview);
    }
}

TEST(ProgrammingJob, APreviewAloneARefusalAndACancelAtTheQuestionAreRecordedApart)
{
    struct Case {
        const char* name;
        bool ask;     // a confirm is given
        bool cancel;  // the user stops the job while the question is up
        JobOutcome outcome;
        const char* record;
    };
    const Case cases[] = {
        {"preview alone", false, false, JobOutcome::kPreviewed, kAuditPreviewed},
        {"refused", true, false, JobOutcome::kDeclined, kAuditDeclined},
        {"cancelled at the question", true, true, JobOutcome::kCancelled, kAuditCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobBench b;
        b.options.preview = true;
        bool cancelled = false;
        // The flag is set only inside confirm, so a cancel can only be seen once the question has
        // been put; the expected kCancelled rather than kDeclined shows the job checks for it
        // after confirm returns.
        b.host.cancelWhen = [&cancelled] { return cancelled; };
        std::size_t shown = 0;
        b.options.showChanges = [&shown](const std::vector<ImageDifference>& changes) { shown = changes.size(); };
        if (c.ask) {
            b.options.confirm = [&](const std::vector<ImageDifference>&) {
                cancelled = c.cancel;
                return false;
            };
        }
        const JobResult r = b.Run();
        EXPECT_EQ(r.outcome, c.outcome);
        // The changes are shown in all three cases, including the one with no confirm given.
        EXPECT_NE(shown, 0u);
        EXPECT_EQ(shown, r.changes.size());
        EXPECT_EQ(b.Frames(FrameKind::WriteBlock), 0);
        ASSERT_EQ(b.Records().size(), 1u);
        EXPECT_EQ(b.Records()[0].outcome, c.record);
    }
}

TEST(ProgrammingJob, PreviewOfARadioThatHoldsTheImageWritesNothing)
{
    JobBench b;
    // The radio already holds the master and no ANI option is set, so nothing differs: the job
    // must end unchanged without asking.
    b.radio.Memory() = Master();
    b.options.preview = true;
    bool asked = false;
    // The assignment both records that the question came and would agree if it were asked.
    b.options.confirm = [&](const std::vector<ImageDifference>&) { return asked = true; };
    const JobResult r = b.Run();
    EXPECT_EQ(r.outcome, JobOutcome::kUnchanged);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(r.changes.empty());
    EXPECT_EQ(b.Frames(FrameKind::WriteBlock), 0);
    EXPECT_EQ(b.Records().at(0).outcome, kAuditUnchanged);
}

TEST(ProgrammingJob, EveryWayAWriteFailsEndsWithItsMessageAndOneRecord)
{
    struct Case {
        const char* name;
        void (*set)(JobBench&);
        JobOutcome outcome;
        const char* message;  // part of the result's message
        int writeBlocks;      // reached the radio
        const char* ani;      // the record's: the unit's number once its block went in
    };
    // Index of the block that holds the ANI's address; an address of 3 * kBlockSize + 5, for
    // example, lies in block 3.
    constexpr int kAniBlock = static_cast<int>(kAniCode / kBlockSize);
    const Case cases[] = {
        {"port will not open", [](JobBench& b) { b.openError = "Device or resource busy"; }, JobOutcome::kFailed,
         kTextOpenFailed, 0, ""},
        {"silent radio",
         [](JobBench& b) { b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.silent = true; })); },
         JobOutcome::kFailed, kTextCommError, 0, ""},
        {"block refused",
         [](JobBench& b) { b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.wrongAckAtBlock = 5; })); },
         JobOutcome::kFailed, kTextWriteBlockErrorIncomplete, 6, ""},
        {"block refused just before the ANI's",
         [](JobBench& b) {
             // The refused block's frame is counted, so kAniBlock frames reach the radio and the
             // ANI's own block never goes out: the number is given back and the record's ani stays
             // empty.
             b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.wrongAckAtBlock = kAniBlock - 1; }));
         },
         JobOutcome::kFailed, kTextWriteBlockErrorIncomplete, kAniBlock, ""},
        {"block refused after the ANI's",
         [](JobBench& b) {
             // Refused two blocks past the ANI's: kAniBlock + 3 frames, the ANI's block among them
             // was accepted, so "0042" counts as spent.
             b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.wrongAckAtBlock = kAniBlock + 2; }));
         },
         JobOutcome::kFailed, kTextWriteBlockErrorIncomplete, kAniBlock + 3, "0042"},
        {"radio stores a wrong byte",
         [](JobBench& b) { b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.wrongByteAt = 0x31; })); },
         JobOutcome::kFailed, kTextVerifyFailed, kWriteBlocks, "0042"},
        {"check breaks off",
         [](JobBench& b) { b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.shortAtBlock = 7; })); },
         JobOutcome::kUnchecked, kTextShortAnswer, kWriteBlocks, "0042"},
        {"check cancelled",
         [](JobBench& b) { b.host.cancelWhen = [&b] { return b.radio.Counters().writeBlocks == kWriteBlocks; }; },
         JobOutcome::kUnchecked, kTextCheckCancelled, kWriteBlocks, "0042"},
        {"version question declined",
         [](JobBench& b) {
             // A radio built with this answer option brings the version question, which the
             // scripted host declines: the job ends cancelled with no message and no block
             // written.
             sim::SimOptions o;
             o.answer = 0x06;
             b.radio = sim::SimRadio(o);
         },
         JobOutcome::kCancelled, "", 0, ""},
        {"cancelled midway",
         [](JobBench& b) { b.host.cancelWhen = [&b] { return b.radio.Counters().writeBlocks == 20; }; },
         JobOutcome::kCancelled, kTextWriteIncomplete, 20, ""},
        {"backup read fails",
         [](JobBench& b) {
             // With backups on, the read before writing breaks off at block 3, so the job stops
             // before any block is written.
             b.radio = sim::SimRadio(WithFaults([](sim::SimFaults& f) { f.shortAtBlock = 3; }));
             b.options.backup = true;
         },
         JobOutcome::kFailed, kTextBackupFailed, 0, ""},
        {"backup cannot be saved",
         [](JobBench& b) {
             b.options.backup = true;
             // A plain file named "backups" takes the place where the backup folder must be made,
             // so saving the backup fails and nothing is written.
             fs::create_directories(b.folder);
             std::ofstream(b.folder / "backups") << "a file where the folder should be";
         },
         JobOutcome::kFailed, kTextBackupFailed, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobBench b;
        b.options.ani = "0042";
        c.set(b);
        const JobResult r = b.Run();
        EXPECT_EQ(r.outcome, c.outcome);
        // Checked as a part of the message, since an unchecked result also carries
        // kTextWrittenNotChecked.
        EXPECT_NE(CanonicalText(r.message).find(c.message), std::string::npos) << CanonicalText(r.message);
        EXPECT_EQ(b.Frames(FrameKind::WriteBlock), c.writeBlocks);
        const std::vector<AuditRecord> records = b.Records();
        ASSERT_EQ(records.size(), 1u);
        // The record's outcome is the name of the job's outcome, and its message matches the
        // result's in canonical form.
        EXPECT_EQ(records[0].outcome, AuditOutcomeName(c.outcome));
        EXPECT_EQ(CanonicalText(records[0].message), CanonicalText(r.message));
        EXPECT_EQ(records[0].differences.size(), r.differences.size());
        // A number the radio may hold is spent, and the record says so; one whose block never
        // went in goes back.
        EXPECT_EQ(records[0].ani, c.ani);
        // aniSpent holds exactly when the case expects the number in the record.
        EXPECT_EQ(r.aniSpent, *c.ani != '\0');
        if (c.outcome == JobOutcome::kUnchecked) {
            EXPECT_NE(CanonicalText(r.message).find(kTextWrittenNotChecked), std::string::npos);
        }
    }
}

TEST(ProgrammingJob, ReadGivesTheRadiosImageAndRecordsNothing)
{
    JobBench b;
    // A read ignores the image passed in; a new document is given only to fill the argument.
    b.options.direction = TransferDirection::kRead;
    const JobResult r = b.Run(NewDocumentImage());
    EXPECT_EQ(r.outcome, JobOutcome::kOk);
    EXPECT_EQ(r.image, b.radio.Memory());
    // A read writes no audit record, so the log file is never made.
    EXPECT_FALSE(fs::exists(b.options.auditLog));

    JobBench wrongWord;
    wrongWord.options.direction = TransferDirection::kRead;
    // Changing the radio's first byte makes the job stop with the incorrect-password text and
    // nothing else.
    wrongWord.radio.Memory()[0] = '9';
    const JobResult refused = wrongWord.Run(NewDocumentImage());
    EXPECT_EQ(refused.outcome, JobOutcome::kFailed);
    EXPECT_EQ(CanonicalText(refused.message), kTextPasswordIncorrect);
}

}  // namespace
}  // namespace mr::test
