/*
 * Converts the two side-key bytes between the image and the dialog's positions. Reading maps codes
 * with no list item to kNoSelection; storing writes such a press's old code back, so an unlisted
 * code survives a load and a store.
 */
#include "model/SideKeys.h"

namespace mr {

namespace {

int Listed(int code)
{
    // A nibble holds 0 to 15; with nine items, codes 9 to 15 become kNoSelection.
    return static_cast<std::size_t>(code) < SideKeyItems().size() ? code : kNoSelection;
}

void StoreKey(std::uint8_t& key, int shortPress, int longPress)
{
    const int high = shortPress == kNoSelection ? ShortPressCode(key) : shortPress;
    const int low = longPress == kNoSelection ? LongPressCode(key) : longPress;
    key = static_cast<std::uint8_t>((high << kSideKeyShortShift) + low);
}

}  // namespace

SideKeyState SideKeysFromImage(const RadioImage& image)
{
    SideKeyState state;
    state.key2Short = Listed(ShortPressCode(image[kSideKey2]));
    state.key2Long = Listed(LongPressCode(image[kSideKey2]));
    state.key3Short = Listed(ShortPressCode(image[kSideKey3]));
    state.key3Long = Listed(LongPressCode(image[kSideKey3]));
    return state;
}

void StoreSideKeys(RadioImage& image, const SideKeyState& state)
{
    StoreKey(image[kSideKey2], state.key2Short, state.key2Long);
    StoreKey(image[kSideKey3], state.key3Short, state.key3Long);
}

}  // namespace mr
