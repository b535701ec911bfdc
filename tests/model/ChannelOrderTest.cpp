// Moving, inserting, deleting, clearing and sorting channels: whole records move, and the
// bytes of every channel not involved stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/ChannelOrder.h"
#include "model/Codecs.h"

namespace mr {
namespace {

constexpr int kEmpty = 0;  // a new document's empty channel record

// Channels 1 to 6 in use (6 has the same receive frequency as 2, 3 transmits only), 7 empty
// but with a byte of its own, the rest as a new document has them. Every record carries its
// channel number in byte 14, a byte no column of the table shows.
RadioImage Fixture()
{
    RadioImage image = NewDocumentImage();
    const struct {
        int channel;
        std::uint32_t rx;
        std::uint32_t tx;
    } used[] = {{1, 44610000, 44610000}, {2, 14500000, 14560000}, {3, 0, 15000000},
                {4, 43000000, 43000000}, {5, 14400000, 14400000}, {6, 14500000, 14500000}};
    for (const auto& u : used) {
        std::uint8_t* record = image.data() + ChannelOffset(u.channel);
        UnitsToBytes(u.rx, record + kRecRxFreq);
        UnitsToBytes(u.tx, record + kRecTxFreq);
        record[kRecRxTone] = static_cast<std::uint8_t>(u.channel);
        record[kRecFlags] = static_cast<std::uint8_t>(0xE0 | u.channel);
    }
    for (int channel = 1; channel <= 7; ++channel)
        image[ChannelOffset(channel) + 14] = static_cast<std::uint8_t>(0x40 + channel);
    return image;
}

// The image whose channel n holds the record of channel order[n - 1] of before (kEmpty: a
// new empty record); every byte outside the channels is before's.
RadioImage Arranged(const RadioImage& before, const std::vector<int>& order)
{
    RadioImage image = before;
    const RadioImage fresh = NewDocumentImage();
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const int from =
            channel <= static_cast<int>(order.size()) ? order[static_cast<std::size_t>(channel - 1)] : channel;
        const RadioImage& source = from == kEmpty ? fresh : before;
        std::copy_n(source.begin() + static_cast<long>(ChannelOffset(from == kEmpty ? 1 : from)), kChannelRecordSize,
                    image.begin() + static_cast<long>(ChannelOffset(channel)));
    }
    return image;
}

struct OrderCase {
    const char* name;
    std::vector<int> (*run)(RadioImage&);  // the operation; returns the channels it reports
    std::vector<int> order;                // where each channel's record came from
    std::vector<int> reported;
};

const OrderCase kOrderCases[] = {
    {"one up", [](RadioImage& i) { return MoveChannelsByOne(i, {3}, -1); }, {1, 3, 2}, {2}},
    {"two together down",
     [](RadioImage& i) {
         return MoveChannelsByOne(i, {3, 2}, +1);
     },
     {1, 4, 2, 3},
     {4, 3}},
    {"two apart up",
     [](RadioImage& i) {
         return MoveChannelsByOne(i, {2, 4}, -1);
     },
     {2, 1, 4, 3},
     {1, 3}},
    {"first cannot go up",
     [](RadioImage& i) {
         return MoveChannelsByOne(i, {1, 3}, -1);
     },
     {},
     {}},
    {"last cannot go down", [](RadioImage& i) { return MoveChannelsByOne(i, {16}, +1); }, {}, {}},
    {"dragged before 2",
     [](RadioImage& i) {
         return MoveChannelsTo(i, {5, 4}, 2);
     },
     {1, 4, 5, 2, 3},
     {2, 3}},
    {"dragged to the end",
     [](RadioImage& i) { return MoveChannelsTo(i, {1}, 17); },
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1},
     {16}},
    {"dragged down past others", [](RadioImage& i) { return MoveChannelsTo(i, {2}, 5); }, {1, 3, 4, 2, 5}, {4}},
    {"insert at 2",
     [](RadioImage& i) { return InsertChannel(i, 2) ? std::vector<int>() : std::vector<int>{-1}; },
     {1, kEmpty, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
     {}},
    {"delete 2",
     [](RadioImage& i) {
         DeleteChannel(i, 2);
         return std::vector<int>();
     },
     {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, kEmpty},
     {}},
    {"clear 2 and 7",
     [](RadioImage& i) {
         ClearChannels(i, {7, 2});
         return std::vector<int>();
     },
     {1, kEmpty, 3, 4, 5, 6, kEmpty},
     {}},
    // By receive frequency, equal ones in their order, then transmit-only, then the empty
    // ones (7 with its own byte among them, in its place).
    {"sort",
     [](RadioImage& i) {
         SortChannelsByRxFrequency(i);
         return std::vector<int>();
     },
     {5, 2, 6, 4, 1, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     {}},
};

TEST(ChannelOrder, WholeRecordsMoveAndTheOthersKeepEveryByte)
{
    for (const OrderCase& c : kOrderCases) {
        const RadioImage before = Fixture();
        RadioImage image = before;
        EXPECT_EQ(c.run(image), c.reported) << c.name;
        EXPECT_EQ(image, Arranged(before, c.order)) << c.name;
    }
}

TEST(ChannelOrder, InsertIsRefusedWhenChannel16IsInUse)
{
    RadioImage image = Fixture();
    EXPECT_FALSE(ChannelInUse(image, 16));
    EXPECT_TRUE(ChannelInUse(image, 3));  // transmit only
    EXPECT_FALSE(ChannelInUse(image, 7));
    UnitsToBytes(44000000, image.data() + ChannelOffset(16) + kRecTxFreq);
    const RadioImage before = image;
    EXPECT_FALSE(InsertChannel(image, 2));
    EXPECT_EQ(image, before);
    // Deleting any channel frees channel 16 again.
    DeleteChannel(image, 7);
    EXPECT_TRUE(InsertChannel(image, 1));
    EXPECT_EQ(image, Arranged(before, {kEmpty, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

}  // namespace
}  // namespace mr
