/*
 * Builds each settings list once as a function-local static and hands out references to it, so
 * every caller sees the same vector for the rest of the program. Fixed lists are written out;
 * numeric ones come from Digits and Milliseconds. PowerItems and ScramblerItems return the very
 * same objects as SquelchItems and BatterySaveItems. ItemText and FindItem turn positions into
 * texts and back, giving "" or kNoSelection for anything not listed.
 */
#include "model/SettingsTexts.h"

#include <algorithm>

#include "model/TrNoop.h"

namespace mr {

namespace {

// Inclusive at both ends: Digits(0, 9) gives ten items, "0" to "9".
ItemList Digits(int first, int last)
{
    ItemList items;
    for (int n = first; n <= last; ++n)
        items.push_back(std::to_string(n));
    return items;
}

// Counts from 1, so the first item is one step: Milliseconds(50, 90) gives "50ms" through
// "4500ms", and Milliseconds(25, 256) ends at "6400ms".
ItemList Milliseconds(int step, int count)
{
    ItemList items;
    for (int n = 1; n <= count; ++n)
        items.push_back(std::to_string(step * n) + "ms");
    return items;
}

}  // namespace

const ItemList& TimeoutItems()
{
    static const ItemList items = {
        MR_TR_NOOP("Settings", "关"), "30s", "60s", "90s", "120s", "150s", "180s", "210s", "240s", "270s", "300s"};
    return items;
}

const ItemList& VoxItems()
{
    static const ItemList items = [] {
        ItemList list = Digits(1, 9);
        // Put first so position 0 is the none item and position n is the text "n" for n from 1 to
        // 9.
        list.insert(list.begin(), MR_TR_NOOP("Settings", "无"));
        return list;
    }();
    return items;
}

const ItemList& SquelchItems()
{
    static const ItemList items = Digits(0, 9);
    return items;
}

const ItemList& AlarmItems()
{
    static const ItemList items = {MR_TR_NOOP("Settings", "关"), MR_TR_NOOP("Settings", "开")};
    return items;
}

const ItemList& VoiceItems()
{
    static const ItemList items = {MR_TR_NOOP("Settings", "无"), MR_TR_NOOP("Settings", "英文"),
                                   MR_TR_NOOP("Settings", "中文")};
    return items;
}

const ItemList& BatterySaveItems()
{
    static const ItemList items = {MR_TR_NOOP("Settings", "开"), MR_TR_NOOP("Settings", "关")};
    return items;
}

const ItemList& PowerItems()
{
    return SquelchItems();
}

const ItemList& BandwidthItems()
{
    static const ItemList items = {"NARROW", "WIDE"};
    return items;
}

const ItemList& ScramblerItems()
{
    return BatterySaveItems();
}

const ItemList& SideKeyItems()
{
    static const ItemList items = {MR_TR_NOOP("Settings", "无"),          MR_TR_NOOP("Settings", "监听"),
                                   MR_TR_NOOP("Settings", "扫描  开/关"), MR_TR_NOOP("Settings", "扫描暂时取消"),
                                   MR_TR_NOOP("Settings", "高/低 功率"),  MR_TR_NOOP("Settings", "脱网"),
                                   MR_TR_NOOP("Settings", "频率反转"),    MR_TR_NOOP("Settings", "声控 开/关"),
                                   MR_TR_NOOP("Settings", "扰频器 开/关")};
    return items;
}

const ItemList& DtmfFirstDelayItems()
{
    static const ItemList items = Milliseconds(50, 90);
    return items;
}

const ItemList& DtmfStepItems()
{
    static const ItemList items = Milliseconds(25, 256);
    return items;
}

std::string ItemText(const ItemList& items, int position)
{
    // Negative positions, kNoSelection among them, are refused before the cast to an index.
    if (position < 0 || static_cast<std::size_t>(position) >= items.size())
        return {};
    return items[static_cast<std::size_t>(position)];
}

int FindItem(const ItemList& items, std::string_view text)
{
    const auto found = std::find(items.begin(), items.end(), text);
    // Exact comparison; with duplicate texts the first one's position is returned.
    return found == items.end() ? kNoSelection : static_cast<int>(found - items.begin());
}

}  // namespace mr
