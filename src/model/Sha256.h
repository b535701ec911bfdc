#pragma once
// SHA-256 (FIPS 180-4) of a byte string, for naming exactly which image went into a radio.
#include <string>
#include <string_view>

namespace mr {

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace mr
