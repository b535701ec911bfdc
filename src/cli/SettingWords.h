#pragma once
// The radio-wide settings' words at the command line's edge. The core keeps and compares its
// own words ("开", "无", "扫描暂时取消"); the user reads them in the chosen language and may type
// them in either.
#include <string>

#include "model/SettingsTexts.h"

namespace mr::cli {

// The position value names in items: what the core takes ("#N", an item's own text, on/off
// for a list that switches something on and off), or an item's text in either language
// (letters in any case). kNoSelection when it names none.
int FindSettingItem(const ItemList& items, const std::string& value);

// A setting's text as settings prints it in the chosen language: an item's text translated;
// "on", "off" and "" as they are.
std::string ShownSettingText(const std::string& text);

}  // namespace mr::cli
