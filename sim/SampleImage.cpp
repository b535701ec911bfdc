#include "sim/SampleImage.h"

#include "model/FormTexts.h"
#include "model/ImageLayout.h"

namespace mr::sim {

namespace {

// Rows as the channel table shows them: number, rx, tx, rx tone, tx tone, busy lock, power,
// width, scan add.
const ChannelRow kSampleChannels[] = {
    {"1", "435.12500", "435.12500", "67.0", "67.0", "否", "高", "宽", "是"},
    {"2", "446.00625", "446.00625", "D023N", "D023N", "否", "低", "窄", "是"},
    {"3", "440.50000", "445.50000", "D754I", "D754I", "是", "高", "宽", "是"},
    {"4", "462.56250", "462.56250", "OFF", "OFF", "否", "高", "宽", "否"},
    {"5", "409.75000", "409.75000", "88.5", "100.0", "是", "高", "窄", "是"},
    {"6", "468.87500", "468.87500", "OFF", "254.1", "是", "低", "窄", "否"},
};

}  // namespace

RadioImage SampleImage()
{
    RadioImage image = NewDocumentImage();
    int channel = 1;
    for (const ChannelRow& row : kSampleChannels) {
        StoreChannelRow(image, channel++, row);
    }
    HeaderFields header;
    header.modelIndex = 0;
    header.bandIndex = 4;   // 400-470MHz
    header.pttIdIndex = 3;  // both
    header.commandWord = "";
    header.ani = "12AB";
    StoreHeader(image, header);

    // Alarm tone on, battery save off, no voice announcement, scrambler on.
    image[kOptionFlags] = static_cast<std::uint8_t>(kOptAlarmTone | 0x04);
    image[kSquelchLevel] = 3;
    image[kTxTimeout] = 2;         // 60 s
    image[kTxPowerLevel] = 6 * 3;  // level 6
    image[kSideKey2] = 0x34;       // short press function 3, long press 4
    image[kSideKey3] = 0x56;
    image[kVoxGain] = 4;
    // PTT-ID both (set above), DTMF side tone off, end-of-transmission tone on.
    image[kSignalFlags] = static_cast<std::uint8_t>((image[kSignalFlags] & kSigPttIdMask) | kSigEndTone);
    image[kDtmfFirstDelay] = 4;  // 200 ms
    image[kDtmfInterval] = 3;    // 100 ms
    image[kDtmfDigitDelay] = 1;  // 50 ms
    image[kLowPowerTune] = 85;
    image[kHighPowerTune] = 170;
    return image;
}

}  // namespace mr::sim
