#pragma once
// The texts the main form shows for an image, and the way back: the channel table's
// cells and the five header fields (model, band, command word, PTT-ID, ANI).
#include <array>
#include <string>

#include "model/RadioImage.h"
#include "model/TrNoop.h"

namespace mr {

inline constexpr int kTableColumns = 9;  // column 0 holds the channel number
inline constexpr int kTableRows = 17;    // row 0 is the header row

enum TableColumn {
    kColChannel = 0,
    kColRxFreq = 1,
    kColTxFreq = 2,
    kColRxTone = 3,
    kColTxTone = 4,
    kColBusyLock = 5,
    kColPower = 6,
    kColWidth = 7,
    kColScanAdd = 8,
};

// The table's own words: its column titles and the words of its cells, stored and compared as
// they are here and shown in the chosen language.
inline constexpr const char* kColumnHeaders[kTableColumns] = {
    MR_TR_NOOP("Channel", "频道"),     MR_TR_NOOP("Channel", "接收频率(MHz)"), MR_TR_NOOP("Channel", "发射频率(MHz)"),
    MR_TR_NOOP("Channel", "接收信令"), MR_TR_NOOP("Channel", "发射信令"),      MR_TR_NOOP("Channel", "繁忙锁定"),
    MR_TR_NOOP("Channel", "发射功率"), MR_TR_NOOP("Channel", "宽/窄"),         MR_TR_NOOP("Channel", "扫描添加")};

inline constexpr const char* kYes = MR_TR_NOOP("Channel", "是");
inline constexpr const char* kNo = MR_TR_NOOP("Channel", "否");
inline constexpr const char* kHigh = MR_TR_NOOP("Channel", "高");
inline constexpr const char* kLow = MR_TR_NOOP("Channel", "低");
inline constexpr const char* kWide = MR_TR_NOOP("Channel", "宽");
inline constexpr const char* kNarrow = MR_TR_NOOP("Channel", "窄");

inline constexpr int kModelItemCount = 1;
inline constexpr const char* kModelItems[kModelItemCount] = {"MR-415DK"};
inline constexpr const char* kBandItems[kBandCount] = {"136-174MHz", "225-268MHz", "243-288MHz",
                                                       "350-390MHz", "400-470MHz", "460-520MHz"};
inline constexpr int kPttIdItemCount = 4;
inline constexpr const char* kPttIdItems[kPttIdItemCount] = {
    MR_TR_NOOP("Settings", "关闭"), MR_TR_NOOP("Settings", "开始发射"), MR_TR_NOOP("Settings", "结束发射"),
    MR_TR_NOOP("Settings", "两者")};

// Accepted frequency range of each band index, in 10 Hz units.
struct BandLimit {
    std::uint32_t low;
    std::uint32_t high;
};
inline constexpr BandLimit kBandLimits[kBandCount] = {{13600000, 17400000}, {22500000, 26800000}, {24300000, 28800000},
                                                      {35000000, 39000000}, {40000000, 47000000}, {46000000, 52000000}};

using ChannelRow = std::array<std::string, kTableColumns>;

// Cells of channel 1..16 as the table shows them; column 0 is the channel number.
ChannelRow ChannelRowTexts(const RadioImage& image, int channel);

// Header fields as the form loads them. Indexes are list positions; -1 is no selection.
struct HeaderFields {
    int modelIndex = 0;
    int bandIndex = 0;
    int pttIdIndex = 1;
    std::string commandWord;
    std::string ani;

    friend bool operator==(const HeaderFields&, const HeaderFields&) = default;
};
HeaderFields HeaderFromImage(const RadioImage& image);

// The radio's command word: its digit bytes in order, other bytes skipped.
std::string CommandWordFromImage(const RadioImage& image);

// Encodes one table row into channel's record: frequencies, tones and flag bits 0, 2, 3, 4.
// Every other byte and bit of the record is left as it was. Column 0 is not read.
void StoreChannelRow(RadioImage& image, int channel, const ChannelRow& row);

// Writes ani into the ANI bytes: one character each, upper case, a character other than
// 0-9 and A-F as '0'; the bytes after it erased.
void StoreAni(RadioImage& image, const std::string& ani);

// Writes the header fields into band, model, PTT-ID bits, command word and ANI bytes.
void StoreHeader(RadioImage& image, const HeaderFields& header);

}  // namespace mr
