/*
 * Turns --rules, or the remembered rule-set choice when --rules is absent, into loaded rule sets,
 * and prints check findings one per line through the message translator.
 */
#include "cli/TransmitCheck.h"

#include "frontend/AppSettings.h"
#include "frontend/MessageText.h"

namespace mr::cli {

bool RuleSetsFromArgs(const ParsedArgs& parsed, std::vector<RuleSet>& sets, Message& error)
{
    const auto given = parsed.lists.find("--rules");
    const std::vector<std::string> names = given != parsed.lists.end() ? given->second : RememberedRuleSets();
    sets.clear();
    for (const std::string& name : names) {
        // The name "none" is skipped, so --rules none gives an empty list. The first set that
        // fails to load stops the loop and leaves sets partly filled.
        if (name == kRuleSetNone)
            continue;
        RuleSet set;
        if (!LoadRuleSet(RuleSetsFolder(), name, set, error))
            return false;
        sets.push_back(std::move(set));
    }
    return true;
}

void PrintFindings(std::FILE* out, const std::vector<Finding>& findings)
{
    for (const Finding& finding : findings)
        std::fprintf(out, "%s\n", TrMessage(FindingLine(finding)).c_str());
}

}  // namespace mr::cli
