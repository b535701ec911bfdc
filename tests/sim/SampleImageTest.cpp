// The demo radio's configuration file, as committed.
#include <gtest/gtest.h>

#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/SinFile.h"
#include "sim/SampleImage.h"

namespace mr::sim {
namespace {

TEST(SampleImage, CommittedFileIsTheGeneratorsOutput)
{
    RadioImage file{};
    Message error;
    ASSERT_TRUE(LoadSinFile(MR415DK_SAMPLE_SIN, file, error)) << error;
    EXPECT_EQ(file, SampleImage()) << "regenerate it with mr415dk-make-sample";
}

TEST(SampleImage, ShowsAsTheDemoExpects)
{
    const RadioImage image = SampleImage();
    const HeaderFields header = HeaderFromImage(image);
    EXPECT_EQ(header.modelIndex, 0);
    EXPECT_EQ(kBandItems[header.bandIndex], std::string("400-470MHz"));
    EXPECT_EQ(kPttIdItems[header.pttIdIndex], std::string("两者"));
    EXPECT_EQ(header.ani, "12AB");
    EXPECT_EQ(header.commandWord, "");  // a read with an empty command-word field matches

    const ChannelRow expected[] = {
        {"1", "435.12500", "435.12500", "67.0", "67.0", "否", "高", "宽", "是"},
        {"2", "446.00625", "446.00625", "D023N", "D023N", "否", "低", "窄", "是"},
        {"3", "440.50000", "445.50000", "D754I", "D754I", "是", "高", "宽", "是"},
        {"4", "462.56250", "462.56250", "", "", "否", "高", "宽", "否"},
        {"5", "409.75000", "409.75000", "88.5", "100.0", "是", "高", "窄", "是"},
        {"6", "468.87500", "468.87500", "", "254.1", "是", "低", "窄", "否"},
    };
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelRow row = ChannelRowTexts(image, channel);
        if (channel <= 6) {
            EXPECT_EQ(row, expected[channel - 1]) << "channel " << channel;
        } else {
            EXPECT_EQ(row, ChannelRowTexts(NewDocumentImage(), channel)) << "channel " << channel;
        }
    }

    // Settings that differ from a new document's, and the tuning bytes set.
    EXPECT_EQ(image[kSquelchLevel], 3);
    EXPECT_EQ(image[kTxTimeout], 2);
    EXPECT_EQ(image[kOptionFlags] & kOptVoiceAnnounceMask, 0);
    EXPECT_NE(image[kLowPowerTune], kErased);
    EXPECT_NE(image[kHighPowerTune], kErased);
    for (std::size_t i = kOptionFlags; i <= kDtmfDigitDelay; ++i) {
        if (i == kSquelchLevel + 1) {
            continue;  // not a setting: the radio's own byte stays as a new document has it
        }
        EXPECT_NE(image[i], NewDocumentImage()[i]) << "offset " << i;
    }
}

}  // namespace
}  // namespace mr::sim
