#include "frontend/MessageText.h"

#include "frontend/Translations.h"

namespace mr {

std::string TrMessage(const Message& message)
{
    std::vector<std::string> values;
    values.reserve(message.args.size());
    for (const Message& arg : message.args)
        values.push_back(TrMessage(arg));
    const bool translated = message.context && !message.pattern.empty();
    return FillPattern(translated ? TrUtf8(message.context, message.pattern.c_str()) : message.pattern, values);
}

QString DisplayMessage(const Message& message)
{
    return QString::fromStdString(TrMessage(message));
}

}  // namespace mr
