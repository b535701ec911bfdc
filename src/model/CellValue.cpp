/*
 * Checks one value for a cell of the channel table by column, after trimming blanks. Frequency
 * cells pass a digits-and-point test and then CheckFrequency, tone cells a case-blind lookup in
 * ToneTable, and flag cells OwnWord followed by an exact match with the column's two FlagItems. A
 * refusal carries a "Channel" Message whose first argument is the trimmed text; an accepted value
 * carries the text the table stores, such as CheckFrequency's five-decimal form or the tone
 * table's own entry.
 */
#include "model/CellValue.h"

#include "model/CellRules.h"
#include "model/ToneTable.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // The last non-blank exists once the first does; e.g. "  145.5 " gives first 2, last 6 and
    // length 5, so "145.5".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

CellValue Refused(const char* pattern, std::vector<Message> args)
{
    return {false, {}, Message::Of("Channel", pattern, std::move(args))};
}

// Digits with at most one decimal point: what the frequency cells let the user type.
bool IsDecimal(const std::string& text)
{
    // At least one digit is required, so "" and "." are refused; a second point falls to the last
    // branch, so "1.4.5" is refused.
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
    // An empty text is no frequency, accepted as an empty cell before any check.
    if (text.empty())
        return {true, {}, {}};
    if (!IsDecimal(text))
        return Refused(MR_TR_NOOP("Channel", "\"%1\" is not a frequency in MHz"), {text});
    const FrequencyCheck check = CheckFrequency(text, bandIndex);
    // The checks run from widest to narrowest (range, band, step), and only the first that fails
    // is reported.
    if (!check.globalOk)
        return Refused(MR_TR_NOOP("Channel", "\"%1\" is outside 60 to 600 MHz"), {text});
    if (!check.bandOk) {
        const Message band = bandIndex >= 0 && bandIndex < kBandCount
                                 ? Message(kBandItems[bandIndex])
                                 : Message::Of("Channel", MR_TR_NOOP("Channel", "none"));
        return Refused(MR_TR_NOOP("Channel", "\"%1\" is outside the band %2"), {text, band});
    }
    if (!check.stepOk)
        return Refused(MR_TR_NOOP("Channel", "\"%1\" is not a multiple of 6.25 kHz or 5 kHz"), {text});
    return {true, check.text, {}};
}

CellValue CheckToneValue(const std::string& text)
{
    if (text.empty())
        return {true, {}, {}};
    // On a match the stored text is the table's entry, so a tone typed in another case is stored
    // in the list's case.
    const int index = ToneTable::Instance().FindNoCase(text);
    if (index < 0)
        return Refused(MR_TR_NOOP("Channel", "\"%1\" is not in the radio's tone list"), {text});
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

CellValue CheckCellValue(int column, const std::string& text, int bandIndex, const WordSpellings& spellings)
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
            const std::string word = OwnWord(spellings, value);
            for (const std::string& item : items)
                if (word == item)
                    return {true, item, {}};
            // Only the four flag columns reach here, each with two items, so items[0] and items[1]
            // exist.
            return Refused(MR_TR_NOOP("Channel", "\"%1\" is not %2 or %3"),
                           {value, Message::Of("Channel", items[0].c_str()), Message::Of("Channel", items[1].c_str())});
        }
        default:
            // The channel-number column and any column outside 1..8 are refused, naming the
            // column's number.
            return Refused(MR_TR_NOOP("Channel", "column %1 holds no value"), {std::to_string(column)});
    }
}

}  // namespace mr
