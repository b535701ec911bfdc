#pragma once
// The rules of a radio service a programmed radio has to keep on transmit: which transmit
// frequencies it may use, with which bandwidth and power, and whether receive may differ
// from transmit. The program knows two services (PMR446 and FRS); a user adds the
// frequencies of a licence as a small text file in the rules folder of the data folder.
// The check of an image against them is model/ImageCheck.h.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Message.h"

namespace mr {

enum class BandwidthRule { kAny, kNarrow, kWide };
// kHighMayExceed: the service allows more than the low level but the radio's high level
// may be more than that limit; high gives a warning instead of an error.
enum class PowerRule { kAny, kLow, kHigh, kHighMayExceed };

// Transmit frequencies from low to high (10 Hz units), every step units counted from low
// (0: any frequency of the range), with what a channel on them must keep.
struct TransmitAllowance {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint32_t step = 0;
    BandwidthRule bandwidth = BandwidthRule::kAny;
    PowerRule power = PowerRule::kAny;
    std::string powerLimit;  // the service's power limit as the user reads it, "0.5 W ERP"; may be empty

    bool Allows(std::uint32_t units) const;
};

struct RuleSet {
    std::string name;   // "pmr446", "frs", or the user's file name without its extension
    std::string title;  // as the user reads it: "PMR446", "FRS", the user's name
    std::vector<TransmitAllowance> allowed;
    bool splitAllowed = true;  // receive may differ from transmit
};

inline constexpr const char* kRuleSetPmr446 = "pmr446";
inline constexpr const char* kRuleSetFrs = "frs";
// The name that asks for no service's rules (the radio's own band is always checked).
inline constexpr const char* kRuleSetNone = "none";
inline constexpr const char* kRuleSetExtension = ".rules";

// The services the program knows, in menu order.
const std::vector<RuleSet>& BuiltInRuleSets();

// UserDataFolder()/rules.
std::filesystem::path RuleSetsFolder();

// The names of the sets that can be put in force: the built-in ones, then the user's
// "*.rules" files of folder in name order (a user file named like a built-in set is left out).
std::vector<std::string> RuleSetNames(const std::filesystem::path& folder);

// A user's rule set from its text. Lines hold a keyword and its values; '#' starts a comment:
//     frequency 451.1250 451.1375    transmit frequencies in MHz
//     range 450.0000 450.5000 12.5   a transmit range in MHz, every 12.5 kHz from its low end
//     bandwidth narrow               narrow, wide or any (the default)
//     power low                      low, high or any (the default)
//     split no                       whether receive may differ from transmit: yes (default) or no
// At least one frequency or range. False with error naming the line on a fault.
bool ParseRuleSet(std::string_view text, const std::string& name, RuleSet& set, Message& error);

// The set called name: a built-in one (its name in any case), else folder/name.rules.
// False with error when there is none or its file is faulty.
bool LoadRuleSet(const std::filesystem::path& folder, const std::string& name, RuleSet& set, Message& error);

}  // namespace mr
