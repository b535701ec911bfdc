/*
 * Builds, compares and renders messages. WordedText fills each argument recursively before its own
 * pattern and translates only messages that carry a context, while CanonicalText is the same walk
 * with no words.
 */
#include "model/Message.h"

#include <ostream>

namespace mr {

Message Message::Of(const char* context, const char* pattern, std::vector<Message> args)
{
    Message message(pattern);
    message.context = context;
    message.args = std::move(args);
    return message;
}

bool operator==(const Message& a, const Message& b)
{
    // Context and structure are ignored: a plain "5" equals Of(ctx, "%1", {"5"}).
    return CanonicalText(a) == CanonicalText(b);
}

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& values)
{
    // With no values every % stays, %1 included.
    if (values.empty())
        return std::string(pattern);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        std::size_t end = i + 1;
        std::size_t n = 0;
        if (pattern[i] == '%')
            while (end < pattern.size() && end - i <= 2 && pattern[end] >= '0' && pattern[end] <= '9')
                n = n * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        if (n >= 1 && n <= values.size()) {
            out += values[n - 1];
            i = end;
        } else {
            // A lone %, a %0 or an N beyond values is copied one character at a time, its digits
            // after it.
            out += pattern[i++];
        }
    }
    return out;
}

std::string CanonicalText(const Message& message)
{
    return WordedText(message, nullptr);
}

std::string WordedText(const Message& message, const MessageWords& words)
{
    std::vector<std::string> values;
    values.reserve(message.args.size());
    for (const Message& arg : message.args)
        values.push_back(WordedText(arg, words));
    // A value (no context) or an empty pattern is never looked up.
    const bool translated = words && message.context && !message.pattern.empty();
    return FillPattern(translated ? words(message.context, message.pattern) : message.pattern, values);
}

std::ostream& operator<<(std::ostream& out, const Message& message)
{
    return out << CanonicalText(message);
}

}  // namespace mr
