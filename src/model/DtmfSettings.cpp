#include "model/DtmfSettings.h"

namespace mr {

DtmfState DtmfFromImage(const RadioImage& image)
{
    DtmfState state;
    const int first = image[kDtmfFirstDelay] - 1;
    state.firstDelay =
        first >= 0 && static_cast<std::size_t>(first) < DtmfFirstDelayItems().size() ? first : kNoSelection;
    state.interval = image[kDtmfInterval];
    state.digitDelay = image[kDtmfDigitDelay];
    state.sideTone = (image[kSignalFlags] & kSigDtmfSideTone) != 0;
    return state;
}

void StoreDtmf(RadioImage& image, const DtmfState& state)
{
    // No selection counts as position -1, so the first-digit byte becomes 0.
    image[kDtmfFirstDelay] = static_cast<std::uint8_t>(state.firstDelay + 1);
    // Every byte value has an item in the other two lists; one without a selection keeps its byte.
    if (state.interval != kNoSelection)
        image[kDtmfInterval] = static_cast<std::uint8_t>(state.interval);
    if (state.digitDelay != kNoSelection)
        image[kDtmfDigitDelay] = static_cast<std::uint8_t>(state.digitDelay);
    SetFlag(image[kSignalFlags], kSigDtmfSideTone, state.sideTone);
}

}  // namespace mr
