/*
 * Renders a core message in the interface language: WordedText gets TrUtf8 as its translator, and
 * DisplayMessage only converts that UTF-8 result to QString.
 */
#include "frontend/MessageText.h"

#include "frontend/Translations.h"

namespace mr {

std::string TrMessage(const Message& message)
{
    return WordedText(message,
                      [](const char* context, const std::string& text) { return TrUtf8(context, text.c_str()); });
}

QString DisplayMessage(const Message& message)
{
    return QString::fromStdString(TrMessage(message));
}

}  // namespace mr
