#include "model/SettingKeys.h"

#include <set>

#include "model/TrNoop.h"

namespace mr {

namespace {

enum class Dialog { kOptionalFunctions, kSideKeys, kDtmf };
constexpr int kDialogCount = 3;

// One list or check box of a dialog. A list has items and position; a check box has check.
// The key is the setting's machine name; the catalogues ("Settings") give its name for people.
struct KeyEntry {
    const char* name;
    std::size_t offset;
    std::uint8_t mask;
    Dialog dialog;
    const ItemList& (*items)();
    int& (*position)(SettingsState&);
    bool& (*check)(SettingsState&);
};

// clang-format off
const KeyEntry kKeys[] = {
    {MR_TR_NOOP("Settings", "timeout"), kTxTimeout, 0xFF, Dialog::kOptionalFunctions, TimeoutItems, [](SettingsState& s) -> int& { return s.optional.timeout; }, nullptr},
    {MR_TR_NOOP("Settings", "vox"), kVoxGain, 0xFF, Dialog::kOptionalFunctions, VoxItems, [](SettingsState& s) -> int& { return s.optional.vox; }, nullptr},
    {MR_TR_NOOP("Settings", "squelch"), kSquelchLevel, 0xFF, Dialog::kOptionalFunctions, SquelchItems, [](SettingsState& s) -> int& { return s.optional.squelch; }, nullptr},
    {MR_TR_NOOP("Settings", "alarm"), kOptionFlags, kOptAlarmTone, Dialog::kOptionalFunctions, AlarmItems, [](SettingsState& s) -> int& { return s.optional.alarm; }, nullptr},
    {MR_TR_NOOP("Settings", "voice"), kOptionFlags, kOptVoiceAnnounceMask, Dialog::kOptionalFunctions, VoiceItems, [](SettingsState& s) -> int& { return s.optional.voice; }, nullptr},
    {MR_TR_NOOP("Settings", "battery-save"), kOptionFlags, kOptBatterySave, Dialog::kOptionalFunctions, BatterySaveItems, [](SettingsState& s) -> int& { return s.optional.batterySave; }, nullptr},
    {MR_TR_NOOP("Settings", "end-tone"), kSignalFlags, kSigEndTone, Dialog::kOptionalFunctions, nullptr, nullptr, [](SettingsState& s) -> bool& { return s.optional.endTone; }},
    {MR_TR_NOOP("Settings", "power"), kTxPowerLevel, 0xFF, Dialog::kOptionalFunctions, PowerItems, [](SettingsState& s) -> int& { return s.optional.power; }, nullptr},
    {MR_TR_NOOP("Settings", "scrambler"), kOptionFlags, kOptScramblerOff, Dialog::kOptionalFunctions, ScramblerItems, [](SettingsState& s) -> int& { return s.optional.scrambler; }, nullptr},
    {MR_TR_NOOP("Settings", "side-key-2-short"), kSideKey2, kSideKeyShortMask, Dialog::kSideKeys, SideKeyItems, [](SettingsState& s) -> int& { return s.sideKeys.key2Short; }, nullptr},
    {MR_TR_NOOP("Settings", "side-key-2-long"), kSideKey2, kSideKeyNibble, Dialog::kSideKeys, SideKeyItems, [](SettingsState& s) -> int& { return s.sideKeys.key2Long; }, nullptr},
    {MR_TR_NOOP("Settings", "side-key-3-short"), kSideKey3, kSideKeyShortMask, Dialog::kSideKeys, SideKeyItems, [](SettingsState& s) -> int& { return s.sideKeys.key3Short; }, nullptr},
    {MR_TR_NOOP("Settings", "side-key-3-long"), kSideKey3, kSideKeyNibble, Dialog::kSideKeys, SideKeyItems, [](SettingsState& s) -> int& { return s.sideKeys.key3Long; }, nullptr},
    {MR_TR_NOOP("Settings", "dtmf-side-tone"), kSignalFlags, kSigDtmfSideTone, Dialog::kDtmf, nullptr, nullptr, [](SettingsState& s) -> bool& { return s.dtmf.sideTone; }},
    {MR_TR_NOOP("Settings", "dtmf-first-delay"), kDtmfFirstDelay, 0xFF, Dialog::kDtmf, DtmfFirstDelayItems, [](SettingsState& s) -> int& { return s.dtmf.firstDelay; }, nullptr},
    {MR_TR_NOOP("Settings", "dtmf-interval"), kDtmfInterval, 0xFF, Dialog::kDtmf, DtmfStepItems, [](SettingsState& s) -> int& { return s.dtmf.interval; }, nullptr},
    {MR_TR_NOOP("Settings", "dtmf-delay"), kDtmfDigitDelay, 0xFF, Dialog::kDtmf, DtmfStepItems, [](SettingsState& s) -> int& { return s.dtmf.digitDelay; }, nullptr},
};
// clang-format on

const KeyEntry* FindKey(std::string_view name)
{
    for (const KeyEntry& entry : kKeys)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

std::string KeyText(const KeyEntry& entry, SettingsState& state)
{
    if (entry.check)
        return entry.check(state) ? kOn : kOff;
    return ItemText(entry.items(), entry.position(state));
}

}  // namespace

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
    const KeyEntry* entry = FindKey(key);
    return entry && entry->items ? &entry->items() : nullptr;
}

bool IsSettingKey(std::string_view key)
{
    return FindKey(key) != nullptr;
}

SettingsState SettingsFromImage(const RadioImage& image)
{
    return {OptionalFunctionsFromImage(image), SideKeysFromImage(image), DtmfFromImage(image)};
}

const std::vector<SettingPlace>& SettingPlaces()
{
    static const std::vector<SettingPlace> places = [] {
        std::vector<SettingPlace> list;
        for (const KeyEntry& entry : kKeys)
            list.push_back({entry.name, entry.offset, entry.mask});
        return list;
    }();
    return places;
}

const std::vector<std::string>& SettingKeyNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const KeyEntry& entry : kKeys)
            list.emplace_back(entry.name);
        return list;
    }();
    return names;
}

std::vector<std::pair<std::string, std::string>> SettingTexts(const RadioImage& image)
{
    SettingsState state = SettingsFromImage(image);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const KeyEntry& entry : kKeys)
        texts.emplace_back(entry.name, KeyText(entry, state));
    return texts;
}

bool ApplySettings(RadioImage& image, const std::vector<SettingAssignment>& assignments, std::string& error)
{
    SettingsState state = SettingsFromImage(image);
    bool opened[kDialogCount] = {};
    std::set<std::string> given;
    for (const SettingAssignment& assignment : assignments) {
        const KeyEntry* entry = FindKey(assignment.key);
        if (!entry) {
            error = "unknown setting \"" + assignment.key + "\"";
            return false;
        }
        if (!given.insert(assignment.key).second) {
            error = "setting \"" + assignment.key + "\" is given twice";
            return false;
        }
        if (entry->check) {
            if (assignment.value != kOn && assignment.value != kOff) {
                error = "setting \"" + assignment.key + "\" is \"on\" or \"off\", not \"" + assignment.value + "\"";
                return false;
            }
            entry->check(state) = assignment.value == kOn;
        } else {
            const int position = SettingPosition(entry->items(), assignment.value);
            if (position == kNoSelection) {
                error = "setting \"" + assignment.key + "\" has no item \"" + assignment.value + "\"; it takes " +
                        ItemsSummary(entry->items(), [](const std::string& item) { return item; }) + " or #0 ... #" +
                        std::to_string(entry->items().size() - 1);
                return false;
            }
            entry->position(state) = position;
        }
        opened[static_cast<int>(entry->dialog)] = true;
    }
    if (opened[static_cast<int>(Dialog::kOptionalFunctions)])
        StoreOptionalFunctions(image, state.optional);
    if (opened[static_cast<int>(Dialog::kSideKeys)])
        StoreSideKeys(image, state.sideKeys);
    if (opened[static_cast<int>(Dialog::kDtmf)])
        StoreDtmf(image, state.dtmf);
    return true;
}

}  // namespace mr
