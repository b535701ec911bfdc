#pragma once
// A text for the user built from pieces: a pattern with %1, %2 ... and the values it names,
// each value a text of its own (a word of the program's to translate, or a value shown as
// it is). The core returns it whole; CanonicalText gives the program's own wording, which
// logs, JSON and files keep whatever the interface language, and the front ends show it in
// the chosen language (frontend/MessageText.h).
//     Message::Of("Csv", MR_TR_NOOP("Csv", "%1 is not a frequency"), {field})
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace mr {

struct Message {
    const char* context = nullptr;  // the catalogue context of pattern; nullptr: shown as it is
    std::string pattern;
    std::vector<Message> args;  // the values of %1, %2 ...

    Message() = default;
    // A value shown as it is (a number, a file's field, a column name).
    Message(std::string value) : pattern(std::move(value)) {}
    Message(const char* value) : pattern(value) {}
    // pattern of context, marked with MR_TR_NOOP where it is written, and its values.
    static Message Of(const char* context, const char* pattern, std::vector<Message> args = {});

    bool empty() const { return pattern.empty() && args.empty(); }
};

// Two messages say the same when their canonical texts are the same.
bool operator==(const Message& a, const Message& b);

// The pattern with each %N (N from 1) replaced by values[N - 1] in one pass, so a value
// holding "%1" stays as it is; a %N without a value stays too.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& values);

// The message in the program's own wording, untranslated.
std::string CanonicalText(const Message& message);

// The message with its pattern and each of its words put through words (the text of a context
// as the reader reads it), values as they are.
using MessageWords = std::function<std::string(const char* context, const std::string& text)>;
std::string WordedText(const Message& message, const MessageWords& words);

// Writes the canonical text (test output, diagnostics).
std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace mr
