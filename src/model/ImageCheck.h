#pragma once
// The check an image goes through before it is written: the radio's own band and model
// (always), general slips (always) and the rules of the services in force. Each finding
// names its place (a channel's cell or a radio-wide field), what is wrong and what would be
// right. A pure function: the window, the command line, the station and the page call it.
#include <string>
#include <vector>

#include "model/Message.h"
#include "model/RadioImage.h"
#include "model/TransmitRules.h"

namespace mr {

enum class FindingSeverity {
    kWarning,  // probably unintended
    kError,    // the radio would be set up against the rules or against its own hardware
};

// The checks that are always made, named like rule sets in a finding.
inline constexpr const char* kRuleSetBand = "band";
inline constexpr const char* kRuleSetGeneral = "general";

struct Finding {
    FindingSeverity severity = FindingSeverity::kError;
    std::string ruleSet;  // kRuleSetBand, kRuleSetGeneral or a RuleSet's name
    std::string code;     // what kind of finding, for machines: "out_of_band", "split", ...
    int channel = 0;      // 1..16; 0 for a radio-wide field
    int column = 0;       // the channel table's column (0: the whole channel); 0 for a field
    std::string key;      // machine key of the place: a channel cell's ("tx_freq_mhz"), "band", "model"
    Message what;         // what is wrong
    Message right;        // what would be right
    // The value found and the value that would be right, for machines, the same in every
    // language: "446.01000", "high", "wide", "0xEF", a range "400.00000-470.00000".
    std::string found;
    std::string expected;
};

// Findings of image: the radio's band and model, the general warnings, then each set of
// ruleSets in turn; within each, by channel and column.
std::vector<Finding> CheckImage(const RadioImage& image, const std::vector<RuleSet>& ruleSets);

bool HasErrors(const std::vector<Finding>& findings);
// "rules:code:channel:key" of each error, as the audit record of a write over them keeps it.
std::vector<std::string> ErrorKeys(const std::vector<Finding>& findings);

// Where a finding is, for the user: "channel 3, 发射频率(MHz)", or the field's name.
Message FindingPlace(const Finding& finding);
// "error<TAB>place<TAB>what<TAB>right" as the user reads it, severity included.
Message FindingLine(const Finding& finding);
// A JSON array of {"severity","rules","code","channel","key","found","expected"} objects:
// the same whatever the interface language.
std::string FindingsJson(const std::vector<Finding>& findings);

}  // namespace mr
