/*
 * Tests the conversion between a radio memory image and the texts of the editing form: the default
 * bytes of NewDocumentImage, ChannelRowTexts and HeaderFromImage reading a table row or the header
 * out of the image, and StoreChannelRow and StoreHeader writing them back. Each test starts from a
 * new document and pokes or reads raw bytes at ChannelOffset or at the header constants, so every
 * expectation is an exact byte value. The store tests also pin which bits of a shared byte the
 * form must leave alone.
 */
#include <gtest/gtest.h>

#include "model/Codecs.h"
#include "model/FormTexts.h"

namespace mr {
namespace {

TEST(NewDocument, HoldsExactlyTheDefaults)
{
    const RadioImage image = NewDocumentImage();
    // Every byte is 0xFF except byte 12 of each 16-byte step from 0x10 up to 0x110, the default
    // settings block and the two bytes at 0x3D2 and 0x3D3, so a stray default fails with its
    // offset.
    for (std::size_t i = 0; i < kImageSize; ++i) {
        std::uint8_t expected = 0xFF;
        if (i >= 0x10 && i < 0x110 && i % 16 == 12)
            expected = 0xFB;
        else if (i >= 0x3C0 && i <= 0x3CB)
            expected = kDefaultSettings[i - 0x3C0];
        else if (i == 0x3D2)
            expected = 0xEE;
        else if (i == 0x3D3)
            expected = 0x37;
        EXPECT_EQ(image[i], expected) << "offset " << i;
    }
    const HeaderFields h = HeaderFromImage(image);
    EXPECT_EQ(h.bandIndex, 0);
    EXPECT_EQ(h.modelIndex, 0);
    EXPECT_EQ(h.pttIdIndex, 1);
    EXPECT_EQ(h.commandWord, "");
    EXPECT_EQ(h.ani, "");
    // Column 0 always shows the channel number, even for an empty channel, and every other column
    // of a new document is empty text.
    for (int n = 1; n <= kChannelCount; ++n) {
        const ChannelRow row = ChannelRowTexts(image, n);
        EXPECT_EQ(row[0], std::to_string(n));
        for (int c = 1; c < kTableColumns; ++c)
            EXPECT_EQ(row[c], "") << n << "," << c;
    }
}

TEST(ChannelRowTexts, FlagsOnlyForChannelsInUse)
{
    RadioImage image = NewDocumentImage();
    std::uint8_t* rec = image.data() + ChannelOffset(3);
    // Tones but no frequency: tones show, flags do not.
    rec[8] = 0x70, rec[9] = 0x06, rec[10] = 0x23, rec[11] = 0xC0;
    // The tone columns show even though the channel has no frequency, but the flag columns stay
    // empty, whatever its flag byte holds, until a frequency makes the channel in use.
    ChannelRow row = ChannelRowTexts(image, 3);
    EXPECT_EQ(row[kColRxTone], "67.0");
    EXPECT_EQ(row[kColTxTone], "D023I");
    EXPECT_EQ(row[kColBusyLock], "");
    // Only a transmit frequency: in use. Receive byte 3 of 0x00 counts as absent.
    rec[0] = 0x00, rec[1] = 0x25, rec[2] = 0x51, rec[3] = 0x00;
    rec[4] = 0x00, rec[5] = 0x25, rec[6] = 0x51, rec[7] = 0x14;
    rec[12] = 0x0E;  // busy lock on, narrow, scan add, low power
    // With a transmit frequency the channel is in use, so the flag columns now show what 0x0E
    // holds.
    row = ChannelRowTexts(image, 3);
    EXPECT_EQ(row[kColRxFreq], "");
    EXPECT_EQ(row[kColTxFreq], "145.12500");
    EXPECT_EQ(row[kColBusyLock], "是");
    EXPECT_EQ(row[kColPower], "低");
    EXPECT_EQ(row[kColWidth], "窄");
    EXPECT_EQ(row[kColScanAdd], "是");
}

TEST(HeaderFromImage, LoadRules)
{
    RadioImage image = NewDocumentImage();
    const struct {
        std::uint8_t code;
        int index;
    } bands[] = {{0xF3, 5}, {0xF4, 0}, {0xED, 0}, {0xFF, 0}, {0xEF, 1}};
    for (const auto& b : bands) {
        // The band byte is kBandCodeBase plus the index, and the StoreHeader test below turns
        // index 4 into 0xF2, so 0xF3 loads as 5. 0xED and 0xF4 lie just outside the six bands and
        // 0xFF is erased, and each falls back to index 0.
        image[kBandCode] = b.code;
        EXPECT_EQ(HeaderFromImage(image).bandIndex, b.index) << int(b.code);
    }
    const struct {
        std::uint8_t code;
        int index;
    } models[] = {{0x37, 0}, {0x38, -1}, {0x36, -1}, {0x42, 0}, {0xFF, 0}, {0x41, -1}};
    for (const auto& m : models) {
        image[kModelCode] = m.code;
        EXPECT_EQ(HeaderFromImage(image).modelIndex, m.index) << int(m.code);
    }
    // The ANI keeps only hex digits, upper-cased, and skips 0xFF bytes rather than stopping at
    // them: '1', '2', 'a' and 'f' give "12AF", and 'G' is dropped.
    const std::uint8_t ani[8] = {'1', '2', 'a', 'G', 0xFF, 'f', 0xFF, 0xFF};
    std::copy(ani, ani + 8, image.begin() + kAniCode);
    // The command word keeps only decimal digits and skips both 0xFF and 'x', which leaves "123".
    const std::uint8_t word[6] = {'1', 0xFF, '2', 'x', '3', 0xFF};
    std::copy(word, word + 6, image.begin());
    // PTT ID sits in the low two bits of kSignalFlags: 0xF7 ends in binary 11, so it loads as
    // index 3.
    image[kSignalFlags] = 0xF7;
    const HeaderFields h = HeaderFromImage(image);
    EXPECT_EQ(h.ani, "12AF");
    EXPECT_EQ(h.commandWord, "123");
    EXPECT_EQ(h.pttIdIndex, 3);
}

TEST(StoreChannelRow, EncodesRowAndKeepsForeignBits)
{
    RadioImage image = NewDocumentImage();
    std::uint8_t* rec = image.data() + ChannelOffset(1);
    rec[12] = 0xE2;  // bits 1, 5, 6, 7 belong to the radio
    rec[13] = 0x11, rec[14] = 0x22, rec[15] = 0x33;
    const ChannelRow row = {"1", "145.01250", "145.01250", "OFF", "D023N", "否", "高", "宽", "是"};
    // Storing the same row five times must give the same bytes, so a store never accumulates
    // anything into the flag byte or into the bytes after it.
    for (int i = 0; i < 5; ++i)
        StoreChannelRow(image, 1, row);
    // Both frequencies go out as four BCD bytes, lowest digit pair first, so 145.01250 becomes 50
    // 12 50 14. Tone OFF writes FF FF and D023N writes 23 80.
    const std::uint8_t expected[12] = {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0xFF, 0xFF, 0x23, 0x80};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rec[i], expected[i]) << i;
    // The radio's bits 0xE2 survive, and the row's own columns add 0x01, 0x08 and 0x10.
    EXPECT_EQ(rec[12], 0xE2 | 0x01 | 0x08 | 0x10);
    // Bytes 13 to 15 lie past the frequencies, tones and flag byte that a row owns, so a store
    // must leave them untouched.
    EXPECT_EQ(rec[13], 0x11);
    EXPECT_EQ(rec[14], 0x22);
    EXPECT_EQ(rec[15], 0x33);
}

TEST(StoreChannelRow, EmptyRowOfNewDocument)
{
    RadioImage image = NewDocumentImage();
    ChannelRow empty;
    // A default-constructed row has only empty texts, so it stores no frequency and no tone, which
    // is 0xFF in all twelve bytes.
    StoreChannelRow(image, 7, empty);
    const std::uint8_t* rec = image.data() + ChannelOffset(7);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rec[i], 0xFF);
    // 0xE7 keeps the radio's bits of the default 0xFB, and the empty row's flags fill in the rest.
    EXPECT_EQ(rec[12], 0xE7);
}

TEST(StoreHeader, CommandWordAniAndCodes)
{
    RadioImage image = NewDocumentImage();
    // Starting from 0xFD shows that only the low two bits change: index 2 turns the byte into
    // 0xFE.
    image[kSignalFlags] = 0xFD;
    HeaderFields h;
    h.bandIndex = 4;
    h.modelIndex = -1;
    h.pttIdIndex = 2;
    h.commandWord = "1234";
    h.ani = "12ab";
    StoreHeader(image, h);
    EXPECT_EQ(image[kBandCode], 0xF2);
    EXPECT_EQ(image[kModelCode], 0x36);
    EXPECT_EQ(image[kSignalFlags], 0xFE);
    const std::uint8_t word[6] = {0x31, 0x32, 0x33, 0x34, 0xFF, 0xFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[kCommandWord + i], word[i]);
    // "12ab" is upper-cased to 31 32 41 42 and padded with 0xFF to eight bytes.
    const std::uint8_t ani[8] = {0x31, 0x32, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image[kAniCode + i], ani[i]);
    // An empty command word erases all six bytes to 0xFF. In the ANI a character that is not a hex
    // digit, such as 'Z', is stored as '0'.
    h.commandWord = "";
    h.ani = "Z9";
    StoreHeader(image, h);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[kCommandWord + i], 0xFF);
    EXPECT_EQ(image[kAniCode], '0');
    EXPECT_EQ(image[kAniCode + 1], '9');
}

}  // namespace
}  // namespace mr
