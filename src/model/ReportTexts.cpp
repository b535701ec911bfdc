/*
 * Turns bytes of the radio image into the words the printed report shows for each radio-wide
 * setting. Each function reads one byte, or the decoded optional functions, and picks the matching
 * settings-list item or report word, with a fallback for a value no item covers.
 */
#include "model/ReportTexts.h"

#include "model/OptionalFunctions.h"
#include "model/SettingsTexts.h"
#include "model/SideKeys.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

constexpr int kSquelchMax = 10;  // the report prints a level of 10, the squelch list cannot

// Side-key functions as the report prints them; five differ from the side-key list's items.
constexpr const char* kSideKeyWords[] = {
    MR_TR_NOOP("Report", "无"),           MR_TR_NOOP("Report", "监测"),           MR_TR_NOOP("Report", "扫描  开/关"),
    MR_TR_NOOP("Report", "扫描暂时取消"), MR_TR_NOOP("Report", "高/低 功率"),     MR_TR_NOOP("Report", "循环对话"),
    MR_TR_NOOP("Report", "转换频率"),     MR_TR_NOOP("Report", "发射限时 开/关"), MR_TR_NOOP("Report", "扰频器  开/关"),
};
// Nine entries, so codes 0 to 8 have words of their own.
constexpr int kSideKeyWordCount = sizeof kSideKeyWords / sizeof kSideKeyWords[0];

}  // namespace

std::string ReportTimeoutText(const RadioImage& image)
{
    // A value past the list's last position has no item, so it prints as "off" like 0.
    const int value = image[kTxTimeout];
    // Position 0 of the time-out list says "关"; the report says "off".
    if (value == 0 || value >= static_cast<int>(TimeoutItems().size()))
        return "off";
    return ItemText(TimeoutItems(), value);
}

std::string ReportPowerLevelText(const RadioImage& image)
{
    return ItemText(PowerItems(), OptionalFunctionsFromImage(image).power);
}

std::string ReportSquelchText(const RadioImage& image)
{
    const int value = image[kSquelchLevel];
    // For example, 7 prints as "7", while 0xFF prints as "0".
    return value <= kSquelchMax ? std::to_string(value) : "0";
}

std::string ReportAlarmText(const RadioImage& image)
{
    return (image[kOptionFlags] & kOptAlarmTone) ? "Enable" : "Disable";
}

std::string ReportVoiceText(const RadioImage& image)
{
    const int position = OptionalFunctionsFromImage(image).voice;
    // A voice setting with no list position is printed as position 0's item.
    return ItemText(VoiceItems(), position == kNoSelection ? 0 : position);
}

std::string ReportScramblerText(const RadioImage& image)
{
    return ItemText(ScramblerItems(), OptionalFunctionsFromImage(image).scrambler);
}

std::string ReportVoxText(const RadioImage& image)
{
    const int value = image[kVoxGain];
    // A gain inside the list prints as its item; one past the last item prints as its decimal
    // number.
    return value < static_cast<int>(VoxItems().size()) ? ItemText(VoxItems(), value) : std::to_string(value);
}

std::string ReportSideKeyText(int code)
{
    // A negative code or one past the table falls back to the kKeyNone entry.
    return code >= 0 && code < kSideKeyWordCount ? kSideKeyWords[code] : kSideKeyWords[kKeyNone];
}

}  // namespace mr
