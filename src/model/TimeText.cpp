/*
 * Formats a UTC time point with strftime and then appends the milliseconds, which strftime cannot
 * give. IsoUtcText is one fixed use of this with an ISO 8601 format.
 */
#include "model/TimeText.h"

#include <cstdio>
#include <ctime>

namespace mr {

std::string UtcTimeText(std::chrono::system_clock::time_point at, const char* format, char msSeparator)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[48];
    // strftime returns 0 when the result does not fit in 48 characters, and then only the
    // millisecond part is returned.
    const std::size_t length = std::strftime(text, sizeof text, format, &utc);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    char millis[8];
    std::snprintf(millis, sizeof millis, "%c%03d", msSeparator, static_cast<int>(ms));
    return std::string(text, length) + millis;
}

std::string IsoUtcText(std::chrono::system_clock::time_point at)
{
    return UtcTimeText(at, "%Y-%m-%dT%H:%M:%S", '.') + "Z";
}

}  // namespace mr
