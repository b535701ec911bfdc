/*
 * Translates between the image's option byte, level bytes and signal flags and the dialog's list
 * positions. OptionalFunctionsFromImage reads each field into a position, clamping or deselecting
 * values no list shows. StoreOptionalFunctions writes positions back and leaves the bytes of
 * deselected lists as stored.
 */
#include "model/OptionalFunctions.h"

#include <algorithm>

namespace mr {

namespace {

constexpr int kTimeoutMax = 10;   // 300 s
constexpr int kSquelchMax = 10;   // 10 is kept as a position the list does not have
constexpr int kListedLevels = 9;  // power and VOX lists end at 9

// A position the list has, or no selection.
int Listed(int position, const ItemList& items)
{
    // kNoSelection here makes StoreByte leave that byte alone later.
    return position >= 0 && static_cast<std::size_t>(position) < items.size() ? position : kNoSelection;
}

void StoreByte(std::uint8_t& byte, int position, int factor = 1)
{
    // factor scales a position to the stored value, so power position 4 is written as 4 ×
    // kTxPowerStep.
    if (position != kNoSelection)
        byte = static_cast<std::uint8_t>(position * factor);
}

}  // namespace

OptionalFunctionsState OptionalFunctionsFromImage(const RadioImage& image)
{
    const std::uint8_t options = image[kOptionFlags];
    OptionalFunctionsState state;
    state.alarm = (options & kOptAlarmTone) ? 1 : 0;
    // The bit is inverted: set reads as position 0, clear as position 1.
    state.batterySave = (options & kOptBatterySave) ? 0 : 1;
    const int squelch = image[kSquelchLevel];
    // A 10 passes this test and is then deselected by Listed.
    state.squelch = Listed(squelch <= kSquelchMax ? squelch : 0, SquelchItems());
    const int timeout = image[kTxTimeout];
    state.timeout = timeout <= kTimeoutMax ? timeout : 0;
    // Truncating division capped at 9: with the header's step of 3, a byte of 20 gives position 6.
    state.power = std::min(image[kTxPowerLevel] / kTxPowerStep, kListedLevels);
    state.scrambler = (options & kOptScramblerOff) ? 1 : 0;
    state.vox = Listed(image[kVoxGain], VoxItems());
    // Any other pattern of the mask selects nothing.
    switch (options & kOptVoiceAnnounceMask) {
        case 0:
            state.voice = 0;
            break;
        case kOptVoiceEnglish:
            state.voice = 1;
            break;
        case kOptVoiceChinese:
            state.voice = 2;
            break;
        default:
            state.voice = kNoSelection;
            break;
    }
    state.endTone = (image[kSignalFlags] & kSigEndTone) != 0;
    return state;
}

void StoreOptionalFunctions(RadioImage& image, const OptionalFunctionsState& state)
{
    std::uint8_t& options = image[kOptionFlags];
    SetFlag(options, kOptAlarmTone, state.alarm != 0);
    // Inverted as on reading: only position 1 clears the bit, so kNoSelection sets it.
    SetFlag(options, kOptBatterySave, state.batterySave != 1);
    StoreByte(image[kSquelchLevel], state.squelch);
    StoreByte(image[kTxTimeout], state.timeout);
    StoreByte(image[kTxPowerLevel], state.power, kTxPowerStep);
    SetFlag(options, kOptScramblerOff, state.scrambler != 0);
    StoreByte(image[kVoxGain], state.vox);
    // Indexed by voice position. The range check keeps kNoSelection out of the array and leaves
    // the bit pair as stored.
    static constexpr std::uint8_t kVoiceBits[] = {0, kOptVoiceEnglish, kOptVoiceChinese};
    if (state.voice >= 0 && state.voice < 3)
        SetBits(options, kOptVoiceAnnounceMask, kVoiceBits[state.voice]);
    SetFlag(image[kSignalFlags], kSigEndTone, state.endTone);
}

}  // namespace mr
