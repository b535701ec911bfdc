#pragma once
// The item texts of the settings lists, in the order the lists show them: position n of a
// list is item n. The settings dialogs, the command line and the printed report share them.
#include <string>
#include <string_view>
#include <vector>

#include "model/TrNoop.h"

namespace mr {

// A list's selected position when it selects nothing.
inline constexpr int kNoSelection = -1;

using ItemList = std::vector<std::string>;

// Optional functions.
const ItemList& TimeoutItems();      // "关", "30s" ... "300s": the time-out byte
const ItemList& VoxItems();          // "无", "1" ... "9"
const ItemList& SquelchItems();      // "0" ... "9"
const ItemList& AlarmItems();        // "关", "开"
const ItemList& VoiceItems();        // "无", "英文", "中文"
const ItemList& BatterySaveItems();  // "开", "关"
const ItemList& PowerItems();        // "0" ... "9": power level (hidden list)
const ItemList& BandwidthItems();    // "NARROW", "WIDE" (hidden list, bound to nothing)
const ItemList& ScramblerItems();    // "开", "关" (hidden list)

// Side keys: the item at position n names SideKeyFunction n.
const ItemList& SideKeyItems();

// DTMF timing, every item "<milliseconds>ms".
const ItemList& DtmfFirstDelayItems();  // 50ms ... 4500ms in steps of 50
const ItemList& DtmfStepItems();        // 25ms ... 6400ms in steps of 25: interval and delay

// The items of a list that switches something on and off (alarm, battery save, scrambler).
inline constexpr const char* kItemOn = "开";
inline constexpr const char* kItemOff = "关";

// The texts of the check boxes.
inline constexpr const char* kEndToneText = MR_TR_NOOP("Settings", "结束提示音");
inline constexpr const char* kDtmfSideToneText = MR_TR_NOOP("Settings", "DTMF 侧音");

// Item at position, or "" for no selection or a position the list does not have.
std::string ItemText(const ItemList& items, int position);
// Position of the item whose text is exactly text, or kNoSelection.
int FindItem(const ItemList& items, std::string_view text);

}  // namespace mr
