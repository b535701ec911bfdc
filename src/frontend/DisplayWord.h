#pragma once
// The program's own words (the channel table's "高", "是", the settings lists' items, the
// core's messages) as the user reads them in the chosen language. The program keeps and
// compares its own words; only what is shown goes through here, with the context the core
// marked the word with ("Channel", "Settings", "Tuning", ...).
#include <QString>

#include <string>

#include "model/Message.h"

namespace mr {

QString DisplayWord(const char* context, const QString& word);
QString DisplayWord(const char* context, const char* word);
QString DisplayWord(const char* context, const std::string& word);

// DisplayWord for the core's texts that take the reader's words (model/Message.h), in UTF-8.
MessageWords DisplayWords();

}  // namespace mr
