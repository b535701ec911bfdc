/*
 * Builds the demo radio's image by starting from a new document and overwriting parts of it: six
 * channel rows, the header fields, the optional functions, the side keys, the DTMF timing and the
 * two power-tuning bytes.
 */
#include "sim/SampleImage.h"

#include "model/DtmfSettings.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/OptionalFunctions.h"
#include "model/SideKeys.h"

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
    // Channels are numbered from 1 in table order, so the six rows fill channels 1 to 6.
    for (const ChannelRow& row : kSampleChannels) {
        StoreChannelRow(image, channel++, row);
    }
    // Unlike the options below, the header starts from a default HeaderFields rather than from the
    // image, so any field not set here is stored with its default.
    HeaderFields header;
    header.modelIndex = 0;
    header.bandIndex = 4;   // 400-470MHz
    header.pttIdIndex = 3;  // both
    header.commandWord = "";
    header.ani = "12AB";
    StoreHeader(image, header);

    // The options are read back from the image first, so fields not set below keep the new
    // document's values.
    OptionalFunctionsState options = OptionalFunctionsFromImage(image);
    options.alarm = FindItem(AlarmItems(), "开");
    options.batterySave = FindItem(BatterySaveItems(), "关");
    options.voice = FindItem(VoiceItems(), "无");
    options.scrambler = FindItem(ScramblerItems(), "开");
    options.squelch = 3;
    options.timeout = FindItem(TimeoutItems(), "60s");
    options.power = 6;
    options.vox = 4;
    options.endTone = true;
    StoreOptionalFunctions(image, options);

    StoreSideKeys(image, {kKeyScanPause, kKeyPower, kKeyTalkAround, kKeyReverse});

    DtmfState dtmf;
    dtmf.sideTone = false;
    dtmf.firstDelay = FindItem(DtmfFirstDelayItems(), "200ms");
    dtmf.interval = FindItem(DtmfStepItems(), "100ms");
    dtmf.digitDelay = FindItem(DtmfStepItems(), "50ms");
    StoreDtmf(image, dtmf);

    // The tuning bytes are written straight into the image at their addresses.
    image[kLowPowerTune] = 85;
    image[kHighPowerTune] = 170;
    return image;
}

}  // namespace mr::sim
