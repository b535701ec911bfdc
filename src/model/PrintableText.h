#pragma once
// Outside text (a port's name, a file's name, a field read back from a log) put into a line
// of tab-separated text output, so that it can neither start a line of its own nor shift the
// columns, nor send raw bytes to a terminal.
#include <string>
#include <string_view>

namespace mr {

// text with control characters escaped as \n, \r, \t or \xNN, and each byte that is not
// part of valid UTF-8 as \xNN; anything else as it is.
std::string PrintableText(std::string_view text);

// The length of the valid UTF-8 character starting at text[at]; 0 when none starts there.
std::size_t Utf8CharLength(std::string_view text, std::size_t at);

}  // namespace mr
