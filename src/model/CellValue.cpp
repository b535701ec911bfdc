#include "model/CellValue.h"

#include "model/CellRules.h"
#include "model/ToneTable.h"

namespace mr {
namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

CellValue Refused(std::string reason)
{
    return {false, {}, std::move(reason)};
}

// Digits with at most one decimal point: what the frequency cells let the user type.
bool IsDecimal(const std::string& text)
{
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

CellValue CheckFrequencyValue(const std::string& text, int bandIndex)
{
    if (text.empty())
        return {true, {}, {}};
    const std::string quoted = "\"" + text + "\"";
    if (!IsDecimal(text))
        return Refused(quoted + " is not a frequency in MHz");
    const FrequencyCheck check = CheckFrequency(text, bandIndex);
    if (!check.globalOk)
        return Refused(quoted + " is outside 60 to 600 MHz");
    if (!check.bandOk) {
        const std::string band = bandIndex >= 0 && bandIndex < kBandCount ? kBandItems[bandIndex] : "none";
        return Refused(quoted + " is outside the band " + band);
    }
    if (!check.stepOk)
        return Refused(quoted + " is not a multiple of 6.25 kHz or 5 kHz");
    return {true, check.text, {}};
}

CellValue CheckToneValue(const std::string& text)
{
    if (text.empty())
        return {true, {}, {}};
    const int index = ToneTable::Instance().FindNoCase(text);
    if (index < 0)
        return Refused("\"" + text + "\" is not in the radio's tone list");
    return {true, ToneTable::Instance().At(index), {}};
}

}  // namespace

std::vector<std::string> FlagItems(int column)
{
    switch (column) {
        case kColBusyLock:
        case kColScanAdd:
            return {kYes, kNo};
        case kColPower:
            return {kHigh, kLow};
        case kColWidth:
            return {kWide, kNarrow};
        default:
            return {};
    }
}

CellValue CheckCellValue(int column, const std::string& text, int bandIndex)
{
    const std::string value = Trimmed(text);
    switch (column) {
        case kColRxFreq:
        case kColTxFreq:
            return CheckFrequencyValue(value, bandIndex);
        case kColRxTone:
        case kColTxTone:
            return CheckToneValue(value);
        case kColBusyLock:
        case kColPower:
        case kColWidth:
        case kColScanAdd: {
            const std::vector<std::string> items = FlagItems(column);
            for (const std::string& item : items)
                if (value == item)
                    return {true, item, {}};
            return Refused("\"" + value + "\" is not " + items[0] + " or " + items[1]);
        }
        default:
            return Refused("column " + std::to_string(column) + " holds no value");
    }
}

}  // namespace mr
