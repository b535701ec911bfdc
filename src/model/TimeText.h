#pragma once
// Time stamps in UTC for file names and logs.
#include <chrono>
#include <string>

namespace mr {

// at in UTC as strftime's format gives it, then msSeparator and the three digits of the
// millisecond: ("%Y%m%d-%H%M%S", '-') gives "20261217-015218-123".
std::string UtcTimeText(std::chrono::system_clock::time_point at, const char* format, char msSeparator);

}  // namespace mr
