#include "model/SettingKeys.h"

#include <set>

namespace mr {

int SettingPosition(const ItemList& items, const std::string& value)
{
    if ((value == kOn || value == kOff) && items.size() == 2) {
        const int on = FindItem(items, kItemOn);
        const int off = FindItem(items, kItemOff);
        if (on != kNoSelection && off != kNoSelection)
            return value == kOn ? on : off;
    }
    if (value.size() > 1 && value[0] == '#' && value.size() <= 4 &&
        value.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int position = std::stoi(value.substr(1));
        return static_cast<std::size_t>(position) < items.size() ? position : kNoSelection;
    }
    return FindItem(items, value);
}

std::string ItemsSummary(const ItemList& items, const std::function<std::string(const std::string&)>& shown)
{
    constexpr std::size_t kShortList = 11;
    auto quoted = [&shown](const std::string& item) { return "\"" + shown(item) + "\""; };
    if (items.size() > kShortList)
        return quoted(items.front()) + " ... " + quoted(items.back());
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + quoted(item);
    return text;
}

const ItemList* SettingItems(std::string_view key)
{
    const SettingRow* row = FindSettingRow(key);
    return row ? row->items : nullptr;
}

bool IsSettingKey(std::string_view key)
{
    return FindSettingRow(key) != nullptr;
}

const std::vector<SettingPlace>& SettingPlaces()
{
    static const std::vector<SettingPlace> places = [] {
        std::vector<SettingPlace> list;
        for (const SettingRow& row : SettingRows())
            list.push_back({row.key, row.offset, row.mask});
        return list;
    }();
    return places;
}

const std::vector<std::string>& SettingKeyNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const SettingRow& row : SettingRows())
            list.emplace_back(row.key);
        return list;
    }();
    return names;
}

std::vector<std::pair<std::string, std::string>> SettingTexts(const RadioImage& image)
{
    const SettingsState state = SettingsFromImage(image);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SettingRow& row : SettingRows())
        texts.emplace_back(row.key, SettingPositionText(row, SettingPositionIn(row, state)));
    return texts;
}

bool ApplySettings(RadioImage& image, const std::vector<SettingAssignment>& assignments, std::string& error)
{
    SettingsState state = SettingsFromImage(image);
    bool opened[kSettingDialogCount] = {};
    std::set<std::string> given;
    for (const SettingAssignment& assignment : assignments) {
        const SettingRow* row = FindSettingRow(assignment.key);
        if (!row) {
            error = "unknown setting \"" + assignment.key + "\"";
            return false;
        }
        if (!given.insert(assignment.key).second) {
            error = "setting \"" + assignment.key + "\" is given twice";
            return false;
        }
        if (row->check) {
            if (assignment.value != kOn && assignment.value != kOff) {
                error = "setting \"" + assignment.key + "\" is \"on\" or \"off\", not \"" + assignment.value + "\"";
                return false;
            }
            row->check(state) = assignment.value == kOn;
        } else {
            const int position = SettingPosition(*row->items, assignment.value);
            if (position == kNoSelection) {
                error = "setting \"" + assignment.key + "\" has no item \"" + assignment.value + "\"; it takes " +
                        ItemsSummary(*row->items, [](const std::string& item) { return item; }) + " or #0 ... #" +
                        std::to_string(row->items->size() - 1);
                return false;
            }
            row->position(state) = position;
        }
        opened[static_cast<int>(row->dialog)] = true;
    }
    for (const SettingDialog dialog :
         {SettingDialog::kOptionalFunctions, SettingDialog::kSideKeys, SettingDialog::kDtmf})
        if (opened[static_cast<int>(dialog)])
            StoreSettingsDialog(image, dialog, state);
    return true;
}

}  // namespace mr
