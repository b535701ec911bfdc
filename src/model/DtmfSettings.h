#pragma once
// The DTMF dialog's mapping: side tone and the three timings.
#include "model/RadioImage.h"
#include "model/SettingsTexts.h"

namespace mr {

struct DtmfState {
    bool sideTone = false;
    int firstDelay = 0;  // DtmfFirstDelayItems; kNoSelection for a byte outside 1..90
    int interval = 0;    // DtmfStepItems
    int digitDelay = 0;  // DtmfStepItems
    bool operator==(const DtmfState&) const = default;
};

DtmfState DtmfFromImage(const RadioImage& image);

// Writes 0x3C9..0x3CB and bit 2 of 0x3C8. A first-digit list with no selection stores 0.
void StoreDtmf(RadioImage& image, const DtmfState& state);

}  // namespace mr
