#pragma once
// What mr415dk-cli says about its use: the whole usage (--help, and after a usage error) and
// each command's own (COMMAND --help, help COMMAND), in the chosen language.
#include <optional>
#include <string>

namespace mr::cli {

// "usage:", every command's synopsis and what the commands and options do.
std::string Usage();

// "usage:", the command's synopsis and what it and its options do; nullopt when command names
// no command.
std::optional<std::string> CommandUsage(const std::string& command);

}  // namespace mr::cli
