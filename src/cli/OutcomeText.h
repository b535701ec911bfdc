#pragma once
// A write's or a read's outcome word as the log records it ("ok", "failed", "cancelled",
// "unchanged", "declined"), said in the chosen language where a person reads it.
#include <string>

namespace mr::cli {

// The outcome in the chosen language; a word that is none of them as it is.
std::string OutcomeText(const std::string& outcome);

}  // namespace mr::cli
