#pragma once
// The program's own words (the channel table's "高", "是", the settings lists' items, the
// core's messages) as the user reads them in the chosen language. The program keeps and
// compares its own words; only what is shown goes through here.
#include <QString>

#include <string>

namespace mr {

QString DisplayWord(const QString& word);
QString DisplayWord(const char* word);
QString DisplayWord(const std::string& word);

}  // namespace mr
