#pragma once
// Side keys 2 and 3: a function for a short and one for a long press of each, stored as two
// 4-bit codes per byte.
#include <cstdint>

#include "model/RadioImage.h"
#include "model/SettingsTexts.h"

namespace mr {

// The 4-bit code of a side-key press. Codes 9 to 15 name no function.
enum SideKeyFunction : int {
    kKeyNone = 0,
    kKeyMonitor = 1,
    kKeyScan = 2,
    kKeyScanPause = 3,
    kKeyPower = 4,
    kKeyTalkAround = 5,
    kKeyReverse = 6,
    kKeyVox = 7,
    kKeyScrambler = 8,
};

inline constexpr int ShortPressCode(std::uint8_t key)
{
    return key >> kSideKeyShortShift;
}
inline constexpr int LongPressCode(std::uint8_t key)
{
    return key & kSideKeyNibble;
}

// Positions in SideKeyItems (position = code); kNoSelection for a code without an item.
struct SideKeyState {
    int key2Short = 0;
    int key2Long = 0;
    int key3Short = 0;
    int key3Long = 0;
    bool operator==(const SideKeyState&) const = default;
};

SideKeyState SideKeysFromImage(const RadioImage& image);

// Writes 0x3C5 and 0x3C6. A press whose list selects nothing keeps the code it had.
void StoreSideKeys(RadioImage& image, const SideKeyState& state);

}  // namespace mr
