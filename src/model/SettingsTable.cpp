/*
 * Holds the one table of radio-wide settings and the functions that move a setting between the
 * image, the dialogs' SettingsState and its texts. SettingsFromImage asks the three dialogs'
 * mappings for their states; a row's position or check accessor then reads or writes just that
 * row's field, and StoreSettingsDialog writes one whole dialog back. Machine values for JSON and
 * YAML come from a row's item text by its SettingType, and SettingPositionOfMachineValue inverts
 * that by trying every position. StoreSettingOnly chains these steps to change one row's bits and
 * leave every other bit of the image as it was.
 */
#include "model/SettingsTable.h"

#include "model/ReportTexts.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

using D = SettingDialog;
using T = SettingType;

// Position for position with VoiceItems: the voice row's machine word for item n is word n, so
// both lists must keep the same length and order.
const ItemList kVoiceWords = {"off", "english", "chinese"};
// Position n names side-key function n.
const ItemList kSideKeyWords = {"none",        "monitor", "scan", "scan_pause", "power",
                                "talk_around", "reverse", "vox",  "scrambler"};

// The report's labels, trailing blanks included: the value follows each directly.
constexpr const char* kTimeoutLabel = MR_TR_NOOP("Report", "发射限时:      ");
constexpr const char* kPowerLabel = MR_TR_NOOP("Report", "发射功率等级:      ");
constexpr const char* kSquelchLabel = MR_TR_NOOP("Report", "静噪等级(SQ):        ");
constexpr const char* kAlarmLabel = MR_TR_NOOP("Report", "报警音提示:               ");
constexpr const char* kVoiceLabel = MR_TR_NOOP("Report", "Voice Announcement: ");
constexpr const char* kScramblerLabel = MR_TR_NOOP("Report", "扰频器激活:          ");
constexpr const char* kVoxLabel = MR_TR_NOOP("Report", "VOX增益电平:     ");
constexpr const char* kShortPressLabel = MR_TR_NOOP("Report", "短按:     ");
constexpr const char* kLongPressLabel = MR_TR_NOOP("Report", "长按:     ");

// Each report text decodes one nibble of a side-key byte straight from the image, so a code that
// has no list item still reaches ReportSideKeyText as its number.
std::string Key2Short(const RadioImage& image)
{
    return ReportSideKeyText(ShortPressCode(image[kSideKey2]));
}
std::string Key2Long(const RadioImage& image)
{
    return ReportSideKeyText(LongPressCode(image[kSideKey2]));
}
std::string Key3Short(const RadioImage& image)
{
    return ReportSideKeyText(ShortPressCode(image[kSideKey3]));
}
std::string Key3Long(const RadioImage& image)
{
    return ReportSideKeyText(LongPressCode(image[kSideKey3]));
}

// The keys are the catalogues' ("Settings") too: they give each setting its name for people.
// clang-format off
const std::vector<SettingRow> kRows = {
    {MR_TR_NOOP("Settings", "timeout"), "timeout", kTxTimeout, 0xFF, D::kOptionalFunctions, &TimeoutItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.optional.timeout; }, nullptr, kTimeoutLabel, ReportTimeoutText, kSettingsContext},
    {MR_TR_NOOP("Settings", "vox"), "vox", kVoxGain, 0xFF, D::kOptionalFunctions, &VoxItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.optional.vox; }, nullptr, kVoxLabel, ReportVoxText, kSettingsContext},
    {MR_TR_NOOP("Settings", "squelch"), "squelch", kSquelchLevel, 0xFF, D::kOptionalFunctions, &SquelchItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.optional.squelch; }, nullptr, kSquelchLabel, ReportSquelchText, nullptr},
    {MR_TR_NOOP("Settings", "alarm"), "alarm", kOptionFlags, kOptAlarmTone, D::kOptionalFunctions, &AlarmItems(), T::kFlag, nullptr,
     [](SettingsState& s) -> int& { return s.optional.alarm; }, nullptr, kAlarmLabel, ReportAlarmText, nullptr},
    {MR_TR_NOOP("Settings", "voice"), "voice", kOptionFlags, kOptVoiceAnnounceMask, D::kOptionalFunctions, &VoiceItems(), T::kChoice, &kVoiceWords,
     [](SettingsState& s) -> int& { return s.optional.voice; }, nullptr, kVoiceLabel, ReportVoiceText, kSettingsContext},
    {MR_TR_NOOP("Settings", "battery-save"), "battery_save", kOptionFlags, kOptBatterySave, D::kOptionalFunctions, &BatterySaveItems(), T::kFlag, nullptr,
     [](SettingsState& s) -> int& { return s.optional.batterySave; }, nullptr, nullptr, nullptr, nullptr},
    {MR_TR_NOOP("Settings", "end-tone"), "end_tone", kSignalFlags, kSigEndTone, D::kOptionalFunctions, nullptr, T::kFlag, nullptr,
     nullptr, [](SettingsState& s) -> bool& { return s.optional.endTone; }, nullptr, nullptr, nullptr},
    {MR_TR_NOOP("Settings", "power"), "power", kTxPowerLevel, 0xFF, D::kOptionalFunctions, &PowerItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.optional.power; }, nullptr, kPowerLabel, ReportPowerLevelText, kSettingsContext},
    {MR_TR_NOOP("Settings", "scrambler"), "scrambler", kOptionFlags, kOptScramblerOff, D::kOptionalFunctions, &ScramblerItems(), T::kFlag, nullptr,
     [](SettingsState& s) -> int& { return s.optional.scrambler; }, nullptr, kScramblerLabel, ReportScramblerText, kSettingsContext},
    {MR_TR_NOOP("Settings", "side-key-2-short"), "side_key_2_short", kSideKey2, kSideKeyShortMask, D::kSideKeys, &SideKeyItems(), T::kChoice, &kSideKeyWords,
     [](SettingsState& s) -> int& { return s.sideKeys.key2Short; }, nullptr, kShortPressLabel, Key2Short, kSettingsContext},
    {MR_TR_NOOP("Settings", "side-key-2-long"), "side_key_2_long", kSideKey2, kSideKeyNibble, D::kSideKeys, &SideKeyItems(), T::kChoice, &kSideKeyWords,
     [](SettingsState& s) -> int& { return s.sideKeys.key2Long; }, nullptr, kLongPressLabel, Key2Long, kSettingsContext},
    {MR_TR_NOOP("Settings", "side-key-3-short"), "side_key_3_short", kSideKey3, kSideKeyShortMask, D::kSideKeys, &SideKeyItems(), T::kChoice, &kSideKeyWords,
     [](SettingsState& s) -> int& { return s.sideKeys.key3Short; }, nullptr, kShortPressLabel, Key3Short, kSettingsContext},
    {MR_TR_NOOP("Settings", "side-key-3-long"), "side_key_3_long", kSideKey3, kSideKeyNibble, D::kSideKeys, &SideKeyItems(), T::kChoice, &kSideKeyWords,
     [](SettingsState& s) -> int& { return s.sideKeys.key3Long; }, nullptr, kLongPressLabel, Key3Long, kSettingsContext},
    {MR_TR_NOOP("Settings", "dtmf-side-tone"), "dtmf_side_tone", kSignalFlags, kSigDtmfSideTone, D::kDtmf, nullptr, T::kFlag, nullptr,
     nullptr, [](SettingsState& s) -> bool& { return s.dtmf.sideTone; }, nullptr, nullptr, nullptr},
    {MR_TR_NOOP("Settings", "dtmf-first-delay"), "dtmf_first_delay", kDtmfFirstDelay, 0xFF, D::kDtmf, &DtmfFirstDelayItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.dtmf.firstDelay; }, nullptr, nullptr, nullptr, nullptr},
    {MR_TR_NOOP("Settings", "dtmf-interval"), "dtmf_interval", kDtmfInterval, 0xFF, D::kDtmf, &DtmfStepItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.dtmf.interval; }, nullptr, nullptr, nullptr, nullptr},
    {MR_TR_NOOP("Settings", "dtmf-delay"), "dtmf_delay", kDtmfDigitDelay, 0xFF, D::kDtmf, &DtmfStepItems(), T::kNumber, nullptr,
     [](SettingsState& s) -> int& { return s.dtmf.digitDelay; }, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

// The typed value of a list's item text, as SettingType describes.
std::string TypedItem(const SettingRow& row, int position)
{
    // An out-of-range position would give "" here; SettingMachineValue checks the range first, so
    // this only sees listed positions.
    const std::string text = ItemText(*row.items, position);
    switch (row.type) {
        case T::kNumber: {
            // Keeps the leading digits: "30s" stops at 2 and gives "30"; "7" has no non-digit, so
            // end is npos and substr gives "7"; a text starting with a non-digit gives end 0 and
            // counts as 0.
            const std::size_t end = text.find_first_not_of("0123456789");
            return end == 0 ? "0" : text.substr(0, end);
        }
        case T::kFlag:
            // Only text equal to kItemOn is true, so in BatterySaveItems position 0 gives "true"
            // and position 1 "false".
            return text == kItemOn ? "true" : "false";
        case T::kChoice:
            // The word is quoted as a JSON string: position 1 of the voice row gives "english" in
            // quotes.
            return "\"" + ItemText(*row.words, position) + "\"";
    }
    // Reached only for a type value outside the three named ones.
    return "null";
}

}  // namespace

const std::vector<SettingRow>& SettingRows()
{
    return kRows;
}

const SettingRow* FindSettingRow(std::string_view key)
{
    // Linear scan in table order; the first row whose key matches is returned.
    for (const SettingRow& row : kRows)
        if (key == row.key)
            return &row;
    return nullptr;
}

const SettingRow* FindSettingRowByMachineKey(std::string_view machineKey)
{
    for (const SettingRow& row : kRows)
        if (machineKey == row.machineKey)
            return &row;
    return nullptr;
}

SettingsState SettingsFromImage(const RadioImage& image)
{
    return {OptionalFunctionsFromImage(image), SideKeysFromImage(image), DtmfFromImage(image)};
}

int SettingPositionIn(const SettingRow& row, const SettingsState& state)
{
    // The row accessors return a non-const reference and so take a non-const state; here the
    // result is only read, never assigned.
    auto& mutableState = const_cast<SettingsState&>(state);
    // Every row in kRows sets exactly one of check and position; a check box's bool becomes
    // kCheckOn (1) or kCheckOff (0).
    if (row.check)
        return row.check(mutableState) ? kCheckOn : kCheckOff;
    return row.position(mutableState);
}

void SetSettingPosition(const SettingRow& row, SettingsState& state, int position)
{
    // Any position but kCheckOn, kNoSelection included, unticks a check box.
    if (row.check)
        row.check(state) = position == kCheckOn;
    else
        row.position(state) = position;
}

int SettingPositionCount(const SettingRow& row)
{
    // A check box has no items and counts its two positions, off 0 and on 1.
    return row.items ? static_cast<int>(row.items->size()) : 2;
}

std::string SettingPositionText(const SettingRow& row, int position)
{
    if (!row.items)
        return position == kCheckOn ? kOn : position == kCheckOff ? kOff : "";
    return ItemText(*row.items, position);
}

std::string SettingMachineValue(const SettingRow& row, int position)
{
    // kNoSelection (-1) and any position past the end give "null"; since the search below only
    // tries listed positions, reading "null" back yields kNoSelection.
    if (position < 0 || position >= SettingPositionCount(row))
        return "null";
    if (!row.items)
        return position == kCheckOn ? "true" : "false";
    return TypedItem(row, position);
}

int SettingPositionOfMachineValue(const SettingRow& row, std::string_view value)
{
    // Formats every position and compares, so a DTMF step row costs 256 formats per lookup; if two
    // positions formatted alike, the lower would be returned.
    for (int position = 0; position < SettingPositionCount(row); ++position)
        if (SettingMachineValue(row, position) == value)
            return position;
    return kNoSelection;
}

void StoreSettingsDialog(RadioImage& image, SettingDialog dialog, const SettingsState& state)
{
    // A dialog value outside the enum stores nothing.
    switch (dialog) {
        case D::kOptionalFunctions:
            StoreOptionalFunctions(image, state.optional);
            break;
        case D::kSideKeys:
            StoreSideKeys(image, state.sideKeys);
            break;
        case D::kDtmf:
            StoreDtmf(image, state.dtmf);
            break;
    }
}

void StoreSettingOnly(RadioImage& image, const SettingRow& row, int position)
{
    // The state of all three dialogs as the image shows it now, so only the one control differs
    // from what the dialog would load.
    SettingsState state = SettingsFromImage(image);
    SetSettingPosition(row, state, position);
    // A dialog's store rewrites whole bytes (StoreKey builds its byte from both codes), so it
    // works on a copy and only this row's bits are taken from it.
    RadioImage stored = image;
    StoreSettingsDialog(stored, row.dialog, state);
    // Bits outside row.mask keep image's value, bits inside take the copy's; with a mask of 0xFF
    // the whole byte comes from the copy, with a one-bit flag mask only that bit can change.
    image[row.offset] = static_cast<std::uint8_t>((image[row.offset] & ~row.mask) | (stored[row.offset] & row.mask));
}

}  // namespace mr
