#pragma once
// A small parser for "--name value", "--flag" and positional arguments.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mr::cli {

struct ParsedArgs {
    std::map<std::string, std::string> values;              // options that take a value
    std::set<std::string> flags;                            // options without one
    std::map<std::string, std::vector<std::string>> lists;  // every value of a repeatable option, in order
    std::vector<std::string> positional;
    std::string error;  // empty when the arguments are well formed
};

// valueOptions and flagOptions list the accepted names, e.g. "--port", "-o", "--yes".
// Every option may be given once, except the value options named in repeatableOptions:
// all their values go into lists, the first also into values.
ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions, const std::set<std::string>& repeatableOptions = {});

// A whole decimal number and nothing else ("12", "-3"; not "", "1.5", "12x").
bool ParseWholeNumber(const std::string& text, int& value);

}  // namespace mr::cli
