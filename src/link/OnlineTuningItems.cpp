/*
 * Holds the dialog's constant tables of tuning items and frequency points, looked up by enum
 * value, and draws the two signalling lists from the shared tone table by index range.
 */
#include "link/OnlineTuningItems.h"

#include "model/ToneTable.h"

namespace mr {

namespace {

// The tone list is entries 0..42 of the tone table, the code list entries 43..210.
constexpr int kToneListCount = 43;
constexpr int kCodeListCount = 168;

// Rows follow the TuningItem order, since ItemInfo indexes by the enum value; at() throws
// std::out_of_range for a value outside the table.
constexpr std::array<TuningItemInfo, kTuningItemCount> kItemInfo = {{
    {"TX Frequency", 'q', 91},
    {"Low Power Voltage", 'r', 38},
    {"Squelch Level", 's', 160},
    {"TX Power", 't', 47},
}};

// The middle offset is 20 / 2 = 10 MHz in integer arithmetic, so with base 450 the points default
// to 470, 460 and 450 MHz.
constexpr std::array<FrequencyPointInfo, kFrequencyPointCount> kPointInfo = {{
    {"High Frequency", "High Frequency", kTuningSpanMHz},
    {"Middle Frequency", "Middle Frequency", kTuningSpanMHz / 2},
    {"Low Frequency", "Low frequency", 0},
}};

}  // namespace

const TuningItemInfo& ItemInfo(TuningItem item)
{
    return kItemInfo.at(static_cast<std::size_t>(item));
}

const FrequencyPointInfo& PointInfo(FrequencyPoint point)
{
    return kPointInfo.at(static_cast<std::size_t>(point));
}

double DefaultFrequencyMHz(FrequencyPoint point, double baseMHz)
{
    return baseMHz + PointInfo(point).offsetMHz;
}

std::vector<std::string> SignallingEntries(SignallingList list)
{
    const ToneTable& table = ToneTable::Instance();
    const int first = list == SignallingList::kTones ? 0 : kToneListCount;
    const int count = list == SignallingList::kTones ? kToneListCount : kCodeListCount;
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = first; i < first + count; ++i)
        entries.push_back(table.At(i));
    return entries;
}

std::string FindSignallingEntry(const std::string& text)
{
    const ToneTable& table = ToneTable::Instance();
    const int index = table.FindNoCase(text);
    // The bound limits matches to the two lists: an entry found at index 211 or later gives an
    // empty string.
    return index >= 0 && index < kToneListCount + kCodeListCount ? table.At(index) : std::string();
}

}  // namespace mr
