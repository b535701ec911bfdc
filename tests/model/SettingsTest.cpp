// The settings dialogs' mappings, their item texts and the settings by key, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/DtmfSettings.h"
#include "model/ImageDiff.h"
#include "model/ImageJson.h"
#include "model/OptionalFunctions.h"
#include "model/SettingKeys.h"
#include "model/SideKeys.h"

namespace mr {
namespace {

// Offsets the settings dialogs may write; every other byte must survive their OK.
bool OwnedBySettingsDialogs(std::size_t offset)
{
    // Apart from the option and squelch bytes, the dialog bytes form one run from kTxTimeout to
    // kDtmfDigitDelay. Tests that change signal flags, side keys or DTMF bytes and then call
    // ExpectOnlySettingsChanged pass only while those offsets lie in this set.
    return offset == kOptionFlags || offset == kSquelchLevel || (offset >= kTxTimeout && offset <= kDtmfDigitDelay);
}

void ExpectOnlySettingsChanged(const RadioImage& before, const RadioImage& after)
{
    // Owned bytes are skipped here and checked by each test itself; every other byte must match,
    // and the message names the offset.
    for (std::size_t i = 0; i < kImageSize; ++i) {
        if (!OwnedBySettingsDialogs(i)) {
            EXPECT_EQ(after[i], before[i]) << "offset " << i;
        }
    }
}

// An image whose every byte differs from its neighbours, so a stray write shows.
RadioImage PatternImage()
{
    RadioImage image;
    for (std::size_t i = 0; i < kImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return image;
}

TEST(SettingsTexts, ListsAsTheDialogsShowThem)
{
    // Index 0 is 关 and index 10 is 300s, the same positions the time-out byte takes in the
    // OpenThenOk cases.
    EXPECT_EQ(TimeoutItems().size(), 11u);
    EXPECT_EQ(TimeoutItems().front(), "关");
    EXPECT_EQ(TimeoutItems().back(), "300s");
    EXPECT_EQ(VoxItems(), (ItemList{"无", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(SquelchItems(), (ItemList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Power and squelch show the same ten digits, though the power cases below store three per
    // level.
    EXPECT_EQ(PowerItems(), SquelchItems());
    // Sorted list: "关" comes first although the radio's list names "开" first.
    EXPECT_EQ(AlarmItems(), (ItemList{"关", "开"}));
    EXPECT_EQ(VoiceItems(), (ItemList{"无", "英文", "中文"}));
    // For battery save and scrambler item 0 means on, while for alarm item 0 means off.
    EXPECT_EQ(BatterySaveItems(), (ItemList{"开", "关"}));
    EXPECT_EQ(ScramblerItems(), (ItemList{"开", "关"}));
    EXPECT_EQ(BandwidthItems(), (ItemList{"NARROW", "WIDE"}));
    EXPECT_EQ(SideKeyItems(), (ItemList{"无", "监听", "扫描  开/关", "扫描暂时取消", "高/低 功率", "脱网", "频率反转",
                                        "声控 开/关", "扰频器 开/关"}));
    // Item i stands for (i + 1) * 50 ms, so the 90 items run from 50 to 4500 ms.
    ASSERT_EQ(DtmfFirstDelayItems().size(), 90u);
    EXPECT_EQ(DtmfFirstDelayItems().front(), "50ms");
    EXPECT_EQ(DtmfFirstDelayItems()[1], "100ms");
    EXPECT_EQ(DtmfFirstDelayItems().back(), "4500ms");
    // Item i stands for (i + 1) * 25 ms, so 256 items reach 6400 ms and cover the whole byte
    // range.
    ASSERT_EQ(DtmfStepItems().size(), 256u);
    EXPECT_EQ(DtmfStepItems().front(), "25ms");
    EXPECT_EQ(DtmfStepItems()[1], "50ms");
    EXPECT_EQ(DtmfStepItems().back(), "6400ms");

    // Both kNoSelection and an index past the end of the ten VOX items give an empty text.
    EXPECT_EQ(ItemText(VoxItems(), kNoSelection), "");
    EXPECT_EQ(ItemText(VoxItems(), 10), "");
    // FindItem needs an exact match: the scan item has two blanks before 开/关, and one blank finds
    // nothing.
    EXPECT_EQ(FindItem(SideKeyItems(), "扫描  开/关"), kKeyScan);
    EXPECT_EQ(FindItem(SideKeyItems(), "扫描 开/关"), kNoSelection);
}

TEST(OptionalFunctions, NewDocumentOpensAsTheRadioShipsAndOkWritesItBack)
{
    const RadioImage image = NewDocumentImage();
    const OptionalFunctionsState state = OptionalFunctionsFromImage(image);
    EXPECT_EQ(ItemText(AlarmItems(), state.alarm), "开");
    EXPECT_EQ(ItemText(BatterySaveItems(), state.batterySave), "开");
    EXPECT_EQ(ItemText(SquelchItems(), state.squelch), "5");
    EXPECT_EQ(ItemText(TimeoutItems(), state.timeout), "关");
    EXPECT_EQ(ItemText(VoiceItems(), state.voice), "英文");
    EXPECT_EQ(ItemText(VoxItems(), state.vox), "无");
    EXPECT_FALSE(state.endTone);
    EXPECT_EQ(ItemText(PowerItems(), state.power), "8");
    EXPECT_EQ(ItemText(ScramblerItems(), state.scrambler), "关");
    RadioImage after = image;
    StoreOptionalFunctions(after, state);
    // A dialog opened and confirmed unchanged must reproduce the new-document image byte for byte.
    EXPECT_EQ(after, image);
}

// One byte of a pattern image, the list position the dialog shows for it and the byte OK writes
// back.
struct ByteCase {
    const char* name;
    std::size_t offset;
    std::uint8_t stored;
    int shown;             // position the list selects
    std::uint8_t afterOk;  // byte after OK without changes
};

class OptionalFunctionsBytes : public testing::TestWithParam<ByteCase> {};

TEST_P(OptionalFunctionsBytes, OpenThenOk)
{
    const ByteCase& c = GetParam();
    RadioImage image = PatternImage();
    image[c.offset] = c.stored;
    const RadioImage before = image;
    const OptionalFunctionsState state = OptionalFunctionsFromImage(image);
    // Any offset other than the first three reads the VOX field, so the cases use only these four
    // offsets.
    const int shown = c.offset == kTxTimeout      ? state.timeout
                      : c.offset == kSquelchLevel ? state.squelch
                      : c.offset == kTxPowerLevel ? state.power
                                                  : state.vox;
    EXPECT_EQ(shown, c.shown);
    StoreOptionalFunctions(image, state);
    EXPECT_EQ(image[c.offset], c.afterOk);
    // Every other byte of the pattern image must pass through StoreOptionalFunctions unchanged.
    ExpectOnlySettingsChanged(before, image);
}

// Power stores three per level: 25 shows 8 and is written back as 24, while 0xFF shows 9 and
// becomes 27. Time-out 11 and 0xFF show 关 and are rewritten as 0, as are squelch 11 and 0xFF,
// which show 0. Squelch 10, VOX 10 and VOX 0xFF select nothing, so OK keeps them as stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionalFunctionsBytes,
    testing::Values(ByteCase{"PowerRoundsDownToALevel", kTxPowerLevel, 25, 8, 24},
                    ByteCase{"PowerErasedBecomesLevel9", kTxPowerLevel, 0xFF, 9, 27},
                    ByteCase{"PowerLevel9", kTxPowerLevel, 27, 9, 27}, ByteCase{"PowerZero", kTxPowerLevel, 0, 0, 0},
                    ByteCase{"Timeout300s", kTxTimeout, 10, 10, 10},
                    ByteCase{"Timeout11ShowsOff", kTxTimeout, 11, 0, 0},
                    ByteCase{"TimeoutErasedShowsOff", kTxTimeout, 0xFF, 0, 0},
                    ByteCase{"Squelch9", kSquelchLevel, 9, 9, 9},
                    ByteCase{"Squelch10SelectsNothingAndIsKept", kSquelchLevel, 10, kNoSelection, 10},
                    ByteCase{"Squelch11Shows0", kSquelchLevel, 11, 0, 0},
                    ByteCase{"SquelchErasedShows0", kSquelchLevel, 0xFF, 0, 0}, ByteCase{"Vox9", kVoxGain, 9, 9, 9},
                    ByteCase{"Vox10SelectsNothingAndIsKept", kVoxGain, 10, kNoSelection, 10},
                    ByteCase{"VoxErasedIsKept", kVoxGain, 0xFF, kNoSelection, 0xFF}),
    [](const testing::TestParamInfo<ByteCase>& info) { return std::string(info.param.name); });

TEST(OptionalFunctions, BitsOfOtherOwnersSurviveOk)
{
    // 0xC4 sets only bits 2, 6 and 7, and 0x3B is its complement, so both states of each foreign
    // option bit are tried; the signal bytes pair 0xF7 with 0x08 the same way.
    for (const std::uint8_t options : {0x00, 0xFF, 0xC4, 0x3B}) {
        for (const std::uint8_t signal : {0x00, 0xFF, 0xF7, 0x08}) {
            RadioImage image = PatternImage();
            image[kOptionFlags] = options;
            image[kSignalFlags] = signal;
            const RadioImage before = image;
            OptionalFunctionsState state = OptionalFunctionsFromImage(image);
            // These lists have two items, so 1 - x flips between them.
            state.alarm = 1 - state.alarm;
            state.batterySave = 1 - state.batterySave;
            state.voice = 2;
            state.endTone = !state.endTone;
            StoreOptionalFunctions(image, state);
            // Bits 2, 6 and 7 of the option byte; everything but the end tone in the signal byte.
            EXPECT_EQ(image[kOptionFlags] & 0xC4, options & 0xC4) << int(options);
            // ~ on the int promoted from a byte sets the high bits, so & 0xFF keeps both sides
            // within one byte.
            EXPECT_EQ(image[kSignalFlags] & ~kSigEndTone & 0xFF, signal & ~kSigEndTone & 0xFF) << int(signal);
            // The end tone was flipped, so its bit must now be the opposite of the stored one.
            EXPECT_EQ(image[kSignalFlags] & kSigEndTone, ~signal & kSigEndTone);
            EXPECT_EQ(image[kOptionFlags] & (kOptAlarmTone | kOptBatterySave),
                      ~options & (kOptAlarmTone | kOptBatterySave));
            // Voice item 2 writes the Chinese pair whatever pair the byte held before.
            EXPECT_EQ(image[kOptionFlags] & kOptVoiceAnnounceMask, kOptVoiceChinese);
            ExpectOnlySettingsChanged(before, image);
        }
    }
}

TEST(OptionalFunctions, VoiceBitPairs)
{
    struct Case {
        std::uint8_t bits;
        int shown;
    };
    for (const Case c :
         {Case{0x00, 0}, Case{kOptVoiceEnglish, 1}, Case{kOptVoiceChinese, 2}, Case{0x10, kNoSelection}}) {
        RadioImage image = NewDocumentImage();
        SetBits(image[kOptionFlags], kOptVoiceAnnounceMask, c.bits);
        OptionalFunctionsState state = OptionalFunctionsFromImage(image);
        EXPECT_EQ(state.voice, c.shown) << int(c.bits);
        StoreOptionalFunctions(image, state);
        EXPECT_EQ(image[kOptionFlags] & kOptVoiceAnnounceMask, c.bits) << "OK without a change keeps the pair";
        state.voice = 0;
        StoreOptionalFunctions(image, state);
        EXPECT_EQ(image[kOptionFlags] & kOptVoiceAnnounceMask, 0) << "picking an item replaces the pair";
    }
}

TEST(OptionalFunctions, SwitchesAndNoSelection)
{
    RadioImage image = NewDocumentImage();
    OptionalFunctionsState state = OptionalFunctionsFromImage(image);
    state.alarm = 0;        // "关"
    state.batterySave = 1;  // "关"
    state.scrambler = 0;    // "开": the bit means off
    state.endTone = true;
    StoreOptionalFunctions(image, state);
    // The expected byte is 0x2F with the alarm, battery-save and scrambler-off bits cleared,
    // matching the three switches changed above.
    EXPECT_EQ(image[kOptionFlags], 0x2F & ~(kOptAlarmTone | kOptBatterySave | kOptScramblerOff));
    // Setting the end tone adds its bit to 0x05 and leaves the other signal bits as they were.
    EXPECT_EQ(image[kSignalFlags], 0x05 | kSigEndTone);
    // Reading the stored image gives back the same state, so these values survive a round trip.
    EXPECT_EQ(OptionalFunctionsFromImage(image), state);

    // Battery save with no selection switches it on; squelch and VOX with none keep their bytes.
    image[kSquelchLevel] = 7;
    image[kVoxGain] = 3;
    state.batterySave = kNoSelection;
    state.squelch = kNoSelection;
    state.vox = kNoSelection;
    StoreOptionalFunctions(image, state);
    EXPECT_TRUE(image[kOptionFlags] & kOptBatterySave);
    EXPECT_EQ(image[kSquelchLevel], 7);
    EXPECT_EQ(image[kVoxGain], 3);
}

TEST(SideKeys, NewDocumentAndChoices)
{
    RadioImage image = NewDocumentImage();
    const RadioImage before = image;
    const SideKeyState state = SideKeysFromImage(image);
    EXPECT_EQ(ItemText(SideKeyItems(), state.key2Short), "监听");
    EXPECT_EQ(ItemText(SideKeyItems(), state.key2Long), "扫描  开/关");
    EXPECT_EQ(ItemText(SideKeyItems(), state.key3Short), "声控 开/关");
    EXPECT_EQ(ItemText(SideKeyItems(), state.key3Long), "扰频器 开/关");
    StoreSideKeys(image, state);
    EXPECT_EQ(image, before);

    // The fields run key 2 short, key 2 long, key 3 short, key 3 long. The short press lands in
    // the high nibble, so scrambler (8) with none (0) gives 0x80, and 8 with 8 gives 0x88.
    StoreSideKeys(image, {kKeyScrambler, kKeyNone, kKeyScrambler, kKeyScrambler});
    EXPECT_EQ(image[kSideKey2], 0x80);
    EXPECT_EQ(image[kSideKey3], 0x88);
    ExpectOnlySettingsChanged(before, image);
}

TEST(SideKeys, CodesWithoutAnItemSelectNothingAndAreKept)
{
    RadioImage image = NewDocumentImage();
    image[kSideKey2] = 0x9F;
    image[kSideKey3] = 0x3A;
    SideKeyState state = SideKeysFromImage(image);
    // 0x9F has nibbles 9 and F, both past the nine items. 0x3A gives short 3 and long A, and only
    // 3 names an item.
    EXPECT_EQ(state, (SideKeyState{kNoSelection, kNoSelection, 3, kNoSelection}));
    StoreSideKeys(image, state);
    EXPECT_EQ(image[kSideKey2], 0x9F);
    EXPECT_EQ(image[kSideKey3], 0x3A);
    // Picking the other press of the same key keeps the code without an item.
    state.key2Long = kKeyMonitor;
    state.key3Short = kNoSelection;
    StoreSideKeys(image, state);
    // Monitor is item 1, so the low nibble becomes 1 and the unmatched high nibble 9 stays, giving
    // 0x91. Key 3, with both presses unselected, stays 0x3A.
    EXPECT_EQ(image[kSideKey2], 0x91);
    EXPECT_EQ(image[kSideKey3], 0x3A);
}

TEST(Dtmf, NewDocumentAndLimits)
{
    RadioImage image = NewDocumentImage();
    const RadioImage before = image;
    DtmfState state = DtmfFromImage(image);
    EXPECT_TRUE(state.sideTone);
    EXPECT_EQ(ItemText(DtmfFirstDelayItems(), state.firstDelay), "50ms");
    EXPECT_EQ(ItemText(DtmfStepItems(), state.interval), "25ms");
    EXPECT_EQ(ItemText(DtmfStepItems(), state.digitDelay), "25ms");
    StoreDtmf(image, state);
    EXPECT_EQ(image, before);

    state.firstDelay = FindItem(DtmfFirstDelayItems(), "4500ms");
    state.interval = FindItem(DtmfStepItems(), "6400ms");
    state.digitDelay = FindItem(DtmfStepItems(), "100ms");
    state.sideTone = false;
    StoreDtmf(image, state);
    // First-delay bytes are index + 1, so 4500 ms, index 89, is byte 90. Interval and digit-delay
    // bytes equal the index: 6400 ms is 255 and 100 ms is 3.
    EXPECT_EQ(image[kDtmfFirstDelay], 90);
    EXPECT_EQ(image[kDtmfInterval], 255);
    EXPECT_EQ(image[kDtmfDigitDelay], 3);
    // The new document's signal byte 0x05 loses the side-tone bit and becomes 0x01.
    EXPECT_EQ(image[kSignalFlags], 0x01) << "only the side-tone bit is cleared";
    ExpectOnlySettingsChanged(before, image);
}

TEST(Dtmf, FirstDigitByteWithoutAnItemStoresZero)
{
    // Items cover first-delay bytes 1 to 90, so 0, 91 and 0xFF select nothing and OK writes 0.
    for (const std::uint8_t stored : {0, 91, 0xFF}) {
        RadioImage image = PatternImage();
        image[kDtmfFirstDelay] = stored;
        image[kSignalFlags] = 0xFB;  // every bit but the side tone
        const RadioImage before = image;
        const DtmfState state = DtmfFromImage(image);
        EXPECT_EQ(state.firstDelay, kNoSelection) << int(stored);
        EXPECT_FALSE(state.sideTone);
        StoreDtmf(image, state);
        EXPECT_EQ(image[kDtmfFirstDelay], 0) << int(stored);
        // StoreDtmf keeps the cleared side tone cleared and leaves every other signal bit as it
        // was.
        EXPECT_EQ(image[kSignalFlags], 0xFB);
        ExpectOnlySettingsChanged(before, image);
    }
}

TEST(SettingKeys, TextsOfANewDocumentInKeyOrder)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"timeout", "关"},
        {"vox", "无"},
        {"squelch", "5"},
        {"alarm", "开"},
        {"voice", "英文"},
        {"battery-save", "开"},
        {"end-tone", "off"},
        {"power", "8"},
        {"scrambler", "关"},
        {"side-key-2-short", "监听"},
        {"side-key-2-long", "扫描  开/关"},
        {"side-key-3-short", "声控 开/关"},
        {"side-key-3-long", "扰频器 开/关"},
        {"dtmf-side-tone", "on"},
        {"dtmf-first-delay", "50ms"},
        {"dtmf-interval", "25ms"},
        {"dtmf-delay", "25ms"},
    };
    // The pairs follow SettingKeyNames order; check boxes read on or off, and lists read their
    // item text.
    EXPECT_EQ(SettingTexts(NewDocumentImage()), expected);
    ASSERT_EQ(SettingKeyNames().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(SettingKeyNames()[i], expected[i].first);

    RadioImage image = NewDocumentImage();
    image[kVoxGain] = 12;
    // VOX 12 is past the ten items, so its text is empty.
    EXPECT_EQ(SettingTexts(image)[1].second, "") << "no selection shows nothing";
}

TEST(SettingKeys, EachKeyChangesOnlyTheBitsOfItsPlace)
{
    const RadioImage start = NewDocumentImage();
    const std::vector<SettingPlace>& places = SettingPlaces();
    ASSERT_EQ(places.size(), SettingKeyNames().size());
    const auto texts = SettingTexts(start);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const SettingPlace& place = places[i];
        EXPECT_EQ(place.key, SettingKeyNames()[i]);
        // Another value than the one shown: the next item, or the other check-box state.
        std::string value = texts[i].second == kOn ? kOff : kOn;
        if (texts[i].second != kOn && texts[i].second != kOff) {
            std::string error;
            RadioImage probe = start;
            // "#n" selects the item at position n. If the image already holds item 1, so that
            // applying it changes nothing, #0 is used instead.
            value = "#1";
            if (ApplySettings(probe, {{place.key, value}}, error) && probe == start)
                value = "#0";
        }
        RadioImage image = start;
        std::string error;
        ASSERT_TRUE(ApplySettings(image, {{place.key, value}}, error)) << error;
        for (std::size_t offset = 0; offset < kImageSize; ++offset) {
            // At the place's offset only the bits outside its mask must stay; at every other
            // offset all eight bits must.
            const std::uint8_t outside = offset == place.offset ? static_cast<std::uint8_t>(~place.mask) : 0xFF;
            EXPECT_EQ(image[offset] & outside, start[offset] & outside) << place.key << " at " << offset;
        }
        // The key's own bits must change, so a key that writes nothing fails here.
        EXPECT_NE(image[place.offset] & place.mask, start[place.offset] & place.mask) << place.key;
        EXPECT_NE(SettingTexts(image)[i].second, texts[i].second) << place.key;
        // The comparison of images (diff, the check after writing) names the key by itself.
        const std::vector<ImageDifference> differences = CompareImages(start, image);
        // Exactly one difference is expected, under the settings place, named by the key and
        // showing the before and after texts.
        ASSERT_EQ(differences.size(), 1u) << place.key;
        EXPECT_EQ(CanonicalText(differences[0].place), kPlaceSettings);
        EXPECT_EQ(CanonicalText(differences[0].field), place.key);
        EXPECT_EQ(CanonicalText(differences[0].a), texts[i].second);
        EXPECT_EQ(CanonicalText(differences[0].b), SettingTexts(image)[i].second);
    }
}

// Only the keys named change, whatever else their dialogs would store: values no item stands
// for (a squelch of 0xFF, a time-out of 0x54, a power byte between two levels) stay, and read
// as nothing rather than as the item a dialog would show.
TEST(SettingKeys, ApplyChangesOnlyTheKeysGiven)
{
    RadioImage image = NewDocumentImage();
    image[kSquelchLevel] = 0xFF;
    image[kTxTimeout] = 0x54;
    image[kTxPowerLevel] = 25;   // the dialog's OK would make this 24
    image[kDtmfFirstDelay] = 0;  // no item; the DTMF dialog's OK would keep 0
    image[kSideKey3] = 0xF8;
    const RadioImage before = image;
    const auto texts = SettingTexts(image);
    for (const char* unshown : {"timeout", "squelch", "power", "dtmf-first-delay"}) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& kv) { return kv.first == unshown; });
        ASSERT_NE(it, texts.end());
        EXPECT_EQ(it->second, "") << unshown;
    }
    const std::string json = SettingsJson(image);
    // In JSON such values appear as null, not as an empty string.
    EXPECT_NE(json.find("\"timeout\":null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"squelch\":null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"power\":null"), std::string::npos) << json;

    std::string error;
    ASSERT_TRUE(ApplySettings(image, {{"vox", "#1"}, {"end-tone", "on"}}, error)) << error;
    EXPECT_EQ(image[kVoxGain], 1);
    EXPECT_TRUE(image[kSignalFlags] & kSigEndTone);
    ASSERT_TRUE(ApplySettings(image, {{"side-key-3-long", "#0"}, {"side-key-2-short", "脱网"}}, error)) << error;
    // The new document's key 2 byte holds monitor (1) and scan (2), 0x12. 脱网, item 5, replaces its
    // high nibble to give 0x52. On key 3, "#0" clears the low nibble, so 0xF8 becomes 0xF0 and
    // keeps the unmatched F.
    EXPECT_EQ(image[kSideKey2], 0x52);
    EXPECT_EQ(image[kSideKey3], 0xF0);
    ASSERT_TRUE(ApplySettings(image, {{"dtmf-interval", "6400ms"}, {"dtmf-side-tone", "off"}}, error)) << error;
    EXPECT_EQ(image[kDtmfInterval], 255);
    EXPECT_FALSE(image[kSignalFlags] & kSigDtmfSideTone);
    for (const std::size_t untouched : {kSquelchLevel, kTxTimeout, kTxPowerLevel, kDtmfFirstDelay})
        EXPECT_EQ(image[untouched], before[untouched]) << untouched;

    ASSERT_TRUE(ApplySettings(image, {{"squelch", "#3"}, {"timeout", "#10"}}, error)) << error;
    EXPECT_EQ(image[kSquelchLevel], 3);
    EXPECT_EQ(image[kTxTimeout], 10);
    // Naming squelch and time-out writes them, while the power byte between levels still holds 25.
    EXPECT_EQ(image[kTxPowerLevel], 25);
}

TEST(SettingKeys, RefusalsLeaveTheImageAlone)
{
    struct Case {
        std::vector<SettingAssignment> assignments;
        const char* named;  // what the message must name
    };
    // The refusals cover several inputs: an unknown key beside a valid time-out, and a plain "10"
    // that is no squelch item text. Positions "#10" and "#-1" fall outside 0 to 9, and a bare "#"
    // or an empty value names the key. The side-key text has one blank, check boxes get neither on
    // nor off, one key comes twice, and one position is oversized.
    const Case cases[] = {
        {{{"timeout", "60s"}, {"colour", "red"}}, "colour"},
        {{{"squelch", "10"}}, "10"},
        {{{"squelch", "#10"}}, "#10"},
        {{{"squelch", "#-1"}}, "#-1"},
        {{{"squelch", "#"}}, "squelch"},
        {{{"squelch", ""}}, "squelch"},
        {{{"side-key-2-short", "扫描 开/关"}}, "扫描 开/关"},
        {{{"end-tone", "yes"}}, "end-tone"},
        {{{"end-tone", "#1"}}, "end-tone"},
        {{{"vox", "1"}, {"vox", "2"}}, "vox"},
        {{{"dtmf-first-delay", "#99999999999"}}, "dtmf-first-delay"},
    };
    for (const Case& c : cases) {
        RadioImage image = PatternImage();
        const RadioImage before = image;
        std::string error;
        EXPECT_FALSE(ApplySettings(image, c.assignments, error)) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // Each refusal leaves the pattern image exactly as it was, so an earlier valid assignment
        // in the same call is not applied either.
        EXPECT_EQ(image, before) << c.named;
    }
}

}  // namespace
}  // namespace mr
