#pragma once
// The check of an image before it goes to a radio, as the command line runs it: the rule
// sets in force from --rules or the remembered choice, the findings one per line.
#include <cstdio>
#include <vector>

#include "cli/ArgParser.h"
#include "model/ImageCheck.h"

namespace mr::cli {

// The rule sets of --rules NAME... ("none": no service's rules), else those the window
// remembers. False with error when one cannot be loaded.
bool RuleSetsFromArgs(const ParsedArgs& parsed, std::vector<RuleSet>& sets, Message& error);

// One finding per line, in the interface language.
void PrintFindings(std::FILE* out, const std::vector<Finding>& findings);

}  // namespace mr::cli
