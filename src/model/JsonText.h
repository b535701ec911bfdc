#pragma once
// Small pieces for writing JSON by hand: the outputs are flat and known in advance.
#include <string>

namespace mr {

// text as a JSON string literal, quotes included; UTF-8 passes through unchanged, a byte that
// is no UTF-8 becomes U+FFFD, control characters are escaped.
std::string JsonString(const std::string& text);

}  // namespace mr
