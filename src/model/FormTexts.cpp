/*
 * Converts between a radio image and the texts of the main form: one channel record to a row of
 * cell texts and back, and the header bytes to header fields and back. The readers drop or fold
 * bytes that are not valid characters. The store functions write only their own bytes and bits, so
 * the rest of the record or image survives a round trip. StoreHeader finishes by calling StoreAni.
 */
#include "model/FormTexts.h"

#include "model/Codecs.h"

namespace mr {

ChannelRow ChannelRowTexts(const RadioImage& image, int channel)
{
    const std::uint8_t* rec = image.data() + ChannelOffset(channel);
    ChannelRow row;
    row[kColChannel] = std::to_string(channel);
    row[kColRxFreq] = FrequencyToText(rec + kRecRxFreq);
    row[kColTxFreq] = FrequencyToText(rec + kRecTxFreq);
    // The tone's low byte sits at the field's offset and its high byte right after; ToneToText and
    // TextToTone take and give the high byte first.
    row[kColRxTone] = ToneToText(rec[kRecRxTone + 1], rec[kRecRxTone]);
    row[kColTxTone] = ToneToText(rec[kRecTxTone + 1], rec[kRecTxTone]);
    // The four flag columns stay empty for a channel with neither frequency, so an unused channel
    // shows blank cells there.
    if (FrequencyPresent(rec + kRecRxFreq) || FrequencyPresent(rec + kRecTxFreq)) {
        const std::uint8_t flags = rec[kRecFlags];
        // The bit is set when busy lock is off, so a clear bit shows yes.
        row[kColBusyLock] = (flags & kFlagBusyLockOff) ? kNo : kYes;
        row[kColPower] = (flags & kFlagHighPower) ? kHigh : kLow;
        row[kColWidth] = (flags & kFlagNarrow) ? kNarrow : kWide;
        row[kColScanAdd] = (flags & kFlagScanAdd) ? kYes : kNo;
    }
    return row;
}

std::string CommandWordFromImage(const RadioImage& image)
{
    std::string word;
    for (std::size_t i = 0; i < kCommandWordLength; ++i) {
        const std::uint8_t c = image[kCommandWord + i];
        // Bytes that are not digits, such as erased ones, are skipped, so the word can be shorter
        // than kCommandWordLength.
        if (c >= '0' && c <= '9')
            word += static_cast<char>(c);
    }
    return word;
}

HeaderFields HeaderFromImage(const RadioImage& image)
{
    HeaderFields h;
    for (std::size_t k = 0; k < kAniLength; ++k) {
        const std::uint8_t c = image[kAniCode + k];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
            h.ani += static_cast<char>(c);
        else if (c >= 'a' && c <= 'f')
            h.ani += static_cast<char>(c - 'a' + 'A');
    }
    const int band = image[kBandCode] - kBandCodeBase;
    // An unknown band byte shows the first band rather than no selection.
    h.bandIndex = (band >= 0 && band < kBandCount) ? band : 0;
    h.pttIdIndex = image[kSignalFlags] & kSigPttIdMask;
    // A code far above the list falls back to the first model; anything else that is
    // not on the list leaves the field without a selection.
    const int model = static_cast<int>(image[kModelCode]) - kModelCodeBase;
    // Example: code kModelCodeBase + 1 gives 1, which is past the single item, so -1;
    // kModelCodeBase + 11 gives 11, so 0.
    if (model > 10)
        h.modelIndex = 0;
    else
        h.modelIndex = (model >= 0 && model < kModelItemCount) ? model : -1;
    h.commandWord = CommandWordFromImage(image);
    return h;
}

void StoreChannelRow(RadioImage& image, int channel, const ChannelRow& row)
{
    std::uint8_t* rec = image.data() + ChannelOffset(channel);
    UnitsToBytes(TextToUnits(row[kColRxFreq]), rec + kRecRxFreq);
    UnitsToBytes(TextToUnits(row[kColTxFreq]), rec + kRecTxFreq);
    const auto [rxHigh, rxLow] = TextToTone(row[kColRxTone]);
    rec[kRecRxTone + 1] = rxHigh;
    rec[kRecRxTone] = rxLow;
    const auto [txHigh, txLow] = TextToTone(row[kColTxTone]);
    rec[kRecTxTone + 1] = txHigh;
    rec[kRecTxTone] = txLow;

    // Only the bits in kFlagsOwned are cleared and rebuilt; the rest of the flag byte is kept.
    std::uint8_t flags = rec[kRecFlags] & static_cast<std::uint8_t>(~kFlagsOwned);
    // Busy-lock-off and narrow are set unless the cell holds exactly the yes or wide word, while
    // high power and scan add need an exact match, so an empty row stores busy lock off, low
    // power, narrow and no scan.
    if (row[kColBusyLock] != kYes)
        flags |= kFlagBusyLockOff;
    if (row[kColPower] == kHigh)
        flags |= kFlagHighPower;
    if (row[kColWidth] != kWide)
        flags |= kFlagNarrow;
    if (row[kColScanAdd] == kYes)
        flags |= kFlagScanAdd;
    rec[kRecFlags] = flags;
}

void StoreAni(RadioImage& image, const std::string& ani)
{
    for (std::size_t i = 0; i < kAniLength; ++i) {
        // Characters past kAniLength are ignored; a shorter text leaves the remaining bytes
        // erased.
        if (i < ani.size()) {
            const char c = ani[i];
            std::uint8_t b = '0';
            if (c >= 'A' && c <= 'F')
                b = static_cast<std::uint8_t>(c);
            else if (c >= 'a' && c <= 'f')
                b = static_cast<std::uint8_t>(c - 'a' + 'A');
            else if (c >= '0' && c <= '9')
                b = static_cast<std::uint8_t>(c);
            image[kAniCode + i] = b;
        } else {
            image[kAniCode + i] = kErased;
        }
    }
}

void StoreHeader(RadioImage& image, const HeaderFields& header)
{
    image[kBandCode] = static_cast<std::uint8_t>(header.bandIndex + kBandCodeBase);
    image[kModelCode] = static_cast<std::uint8_t>(header.modelIndex + kModelCodeBase);
    image[kSignalFlags] = static_cast<std::uint8_t>((image[kSignalFlags] & ~kSigPttIdMask) |
                                                    static_cast<std::uint8_t>(header.pttIdIndex));
    for (std::size_t i = 0; i < kCommandWordLength; ++i) {
        if (i < header.commandWord.size()) {
            const char c = header.commandWord[i];
            // A non-digit character is stored as '0'.
            image[kCommandWord + i] = static_cast<std::uint8_t>('0' + ((c >= '0' && c <= '9') ? c - '0' : 0));
        } else {
            image[kCommandWord + i] = kErased;
        }
    }
    StoreAni(image, header.ani);
}

}  // namespace mr
