#pragma once
// The radio-wide settings of the three settings dialogs by name, for the command line and for
// comparing images: one key per list or check box (a row of SettingsTable.h), its text as the
// dialog shows it, and setting values by key as if the dialog that owns them had been opened
// and OK pressed.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/SettingsTable.h"

namespace mr {

// The keys in their fixed order: timeout, vox, squelch, alarm, voice, battery-save, end-tone,
// power, scrambler, side-key-2-short, side-key-2-long, side-key-3-short, side-key-3-long,
// dtmf-side-tone, dtmf-first-delay, dtmf-interval, dtmf-delay.
const std::vector<std::string>& SettingKeyNames();

// Where a key lives in the image: one byte and the bits of it that the key shows. The bits
// no key covers (0x3C2, bits 2, 6 and 7 of 0x3C0, the PTT-ID and bits 4 to 7 of 0x3C8) are
// the form's or the radio's own.
struct SettingPlace {
    const char* key;
    std::size_t offset;
    std::uint8_t mask;
};
// In key order; the comparison of images names the settings by these.
const std::vector<SettingPlace>& SettingPlaces();

// key and text for every key, in order. The text is the selected item, "on" or "off" for a
// check box, "" for no selection and for a stored value no item stands for.
std::vector<std::pair<std::string, std::string>> SettingTexts(const RadioImage& image);

// The control's position for image as the dialogs show it, or kNoSelection where the stored
// value is one no item stands for (a squelch byte of 0xFF shows as the first item, which its
// dialog's OK would store as 0).
int ShownSettingPosition(const SettingRow& row, const RadioImage& image);

// The items of key's list in order; null for a check box or a key that names no setting.
const ItemList* SettingItems(std::string_view key);
// Whether key names a setting.
bool IsSettingKey(std::string_view key);
// The position value names in items as the core spells it: "#N", an item's exact text, or
// "on"/"off" in a list of just "开" and "关"; kNoSelection when it names none.
int SettingPosition(const ItemList& items, const std::string& value);
// The items of a list for a message, each as shown(item) gives it: all of a short list, the
// ends of a long one ("a", "b", "c" or "a" ... "z").
std::string ItemsSummary(const ItemList& items, const std::function<std::string(const std::string&)>& shown);

// One "key=value" of a change: value is an item's exact text, "#N" for position N (counting
// from 0), or "on"/"off" for a check box and for a list of just "开" and "关".
struct SettingAssignment {
    std::string key;
    std::string value;
};

// Applies the assignments: each key's bits become what its dialog stores for the given item;
// every other bit, the other keys of the same dialog included, stays as it was.
// An unknown key, a key given twice or a value its list does not hold leaves image untouched
// and returns false with error naming the key and the value.
bool ApplySettings(RadioImage& image, const std::vector<SettingAssignment>& assignments, std::string& error);

}  // namespace mr
