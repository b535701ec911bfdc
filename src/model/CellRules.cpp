/*
 * Rules for editing the channel table's cells. These cover which message a rejected entry shows,
 * how a typed frequency, tone or flag is committed into a ChannelRow, and what text an editor
 * opens with. CommitFrequency runs CheckFrequency and then fills defaults or clears dependent
 * columns. Tones and flags are only stored while the row has a receive or transmit frequency
 * (HasFrequency). Confirming with Enter and leaving the cell (CommitPath) differ in which faults
 * stop the commit and how much is cleared.
 */
#include "model/CellRules.h"

#include <array>

#include "model/Codecs.h"
#include "model/ToneTable.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

// Keys that produce no printable character: the C0 controls and Delete (0x7F).
bool IsControl(int ch)
{
    return ch < 32 || ch == 0x7F;
}

// Encodes a code point as 1 to 4 UTF-8 bytes. Worked: 0xE9 is below 0x800, so it gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
std::string Utf8(int ch)
{
    std::string s;
    const auto c = static_cast<unsigned>(ch);
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Lowers ASCII letters only; any other byte, including UTF-8 bytes, compares as it is.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i]))
            return false;
    return true;
}

bool HasFrequency(const ChannelRow& row)
{
    return !row[kColRxFreq].empty() || !row[kColTxFreq].empty();
}

}  // namespace

// Gives the text, the title and the icon of each message. A value outside the enum gets empty
// text.
MessageSpec CellMessageSpec(CellMessage message)
{
    switch (message) {
        case CellMessage::kGlobalRange:
            return {MR_TR_NOOP("Channel", "输入数据错误，请按正确的格式及大小重新输入"), nullptr,
                    MessageIcon::kExclamation};
        case CellMessage::kOutOfRange:
            return {MR_TR_NOOP("Channel", "Out of range!"), MR_TR_NOOP("Channel", "Prompt"), MessageIcon::kInformation};
        case CellMessage::kStepLeave:
            return {MR_TR_NOOP("Channel", "输入数据错误，请按6.25K/5k/2.5k的倍数重新输入"), nullptr,
                    MessageIcon::kExclamation};
        case CellMessage::kStepEnter:
            return {MR_TR_NOOP("Channel", "输入数据错误，请按6.25K/5k/2.5K的倍数重新输入"), nullptr,
                    MessageIcon::kExclamation};
        case CellMessage::kEnterData:
            return {MR_TR_NOOP("Channel", "请输入数据"), nullptr, MessageIcon::kExclamation};
        case CellMessage::kDoubleClickTable:
            return {MR_TR_NOOP("Channel", "Please directly double click inside the table"), nullptr,
                    MessageIcon::kExclamation};
    }
    return {"", nullptr, MessageIcon::kExclamation};
}

// Each of the three checks is independent. bandOk is false for any band index outside
// 0..kBandCount-1. Text is produced only when the value is in the global range, and is rebuilt
// from the encoded bytes, so it is the store's own form of the value.
FrequencyCheck CheckFrequency(const std::string& typed, int bandIndex)
{
    FrequencyCheck check;
    const std::uint32_t v = TextToUnits(typed);
    check.globalOk = v >= kGlobalLow && v <= kGlobalHigh;
    check.bandOk =
        bandIndex >= 0 && bandIndex < kBandCount && v >= kBandLimits[bandIndex].low && v <= kBandLimits[bandIndex].high;
    check.stepOk = v % kStep6k25 == 0 || v % kStep5k == 0;
    if (check.globalOk) {
        // The cell shows the value that was checked, so the store encodes exactly that.
        std::array<std::uint8_t, kFreqLength> bytes{};
        UnitsToBytes(v, bytes.data());
        check.text = FrequencyToText(bytes.data());
    }
    return check;
}

void FillNewChannelDefaults(ChannelRow& row)
{
    row[kColRxTone] = "OFF";
    row[kColTxTone] = "OFF";
    row[kColBusyLock] = kNo;
    row[kColPower] = kHigh;
    row[kColWidth] = kWide;
    row[kColScanAdd] = kYes;
}

// Empty text, a value outside the global range, and an off-step value on Enter all leave value
// empty. The cell is then cleared through the removal rules below. Only an out-of-band value on
// Enter returns at once, with the row untouched and the editor kept open.
CommitResult CommitFrequency(ChannelRow& row, int col, const std::string& typed, int bandIndex, CommitPath path)
{
    CommitResult result;
    std::string value;
    if (!typed.empty()) {
        const FrequencyCheck check = CheckFrequency(typed, bandIndex);
        if (!check.globalOk) {
            result.messages.push_back(CellMessage::kGlobalRange);
        } else if (path == CommitPath::kEnter) {
            if (!check.bandOk) {
                result.messages.push_back(CellMessage::kOutOfRange);
                result.keepEditorOpen = true;
                return result;
            }
            if (check.stepOk)
                value = check.text;
            else
                result.messages.push_back(CellMessage::kStepEnter);
        } else {
            // Leaving the cell reports both a band and a step fault of the same value.
            if (!check.bandOk)
                result.messages.push_back(CellMessage::kOutOfRange);
            if (!check.stepOk)
                result.messages.push_back(CellMessage::kStepLeave);
            if (check.bandOk && check.stepOk)
                value = check.text;
        }
    }

    if (!value.empty()) {
        // A channel counts as new only when both frequencies, both tones and busy lock are all
        // empty. Its defaults are filled before the typed value is stored. Only a receive
        // frequency is copied to transmit.
        const bool newChannel = row[kColRxTone].empty() && row[kColTxTone].empty() && row[kColBusyLock].empty() &&
                                row[kColRxFreq].empty() && row[kColTxFreq].empty();
        if (newChannel) {
            FillNewChannelDefaults(row);
            if (col == kColRxFreq)
                row[kColTxFreq] = value;  // transmit starts equal to receive
        }
        row[col] = value;
        return result;
    }

    // A removed frequency takes its signalling with it.
    if (col == kColRxFreq)
        row[kColRxTone].clear();
    else if (col == kColTxFreq)
        row[kColTxTone].clear();
    row[col].clear();
    // Once both frequencies and both tones are gone, Enter clears busy lock only. Leaving the cell
    // clears every column from kColBusyLock through kColScanAdd by index, so those columns must
    // stay contiguous in that order.
    if (row[kColRxFreq].empty() && row[kColTxFreq].empty() && row[kColRxTone].empty() && row[kColTxTone].empty()) {
        if (path == CommitPath::kEnter) {
            row[kColBusyLock].clear();
        } else {
            for (int c = kColBusyLock; c <= kColScanAdd; ++c)
                row[c].clear();
        }
    }
    return result;
}

// Text that matches no entry becomes the list's first entry.
std::string ToneListValue(const std::string& typed)
{
    // The list's own spelling, so the store recognises "d023n" as D023N.
    const int index = ToneTable::Instance().FindNoCase(typed);
    return index >= 0 ? ToneTable::Instance().At(index) : ToneTable::Instance().At(0);
}

// A row without a frequency commits an empty tone, whatever was typed.
std::string ToneCommitValue(const ChannelRow& row, const std::string& typed)
{
    return HasFrequency(row) ? ToneListValue(typed) : std::string();
}

// Without a frequency, leaving the cell clears the flag, while Enter leaves it as it was.
void CommitFlag(ChannelRow& row, int col, const std::string& listText, CommitPath path)
{
    if (HasFrequency(row))
        row[col] = listText;
    else if (path == CommitPath::kLeave)
        row[col].clear();
}

// Returns the first item that starts with the cell's text, ignoring ASCII case. Empty text or no
// match gives item 0.
int PreloadIndex(const std::vector<std::string>& items, const std::string& cellText)
{
    if (cellText.empty())
        return 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (StartsWithNoCase(items[i], cellText))
            return static_cast<int>(i);
    return 0;
}

// Worked: key '7' with editor text "14" on an empty cell opens with "147". On a filled cell the
// same key opens with just "7", replacing the cell's text. On an empty cell, a non-digit key in a
// frequency column alerts and keeps only the editor text.
EditorOpening OpenEditField(int ch, int col, const std::string& editorText, const std::string& cellText)
{
    EditorOpening opening;
    std::string s;
    if (!IsControl(ch)) {
        s = editorText;
        if (ch >= '0' && ch <= '9')
            s += static_cast<char>(ch);
        else if (col == kColRxFreq || col == kColTxFreq)
            opening.alertEnterData = true;
    }
    // Control keys other than Enter open the editor as a click does.
    const bool typed = !IsControl(ch);
    if (cellText.empty()) {
        opening.text = s;
        opening.selectAll = !typed;
    } else if (typed) {
        opening.text = Utf8(ch);
    } else {
        opening.text = cellText;
        opening.selectAll = true;
    }
    return opening;
}

// A printable key starts the tone text with that character alone. Control keys keep the editor's
// preselected text, selected.
EditorOpening OpenToneEditor(int ch, const std::string& editorText)
{
    EditorOpening opening;
    if (!IsControl(ch)) {
        opening.text = Utf8(ch);
    } else {
        // A click or an Enter shows the entry preselected for the cell; emptying the
        // field here would turn the cell's tone into "OFF" as soon as the cell is left.
        opening.text = editorText;
        opening.selectAll = true;
    }
    return opening;
}

}  // namespace mr
