#pragma once
// How the printed settings report words the radio-wide settings. Where the report says
// what a settings list says, it uses the list's item; it has its own words for a time-out
// that is off ("off"), the alarm ("Enable"/"Disable") and the side-key functions, and it
// prints every out-of-range byte as something sensible.
#include <string>

#include "model/RadioImage.h"

namespace mr {

// Transmit time-out: "30s" .. "300s" for 1 .. 10, "off" for 0 and anything above 10.
std::string ReportTimeoutText(const RadioImage& image);
// Transmit power: the level (byte / 3), at most 9.
std::string ReportPowerLevelText(const RadioImage& image);
// Squelch: the level up to 10, "0" above.
std::string ReportSquelchText(const RadioImage& image);
// Alarm tone: "Enable" or "Disable".
std::string ReportAlarmText(const RadioImage& image);
// Voice announcement: "中文", "英文" or "无" (also for the bit pair the program never writes).
std::string ReportVoiceText(const RadioImage& image);
// Scrambler: "关" while its off bit is set, else "开".
std::string ReportScramblerText(const RadioImage& image);
// VOX gain: "无" for 0, else the level, however high.
std::string ReportVoxText(const RadioImage& image);
// A side-key function code as the report words it; "无" for codes above 8.
std::string ReportSideKeyText(int code);

}  // namespace mr
