/*
 * Rearranges channels by copying each channel's fixed-size record out of the image, reordering the
 * copies in a vector indexed by channel minus one, and writing all of them back at ChannelOffset.
 * Lists of channels first pass through Sorted, which drops numbers outside 1..16 and duplicates,
 * so the moving code can use binary_search. Places left empty get EmptyRecord: erased bytes plus
 * the new-channel flags byte.
 */
#include "model/ChannelOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "model/Codecs.h"

namespace mr {
namespace {

using Record = std::array<std::uint8_t, kChannelRecordSize>;

Record RecordOf(const RadioImage& image, int channel)
{
    Record record;
    std::memcpy(record.data(), image.data() + ChannelOffset(channel), kChannelRecordSize);
    return record;
}

void PutRecord(RadioImage& image, int channel, const Record& record)
{
    std::memcpy(image.data() + ChannelOffset(channel), record.data(), kChannelRecordSize);
}

// The record of an empty channel in a new document.
Record EmptyRecord()
{
    Record record;
    // Every byte is set to kErased, then only the flags byte gets the new-document flags.
    record.fill(kErased);
    record[kRecFlags] = kNewChannelFlags;
    return record;
}

// The 16 records in channel order, index 0 for channel 1.
std::vector<Record> Records(const RadioImage& image)
{
    std::vector<Record> records;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        records.push_back(RecordOf(image, channel));
    return records;
}

void PutRecords(RadioImage& image, const std::vector<Record>& records)
{
    for (int channel = 1; channel <= kChannelCount; ++channel)
        PutRecord(image, channel, records[static_cast<std::size_t>(channel - 1)]);
}

bool IsChannel(int channel)
{
    return channel >= 1 && channel <= kChannelCount;
}

std::vector<int> Sorted(std::vector<int> channels)
{
    // Out-of-range numbers are dropped, then sort and unique leave each channel once in ascending
    // order; e.g. {5, 3, 5, 20} becomes {3, 5}.
    std::erase_if(channels, [](int channel) { return !IsChannel(channel); });
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

std::uint32_t RxUnits(const Record& record)
{
    // The receive frequency goes through its text form into 10 Hz units, a number that orders like
    // the frequency.
    return TextToUnits(FrequencyToText(record.data() + kRecRxFreq));
}

}  // namespace

bool ChannelInUse(const RadioImage& image, int channel)
{
    const std::uint8_t* record = image.data() + ChannelOffset(channel);
    return FrequencyPresent(record + kRecRxFreq) || FrequencyPresent(record + kRecTxFreq);
}

void ClearChannels(RadioImage& image, const std::vector<int>& channels)
{
    for (int channel : Sorted(channels))
        PutRecord(image, channel, EmptyRecord());
}

std::vector<int> MoveChannelsByOne(RadioImage& image, const std::vector<int>& channels, int delta)
{
    const std::vector<int> moving = Sorted(channels);
    if (moving.empty() || (delta != -1 && delta != 1))
        return {};
    // The block would run below channel 1 or past channel 16, so nothing moves and an empty list
    // is returned.
    if ((delta < 0 && moving.front() == 1) || (delta > 0 && moving.back() == kChannelCount))
        return {};
    // Each moving channel takes its neighbour's place; the channels passed over fill the
    // places left free, in their own order.
    const std::vector<Record> records = Records(image);
    std::vector<Record> result(records.size());
    std::array<bool, kChannelCount> taken{};
    // E.g. moving {2, 3} down: their records go to indices 2 and 3 (channels 3 and 4); then
    // channel 1 takes free index 0, and channel 4, passed over, takes the next free index 1 and
    // becomes channel 2.
    for (int channel : moving) {
        const std::size_t place = static_cast<std::size_t>(channel + delta - 1);
        result[place] = records[static_cast<std::size_t>(channel - 1)];
        taken[place] = true;
    }
    std::size_t free = 0;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if (std::binary_search(moving.begin(), moving.end(), channel))
            continue;
        // free only grows, and there are as many free places as channels not moving, so each lands
        // once and the scan never runs past the end.
        while (taken[free])
            ++free;
        result[free] = records[static_cast<std::size_t>(channel - 1)];
        taken[free] = true;
    }
    PutRecords(image, result);
    std::vector<int> moved;
    // The new numbers follow the caller's list, not the sorted one; entries outside 1..16 are
    // returned as they were.
    for (int channel : channels)
        moved.push_back(IsChannel(channel) ? channel + delta : channel);
    return moved;
}

std::vector<int> MoveChannelsTo(RadioImage& image, const std::vector<int>& channels, int before)
{
    const std::vector<int> moving = Sorted(channels);
    if (moving.empty())
        return {};
    // Clamped into 1..17, so any number past the end appends the block and any below 1 puts it
    // first.
    before = std::clamp(before, 1, kChannelCount + 1);
    const std::vector<Record> records = Records(image);
    std::vector<Record> others;
    int insertAt = 0;  // index among the others where the moving block goes
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if (std::binary_search(moving.begin(), moving.end(), channel))
            continue;
        // insertAt counts staying channels below `before`; e.g. moving {2, 5} before 4: channels 1
        // and 3 count, insertAt is 2, and 2 and 5 become channels 3 and 4, with 4 following as
        // channel 5.
        if (channel < before)
            ++insertAt;
        others.push_back(records[static_cast<std::size_t>(channel - 1)]);
    }
    std::vector<Record> result(others.begin(), others.begin() + insertAt);
    for (int channel : moving)
        result.push_back(records[static_cast<std::size_t>(channel - 1)]);
    result.insert(result.end(), others.begin() + insertAt, others.end());
    PutRecords(image, result);
    std::vector<int> moved;
    for (std::size_t k = 0; k < moving.size(); ++k)
        moved.push_back(insertAt + 1 + static_cast<int>(k));
    return moved;
}

bool InsertChannel(RadioImage& image, int at)
{
    // pop_back drops channel 16's record, so the insert is refused while that channel is in use.
    if (!IsChannel(at) || ChannelInUse(image, kChannelCount))
        return false;
    std::vector<Record> records = Records(image);
    records.pop_back();
    records.insert(records.begin() + (at - 1), EmptyRecord());
    PutRecords(image, records);
    return true;
}

void DeleteChannel(RadioImage& image, int at)
{
    if (!IsChannel(at))
        return;
    std::vector<Record> records = Records(image);
    records.erase(records.begin() + (at - 1));
    // A fresh empty record keeps the count at 16.
    records.push_back(EmptyRecord());
    PutRecords(image, records);
}

void SortChannelsByRxFrequency(RadioImage& image)
{
    std::vector<Record> records = Records(image);
    // 0: a receive frequency, 1: only a transmit frequency, 2: empty.
    const auto rank = [](const Record& r) {
        return FrequencyPresent(r.data() + kRecRxFreq) ? 0 : FrequencyPresent(r.data() + kRecTxFreq) ? 1 : 2;
    };
    // Only rank-0 records compare by frequency, so with stable_sort the transmit-only and the
    // empty channels keep their own order within their rank.
    std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb)
            return ra < rb;
        return ra == 0 && RxUnits(a) < RxUnits(b);
    });
    PutRecords(image, records);
}

}  // namespace mr
