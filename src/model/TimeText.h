#pragma once
// Time stamps in UTC for file names and logs.
#include <chrono>
#include <string>

namespace mr {

// at in UTC as strftime's format gives it, then msSeparator and the three digits of the
// millisecond: ("%Y%m%d-%H%M%S", '-') gives "20261217-015218-123".
std::string UtcTimeText(std::chrono::system_clock::time_point at, const char* format, char msSeparator);

// at as ISO 8601 in UTC to the millisecond: "2026-12-17T01:52:18.123Z". Texts of this form
// sort in time order.
std::string IsoUtcText(std::chrono::system_clock::time_point at);

}  // namespace mr
