#pragma once
// The optional functions dialog's mapping: the image's switches and levels to the
// positions its lists show, and the positions back into the image on OK.
#include "model/RadioImage.h"
#include "model/SettingsTexts.h"

namespace mr {

// Positions in the lists of SettingsTexts.h; kNoSelection where a list selects nothing.
struct OptionalFunctionsState {
    int timeout = 0;      // TimeoutItems
    int vox = 0;          // VoxItems
    int squelch = 0;      // SquelchItems
    int alarm = 0;        // AlarmItems
    int voice = 0;        // VoiceItems
    int batterySave = 0;  // BatterySaveItems
    bool endTone = false;
    int power = 0;      // PowerItems (a hidden list)
    int scrambler = 0;  // ScramblerItems (a hidden list)
    bool operator==(const OptionalFunctionsState&) const = default;
};

// What a list selects when the user types into its text field: time-out "60s", alarm "开",
// squelch "4", power "9". The voice, VOX and battery-save lists keep the text and select
// nothing.
inline constexpr int kTimeoutOnEdit = 2;
inline constexpr int kAlarmOnEdit = 1;
inline constexpr int kSquelchOnEdit = 4;
inline constexpr int kPowerOnEdit = 9;

// Stored values the lists cannot show are clamped: a time-out above 10 shows "关", a squelch
// level above 10 shows "0", a power level above 9 shows "9". A squelch level of 10, a VOX
// level above 9 and the voice bit pair 1 0 select nothing.
OptionalFunctionsState OptionalFunctionsFromImage(const RadioImage& image);

// Writes the alarm, battery-save, voice and scrambler bits of 0x3C0, the squelch, time-out,
// power and VOX bytes and the end-tone bit of 0x3C8. Every other bit is left as it was, and
// so is every byte or bit pair whose list selects nothing (except battery save, which no
// selection switches on). The power byte always becomes 3 x level.
void StoreOptionalFunctions(RadioImage& image, const OptionalFunctionsState& state);

}  // namespace mr
