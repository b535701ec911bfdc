#pragma once
// Small pieces for writing JSON by hand: the outputs are flat and known in advance.
#include <string>

namespace mr {

// text as a JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string JsonString(const std::string& text);

}  // namespace mr
