#pragma once
// A small parser for "--name value", "--flag" and positional arguments.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mr::cli {

struct ParsedArgs {
    std::map<std::string, std::string> values;  // options that take a value
    std::set<std::string> flags;                // options without one
    std::vector<std::string> positional;
    std::string error;  // empty when the arguments are well formed
};

// valueOptions and flagOptions list the accepted names, e.g. "--port", "-o", "--yes".
// Every option may be given once.
ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions);

}  // namespace mr::cli
