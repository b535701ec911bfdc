// Channel plans: PMR446 as shipped, the user's own CSV files, fitting the document's band.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "model/ChannelPlans.h"
#include "model/SinFile.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

constexpr int kBand136 = 0;
constexpr int kBand400 = 4;

class ScratchFolder {
public:
    ScratchFolder() : m_path(fs::temp_directory_path() / ("plans-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(m_path);
    }
    ~ScratchFolder() { fs::remove_all(m_path); }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string PlanText(const std::vector<ChannelPlan>& plans, const std::string& name)
{
    const ChannelPlan* plan = FindChannelPlan(plans, name);
    if (!plan)
        return "no plan " + name;
    std::string text;
    Message error;
    return LoadChannelPlan(*plan, text, error) ? text : CanonicalText(error);
}

TEST(ChannelPlans, Pmr446IsShippedAndNeedsThe400Band)
{
    const std::vector<ChannelPlan> plans = ListChannelPlans("/nonexistent/plans");
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].name, "PMR446");
    EXPECT_TRUE(plans[0].shipped);
    const std::string text = PlanText(plans, "PMR446");
    EXPECT_EQ(ChannelPlanBand(text), kBand400);

    // Applied, every channel is taken; saved, the first and last are these bytes: 446.00625
    // and 446.19375 MHz both ways, no signalling, busy lock off, narrow, low power, scan on.
    const ChirpImport applied = ApplyChannelPlan(text, ChannelTableOf(NewDocumentImage()), kBand400);
    ASSERT_EQ(applied.fileError, "");
    EXPECT_EQ(applied.taken, kChannelCount);
    RadioImage image;
    Message error;
    ASSERT_TRUE(NewImageFromChannelPlan(text, image, error)) << error;
    EXPECT_EQ(image[kBandCode], kBandCodeBase + kBand400);
    const std::vector<std::uint8_t> first = {0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44,
                                             0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF};
    const std::vector<std::uint8_t> last = {0x75, 0x93, 0x61, 0x44, 0x75, 0x93, 0x61, 0x44,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF};
    const auto record = [&image](int channel) {
        const auto at = image.begin() + static_cast<long>(ChannelOffset(channel));
        return std::vector<std::uint8_t>(at, at + kChannelRecordSize);
    };
    EXPECT_EQ(record(1), first);
    EXPECT_EQ(record(16), last);
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelRow& row = applied.table[static_cast<std::size_t>(channel - 1)];
        EXPECT_EQ(ChannelTableOf(image)[static_cast<std::size_t>(channel - 1)][kColRxFreq], row[kColRxFreq]);
    }
    EXPECT_EQ(applied.table[7][kColRxFreq], "446.09375");
    // Everything outside the channels is a new document's, band aside.
    RadioImage fresh = NewDocumentImage();
    fresh[kBandCode] = image[kBandCode];
    EXPECT_TRUE(std::equal(image.begin() + static_cast<long>(ChannelOffset(kChannelCount + 1)), image.end(),
                           fresh.begin() + static_cast<long>(ChannelOffset(kChannelCount + 1))));
}

// A plan replaces channels whole: what it does not give (busy lock) takes the new channel's
// value, never the old channel's, and its notes name no line of a plan nobody sees.
TEST(ChannelPlans, APlanLeavesNothingOfTheOldChannels)
{
    const std::string text = PlanText(ListChannelPlans("/nonexistent/plans"), "PMR446");
    RadioImage planned;
    Message error;
    ASSERT_TRUE(NewImageFromChannelPlan(text, planned, error)) << error;
    const ChannelTable expected = ChannelTableOf(planned);

    ChannelTable table = ChannelTableOf(NewDocumentImage());
    for (const std::size_t slot : {0u, 2u, 5u, 9u}) {
        table[slot] = expected[slot];
        table[slot][kColBusyLock] = kYes;
        table[slot][kColPower] = kHigh;
    }
    table[6] = expected[6];  // already what the plan gives
    const ChirpImport applied = ApplyChannelPlan(text, table, kBand400);
    ASSERT_EQ(applied.fileError, "");
    for (std::size_t slot = 0; slot < kChannelCount; ++slot) {
        EXPECT_EQ(applied.table[slot], expected[slot]) << "channel " << slot + 1;
        EXPECT_EQ(applied.changed[slot], slot != 6) << "channel " << slot + 1;
    }
    ASSERT_FALSE(applied.assumed.empty());
    for (const std::vector<ChirpNote>* notes : {&applied.assumed, &applied.ignored})
        for (const ChirpNote& note : *notes) {
            const std::string shown = CanonicalText(ChannelPlanNote(note));
            // Names the column, and neither a line nor the CHIRP list the plan is read as.
            EXPECT_EQ(shown.find("line"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("CHIRP"), std::string::npos) << shown;
            EXPECT_EQ(shown.rfind(CanonicalText(note.column) + ": ", 0), 0u) << shown;
        }
}

TEST(ChannelPlans, APlanOutsideTheDocumentsBandIsRefusedSayingWhy)
{
    const std::string pmr = PlanText(ListChannelPlans("/nonexistent"), "PMR446");
    const ChannelTable table = ChannelTableOf(NewDocumentImage());
    const ChirpImport refused = ApplyChannelPlan(pmr, table, kBand136);
    EXPECT_EQ(refused.fileError, "the plan needs the band 400-470MHz, the document's band is 136-174MHz");
    EXPECT_EQ(refused.table, table);
    EXPECT_EQ(refused.taken, 0);

    // A plan that fits no band at all: a row no band takes, or channels of two bands.
    const std::string badTone = "Location,Frequency,Tone,rToneFreq\r\n1,146.520000,Tone,101.0\r\n";
    const std::string twoBands = "Location,Frequency\r\n1,146.520000\r\n2,446.006250\r\n";
    EXPECT_EQ(ChannelPlanBand(badTone), -1);
    EXPECT_EQ(ChannelPlanBand(twoBands), -1);
    // Told by the band the plan comes closest to.
    EXPECT_EQ(ApplyChannelPlan(badTone, table, kBand400).fileError,
              "the plan fits no band of the radio: line 2, rToneFreq: 101.0 Hz is not in the radio's tone list");
    RadioImage image = NewDocumentImage();
    Message error;
    EXPECT_FALSE(NewImageFromChannelPlan(twoBands, image, error));
    EXPECT_EQ(image, NewDocumentImage());
    EXPECT_EQ(error,
              "the plan fits no band of the radio: line 3, Frequency: 446.006250 MHz is outside the band 136-174MHz");
}

TEST(ChannelPlans, UserPlansAreTheCsvFilesOfTheFolder)
{
    ScratchFolder folder;
    RadioImage image = NewDocumentImage();
    ChannelRow row = ChannelTableOf(image)[2];
    row[kColRxFreq] = row[kColTxFreq] = "145.50000";
    row[kColRxTone] = row[kColTxTone] = "OFF";
    row[kColBusyLock] = kNo;
    row[kColPower] = kHigh;
    row[kColWidth] = kWide;
    row[kColScanAdd] = kYes;
    StoreChannelRow(image, 3, row);
    Message error;
    ASSERT_TRUE(SaveChannelPlan(folder.Path(), "mine", ChannelTableOf(image), error)) << error;
    WriteText(folder.Path() / "PMR446.csv", "Location,Frequency\r\n1,145.000000\r\n");
    WriteText(folder.Path() / "notes.txt", "not a plan");
    WriteText(folder.Path() / "a.csv", "Location,Frequency\r\n1,146.000000\r\n");

    const std::vector<ChannelPlan> plans = ListChannelPlans(folder.Path());
    std::vector<std::string> names;
    for (const ChannelPlan& plan : plans)
        names.push_back(plan.name + (plan.shipped ? " (shipped)" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"PMR446 (shipped)", "PMR446", "a", "mine"}));
    EXPECT_TRUE(FindChannelPlan(plans, "PMR446")->shipped);
    EXPECT_EQ(FindChannelPlan(plans, "mine")->path, folder.Path() / "mine.csv");
    EXPECT_EQ(FindChannelPlan(plans, "min"), nullptr);

    // Saved and applied back: the same channel, the others empty.
    const std::string mine = PlanText(plans, "mine");
    EXPECT_EQ(ChannelPlanBand(mine), kBand136);
    const ChirpImport applied = ApplyChannelPlan(mine, ChannelTableOf(NewDocumentImage()), kBand136);
    ASSERT_EQ(applied.fileError, "");
    EXPECT_EQ(applied.table[2], ChannelTableOf(image)[2]);  // as the image with the channel shows it
    EXPECT_TRUE(applied.table[0][kColRxFreq].empty());

    for (const std::string bad : {"", ".hidden", "a/b", "a\\b", "tab\there", "PMR446"}) {
        EXPECT_FALSE(SaveChannelPlan(folder.Path(), bad, ChannelTableOf(image), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(ListChannelPlans(folder.Path()).size(), plans.size());
}

}  // namespace
}  // namespace mr
