/*
 * Links setting keys to the rows that place them in the radio image, and turns user-given values
 * into list positions. SettingTexts reads every row's shown position out of an image.
 * ApplySettings checks every assignment before storing any, then writes only the masked bits of
 * the given keys. The place and name lists are built from SettingRows once, then shared.
 */
#include "model/SettingKeys.h"

#include <set>

namespace mr {

int SettingPosition(const ItemList& items, const std::string& value)
{
    // A two-item on/off list also takes kOn and kOff, mapped to wherever its on and off items sit.
    if ((value == kOn || value == kOff) && items.size() == 2) {
        const int on = FindItem(items, kItemOn);
        const int off = FindItem(items, kItemOff);
        if (on != kNoSelection && off != kNoSelection)
            return value == kOn ? on : off;
    }
    // "#n" with one to three digits picks position n directly; the length cap keeps stoi far from
    // overflow. With five items, "#3" gives 3 and "#7" gives kNoSelection.
    if (value.size() > 1 && value[0] == '#' && value.size() <= 4 &&
        value.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int position = std::stoi(value.substr(1));
        return static_cast<std::size_t>(position) < items.size() ? position : kNoSelection;
    }
    // Anything else must match an item's text.
    return FindItem(items, value);
}

std::string ItemsSummary(const ItemList& items, const std::function<std::string(const std::string&)>& shown)
{
    constexpr std::size_t kShortList = 11;
    auto quoted = [&shown](const std::string& item) { return "\"" + shown(item) + "\""; };
    // A list of more than 11 items shows only its ends: 12 items give "first" ... "last".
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
    // Built on the first call and kept for the program's lifetime, in SettingRows order.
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

int ShownSettingPosition(const SettingRow& row, const RadioImage& image)
{
    // The image is decoded to the dialog's state and stored back into a copy. If that round trip
    // changes any of the row's bits, the dialog cannot show the byte, and no position is given.
    const SettingsState state = SettingsFromImage(image);
    RadioImage stored = image;
    StoreSettingsDialog(stored, row.dialog, state);
    return ((image[row.offset] ^ stored[row.offset]) & row.mask) == 0 ? SettingPositionIn(row, state) : kNoSelection;
}

std::vector<std::pair<std::string, std::string>> SettingTexts(const RadioImage& image)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SettingRow& row : SettingRows())
        texts.emplace_back(row.key, SettingPositionText(row, ShownSettingPosition(row, image)));
    return texts;
}

bool ApplySettings(RadioImage& image, const std::vector<SettingAssignment>& assignments, std::string& error)
{
    // Changes are gathered first, so an error on any assignment returns before the image is
    // touched.
    std::vector<std::pair<const SettingRow*, int>> changes;
    std::set<std::string> given;
    for (const SettingAssignment& assignment : assignments) {
        const SettingRow* row = FindSettingRow(assignment.key);
        if (!row) {
            error = "unknown setting \"" + assignment.key + "\"";
            return false;
        }
        // A key given twice is refused, even with the same value both times.
        if (!given.insert(assignment.key).second) {
            error = "setting \"" + assignment.key + "\" is given twice";
            return false;
        }
        if (row->check) {
            if (assignment.value != kOn && assignment.value != kOff) {
                error = "setting \"" + assignment.key + "\" is \"on\" or \"off\", not \"" + assignment.value + "\"";
                return false;
            }
            changes.emplace_back(row, assignment.value == kOn ? kCheckOn : kCheckOff);
        } else {
            const int position = SettingPosition(*row->items, assignment.value);
            if (position == kNoSelection) {
                // The error names the accepted items and the positional range: a three-item list
                // says "#0 ... #2".
                error = "setting \"" + assignment.key + "\" has no item \"" + assignment.value + "\"; it takes " +
                        ItemsSummary(*row->items, [](const std::string& item) { return item; }) + " or #0 ... #" +
                        std::to_string(row->items->size() - 1);
                return false;
            }
            changes.emplace_back(row, position);
        }
    }
    // Only the bits of the keys given change: a dialog's OK would also rewrite its other
    // controls, and a value none of them can show (a squelch byte of 0xFF) would be lost.
    for (const auto& [row, position] : changes)
        StoreSettingOnly(image, *row, position);
    return true;
}

}  // namespace mr
