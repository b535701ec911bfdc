#pragma once
// The radio-wide settings, one row each: the single description every part of the program
// reads. A row names the setting's key, the bits it lives in, the dialog that owns it, its
// items (a list's texts, or a check box's on and off), the machine words JSON and YAML give
// them, and how the printed report labels and words it. The dialogs load and store their
// controls through the rows by key; the command line's settings and set, the JSON, the YAML,
// the comparison of images and the report's settings rows read them.
//
// What a list position means in bytes stays with each dialog's mapping (OptionalFunctions.h,
// SideKeys.h, DtmfSettings.h): a row points at the field of SettingsState its control shows.
//
// Adding a setting: its bits in ImageLayout.h and its dialog's mapping, a row here, a line
// that places its control in the dialog (and, when the report lists it, a place in
// kReportPlacement of ReportLayout.cpp), and its words in the catalogues.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/DtmfSettings.h"
#include "model/OptionalFunctions.h"
#include "model/SideKeys.h"

namespace mr {

// What all three dialogs show for one image.
struct SettingsState {
    OptionalFunctionsState optional;
    SideKeyState sideKeys;
    DtmfState dtmf;
};

enum class SettingDialog { kOptionalFunctions, kSideKeys, kDtmf };
inline constexpr int kSettingDialogCount = 3;

// How JSON and YAML type a setting's value. Every kind is null where the control shows no item.
enum class SettingType {
    kNumber,  // the item's number: "30s" -> 30, "50ms" -> 50, "7" -> 7; a list's "off" word ("关", "无") -> 0
    kFlag,    // true for "开" and a ticked check box, false for "关" and an unticked one
    kChoice,  // an ASCII word per item, position for position (SettingRow::words)
};

struct SettingRow {
    const char* key;         // the command line's key, and the control's object name: "battery-save"
    const char* machineKey;  // JSON's and YAML's key: "battery_save"
    std::size_t offset;      // the byte the setting lives in
    std::uint8_t mask;       // and its bits
    SettingDialog dialog;
    const ItemList* items;  // the list's items in order; nullptr for a check box
    SettingType type;
    const ItemList* words;                         // kChoice: each item's machine word; else nullptr
    int& (*position)(SettingsState&);              // a list's selected position
    bool& (*check)(SettingsState&);                // a check box's tick
    const char* reportLabel;                       // the report's label ("Report" context), nullptr when not listed
    std::string (*reportText)(const RadioImage&);  // the report's value for the label
    const char* reportWords;  // the context the report's value is a word of, nullptr for data shown as is
};

// Every setting in key order: timeout, vox, squelch, alarm, voice, battery-save, end-tone,
// power, scrambler, side-key-2-short, side-key-2-long, side-key-3-short, side-key-3-long,
// dtmf-side-tone, dtmf-first-delay, dtmf-interval, dtmf-delay.
const std::vector<SettingRow>& SettingRows();

// The row of a command-line key ("battery-save"), or of a machine key ("battery_save");
// nullptr when it names no setting.
const SettingRow* FindSettingRow(std::string_view key);
const SettingRow* FindSettingRowByMachineKey(std::string_view machineKey);

// The context the settings' names and items are words of.
inline constexpr const char* kSettingsContext = "Settings";

// A check box's texts, and its two positions.
inline constexpr const char* kOn = "on";
inline constexpr const char* kOff = "off";
inline constexpr int kCheckOff = 0;
inline constexpr int kCheckOn = 1;

SettingsState SettingsFromImage(const RadioImage& image);

// The control's position in state: a list's item, kNoSelection, or for a check box kCheckOn
// or kCheckOff. SetSettingPosition changes it.
int SettingPositionIn(const SettingRow& row, const SettingsState& state);
void SetSettingPosition(const SettingRow& row, SettingsState& state, int position);

// How many positions the control has: a list's items, a check box's two.
int SettingPositionCount(const SettingRow& row);

// The text the core keeps for a position: the list's item, "on" or "off", "" for none.
std::string SettingPositionText(const SettingRow& row, int position);

// The typed machine value of a position as JSON writes it: 30, true, "chinese", or null
// for kNoSelection. YAML writes the same scalars.
std::string SettingMachineValue(const SettingRow& row, int position);
// The position whose machine value is value (as SettingMachineValue writes it); kNoSelection
// when none is.
int SettingPositionOfMachineValue(const SettingRow& row, std::string_view value);

// Stores state's controls of dialog into image, as the dialog's OK does.
void StoreSettingsDialog(RadioImage& image, SettingDialog dialog, const SettingsState& state);

// Sets row's bits of image as its dialog's OK would with position selected, and no other
// bit: the rest of the dialog's controls keep their bytes, whatever they would show.
void StoreSettingOnly(RadioImage& image, const SettingRow& row, int position);

}  // namespace mr
