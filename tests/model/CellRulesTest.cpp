/*
 * Tests for the channel table's cell rules: what committing a frequency, tone or flag does to a
 * row, which band and step checks fire, and how an editor opens for a key. Rows are built with Row
 * and start from the shared kEmpty or kChannel, so every case checks the whole row after the call.
 * The returned messages are checked too, in order. The keys are passed as plain ints, so the same
 * codes (0, 13, 8, 0x7F) stand for click, Enter, backspace and delete across these tests.
 */
#include <gtest/gtest.h>

#include "model/CellRules.h"

namespace mr {
namespace {

using M = CellMessage;

// Fills cells by position from index 0. Cells after the last listed one keep ChannelRow's default
// value, so a short list such as Row({"1"}) leaves the rest as default.
ChannelRow Row(std::initializer_list<const char*> cells)
{
    ChannelRow row;
    int i = 0;
    for (const char* c : cells)
        row[i++] = c;
    return row;
}

// kEmpty has only its channel number. kChannel has both frequencies, a receive and transmit tone,
// and flags that differ from the new-channel defaults, so a case can tell a kept cell from a reset
// one.
const ChannelRow kEmpty = Row({"1", "", "", "", "", "", "", "", ""});
const ChannelRow kChannel = Row({"1", "145.01250", "146.02500", "67.0", "D023N", "是", "低", "窄", "否"});

// One row of the frequency table. It holds the starting row, the column edited (1 receive, 2
// transmit), the typed text and the band index. It also holds the commit path, the whole expected
// row, the messages in the order expected and whether the editor must stay open.
struct FreqCase {
    const char* name;
    ChannelRow before;
    int col;
    const char* typed;
    int band;
    CommitPath path;
    ChannelRow after;
    std::vector<M> messages;
    bool keepOpen;
};

TEST(CommitFrequency, Table)
{
    // kLeave is committing by leaving the cell; kEnter is committing with Enter. Some cases differ
    // only by this.
    const auto L = CommitPath::kLeave;
    const auto E = CommitPath::kEnter;
    // Worked values: 145.006259 is cut to 145.00625, which is on the step, so it is stored.
    // 145.1234567 is cut to 145.12345, which is off the step. Band 4 is 400 to 470 MHz (see the
    // edges below), so 145 fails there. When both the band and the step fail, the band message
    // comes first. A new channel gets OFF tones and the default flags.
    const FreqCase cases[] = {
        {"new channel from receive",
         kEmpty,
         1,
         "145.0125",
         0,
         L,
         Row({"1", "145.01250", "145.01250", "OFF", "OFF", "否", "高", "宽", "是"}),
         {},
         false},
        {"new channel from transmit",
         kEmpty,
         2,
         "145.0125",
         0,
         L,
         Row({"1", "", "145.01250", "OFF", "OFF", "否", "高", "宽", "是"}),
         {},
         false},
        {"existing channel keeps its tones and flags",
         kChannel,
         1,
         "150",
         0,
         L,
         Row({"1", "150.00000", "146.02500", "67.0", "D023N", "是", "低", "窄", "否"}),
         {},
         false},
        {"2.5 kHz multiple is off the step", kEmpty, 1, "145.0025", 0, L, kEmpty, {M::kStepLeave}, false},
        {"step message differs on Enter", kEmpty, 1, "145.0025", 0, E, kEmpty, {M::kStepEnter}, false},
        {"6.25 kHz multiple passes",
         kEmpty,
         1,
         "145.00625",
         0,
         L,
         Row({"1", "145.00625", "145.00625", "OFF", "OFF", "否", "高", "宽", "是"}),
         {},
         false},
        {"the checked value reaches the cell",
         kEmpty,
         1,
         "145.006259",
         0,
         L,
         Row({"1", "145.00625", "145.00625", "OFF", "OFF", "否", "高", "宽", "是"}),
         {},
         false},
        {"truncated off the step", kEmpty, 1, "145.1234567", 0, L, kEmpty, {M::kStepLeave}, false},
        {"outside the band on leaving", kEmpty, 1, "145", 4, L, kEmpty, {M::kOutOfRange}, false},
        {"outside the band and off the step",
         kEmpty,
         1,
         "145.0025",
         4,
         L,
         kEmpty,
         {M::kOutOfRange, M::kStepLeave},
         false},
        {"outside the band on Enter keeps the editor", kChannel, 1, "145", 4, E, kChannel, {M::kOutOfRange}, true},
        {"below 60 MHz", kEmpty, 1, "59.99999", 0, L, kEmpty, {M::kGlobalRange}, false},
        {"above 600 MHz", kEmpty, 1, "600.00001", 0, L, kEmpty, {M::kGlobalRange}, false},
        {"negative", kEmpty, 1, "-145", 0, L, kEmpty, {M::kGlobalRange}, false},
        {"600 MHz is in range but in no band", kEmpty, 1, "600.00000", 5, L, kEmpty, {M::kOutOfRange}, false},
        {"global fault on Enter is no band fault", kEmpty, 2, "abc", 0, E, kEmpty, {M::kGlobalRange}, false},
        {"rejected receive frequency takes the receive tone",
         kChannel,
         1,
         "145.0025",
         0,
         L,
         Row({"1", "", "146.02500", "", "D023N", "是", "低", "窄", "否"}),
         {M::kStepLeave},
         false},
        {"emptied transmit takes the transmit tone",
         kChannel,
         2,
         "",
         0,
         L,
         Row({"1", "145.01250", "", "67.0", "", "是", "低", "窄", "否"}),
         {},
         false},
        {"last frequency gone on leaving empties the flags",
         Row({"1", "", "146.02500", "", "", "是", "低", "窄", "否"}),
         2,
         "",
         0,
         L,
         kEmpty,
         {},
         false},
        {"last frequency gone on Enter empties only busy lock",
         Row({"1", "", "146.02500", "", "", "是", "低", "窄", "否"}),
         2,
         "",
         0,
         E,
         Row({"1", "", "", "", "", "", "低", "窄", "否"}),
         {},
         false},
        {"a tone left alone keeps the flags",
         Row({"1", "", "146.02500", "67.0", "", "是", "低", "窄", "否"}),
         2,
         "",
         0,
         L,
         Row({"1", "", "", "67.0", "", "是", "低", "窄", "否"}),
         {},
         false},
    };
    // Each case edits its own copy of the starting row, so cases stay independent. SCOPED_TRACE
    // labels any failure with the case name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelRow row = c.before;
        const CommitResult result = CommitFrequency(row, c.col, c.typed, c.band, c.path);
        EXPECT_EQ(row, c.after);
        EXPECT_EQ(result.messages, c.messages);
        EXPECT_EQ(result.keepEditorOpen, c.keepOpen);
    }
}

TEST(CommitFrequency, EveryBandLimitIsInclusive)
{
    // Lower and upper limits in MHz for each band index. Bands 1 and 2 overlap, as do 4 and 5.
    const char* edges[kBandCount][2] = {{"136", "174"}, {"225", "268"}, {"243", "288"},
                                        {"350", "390"}, {"400", "470"}, {"460", "520"}};
    for (int b = 0; b < kBandCount; ++b) {
        for (const char* f : edges[b])
            EXPECT_TRUE(CheckFrequency(f, b).bandOk) << b << " " << f;
        // One step of 0.00001 past either limit fails. For band 0, 174.00001 and 135.99999 are
        // both rejected.
        EXPECT_FALSE(CheckFrequency(std::to_string(std::stoi(edges[b][1])) + ".00001", b).bandOk) << b;
        EXPECT_FALSE(CheckFrequency(std::to_string(std::stoi(edges[b][0]) - 1) + ".99999", b).bandOk) << b;
    }
    // A negative band index matches no band.
    EXPECT_FALSE(CheckFrequency("145", -1).bandOk);
}

// Returns the list's own spelling, so "d023n" becomes "D023N". Text that is not exactly an entry,
// such as "67", or empty text, gives OFF. A row with no frequency at all gets an empty tone; a
// transmit-only row still takes one.
TEST(ToneCommitValue, MatchesTheListIgnoringCase)
{
    EXPECT_EQ(ToneCommitValue(kChannel, "d023n"), "D023N");
    EXPECT_EQ(ToneCommitValue(kChannel, "D754I"), "D754I");
    EXPECT_EQ(ToneCommitValue(kChannel, "67"), "OFF");
    EXPECT_EQ(ToneCommitValue(kChannel, "67.0"), "67.0");
    EXPECT_EQ(ToneCommitValue(kChannel, ""), "OFF");
    EXPECT_EQ(ToneCommitValue(kEmpty, "67.0"), "");
    const ChannelRow txOnly = Row({"1", "", "146.02500", "", "", "是", "高", "宽", "是"});
    EXPECT_EQ(ToneCommitValue(txOnly, "off"), "OFF");
}

TEST(CommitFlag, RowWithoutFrequency)
{
    // Committing a flag on a row with frequencies stores it as typed.
    ChannelRow row = kChannel;
    CommitFlag(row, kColPower, "高", CommitPath::kLeave);
    EXPECT_EQ(row[kColPower], "高");
    // With no frequency, Enter leaves the cell as it was ("x") and leaving the cell empties it.
    ChannelRow empty = Row({"1", "", "", "", "", "", "", "", "x"});
    CommitFlag(empty, kColScanAdd, "是", CommitPath::kEnter);
    EXPECT_EQ(empty[kColScanAdd], "x");
    CommitFlag(empty, kColScanAdd, "是", CommitPath::kLeave);
    EXPECT_EQ(empty[kColScanAdd], "");
}

// Returns the first entry that begins with the text, ignoring case. So "d023" gives 3, because
// D023N comes before D023I. Empty or unmatched text gives index 0.
TEST(PreloadIndex, FirstPrefixMatchIgnoringCase)
{
    const std::vector<std::string> tones = {"OFF", "67.0", "69.3", "D023N", "D023I"};
    EXPECT_EQ(PreloadIndex(tones, "d023"), 3);
    EXPECT_EQ(PreloadIndex(tones, "D023I"), 4);
    EXPECT_EQ(PreloadIndex(tones, "6"), 1);
    EXPECT_EQ(PreloadIndex(tones, ""), 0);
    EXPECT_EQ(PreloadIndex(tones, "xyz"), 0);
    EXPECT_EQ(PreloadIndex({"是", "否"}, "否"), 1);
}

// ch is the key that opened the editor, editor the editor's current text and cell the cell's text.
// selectAll and alert are the expected opening state.
struct OpenCase {
    const char* name;
    int ch;
    int col;
    const char* editor;
    const char* cell;
    const char* text;
    bool selectAll;
    bool alert;
};

TEST(OpenEditField, Table)
{
    // A digit replaces the cell's text without selecting. A letter on a frequency cell raises the
    // enter-data alert, yet on a filled cell the letter still becomes the text.
    const OpenCase cases[] = {
        {"click on a filled cell", 0, 1, "145.01250", "145.01250", "145.01250", true, false},
        {"Enter from the previous cell", 13, 2, "", "", "", true, false},
        {"digit on a filled cell replaces it", '4', 1, "145.01250", "145.01250", "4", false, false},
        {"digit on an empty cell", '4', 1, "", "", "4", false, false},
        {"letter on an empty frequency cell", 'x', 1, "", "", "", false, true},
        {"letter on a filled frequency cell", 'x', 2, "145.01250", "145.01250", "x", false, true},
        {"backspace behaves as a click", 8, 1, "145.01250", "145.01250", "145.01250", true, false},
        {"delete behaves as a click", 0x7F, 1, "145.01250", "145.01250", "145.01250", true, false},
        {"delete on an empty cell", 0x7F, 2, "", "", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EditorOpening o = OpenEditField(c.ch, c.col, c.editor, c.cell);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.selectAll, c.selectAll);
        EXPECT_EQ(o.alertEnterData, c.alert);
    }
}

TEST(OpenToneEditor, TypedCharacterOrPreselectedEntry)
{
    // A typed character opens the editor with just that character, not selected.
    EditorOpening o = OpenToneEditor('d', "67.0");
    EXPECT_EQ(o.text, "d");
    EXPECT_FALSE(o.selectAll);
    // Click (0), Enter (13) and delete (0x7F) open the editor on the current tone, fully selected.
    for (const int ch : {0, 13, 0x7F}) {
        o = OpenToneEditor(ch, "67.0");
        EXPECT_EQ(o.text, "67.0") << ch;
        EXPECT_TRUE(o.selectAll) << ch;
    }
    // A code point above ASCII reaches the text as its character, U+5B57.
    EXPECT_EQ(OpenToneEditor(0x5B57, "").text, "字");
}

TEST(CellMessageSpec, TextsCaptionsAndIcons)
{
    // The band message has a caption and an information icon. The step message on leaving has no
    // caption, and its text differs from the Enter variant.
    EXPECT_STREQ(CellMessageSpec(M::kOutOfRange).caption, "Prompt");
    EXPECT_EQ(CellMessageSpec(M::kOutOfRange).icon, MessageIcon::kInformation);
    EXPECT_EQ(CellMessageSpec(M::kStepLeave).caption, nullptr);
    EXPECT_STRNE(CellMessageSpec(M::kStepLeave).text, CellMessageSpec(M::kStepEnter).text);
}

}  // namespace
}  // namespace mr
