/*
 * Holds one process-wide catalogue, mapping context to source text to translation, that
 * LoadPageWords fills from JSON and PageTr and PageMessage read.
 */
#include "PageWords.h"

#include <map>

#include "model/JsonReader.h"

namespace mr::web {

namespace {

std::map<std::string, std::map<std::string, std::string>>& Words()
{
    static std::map<std::string, std::map<std::string, std::string>> words;
    return words;
}

}  // namespace

bool LoadPageWords(std::string_view json)
{
    // Cleared first, so a failed parse leaves no old language behind and every text falls back to
    // its source.
    Words().clear();
    JsonValue root;
    std::string error;
    if (!ParseJson(json, root, error) || root.kind != JsonValue::Kind::kObject)
        return false;
    for (const auto& [context, texts] : root.members) {
        for (const auto& [source, translation] : texts.members) {
            // Empty or non-string translations are skipped, so those texts show as written rather
            // than blank.
            if (translation.kind == JsonValue::Kind::kString && !translation.text.empty())
                Words()[context][source] = translation.text;
        }
    }
    return true;
}

std::string PageTr(const char* context, const std::string& text)
{
    if (context == nullptr)
        return text;
    const auto texts = Words().find(context);
    if (texts == Words().end())
        return text;
    const auto found = texts->second.find(text);
    return found == texts->second.end() ? text : found->second;
}

std::string PageMessage(const Message& message)
{
    return WordedText(message, [](const char* context, const std::string& text) { return PageTr(context, text); });
}

}  // namespace mr::web
