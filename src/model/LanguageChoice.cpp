/*
 * Converts language codes to and from Language, picks the run's language from the option, the
 * environment and the remembered choice in that order, and lifts --lang out of an argument list.
 */
#include "model/LanguageChoice.h"

namespace mr {

const char* LanguageCode(Language language)
{
    return language == Language::kEnglish ? "en" : "zh";
}

std::optional<Language> ParseLanguageCode(std::string_view code)
{
    if (code == "zh")
        return Language::kChinese;
    if (code == "en")
        return Language::kEnglish;
    return std::nullopt;
}

bool ResolveLanguage(std::optional<std::string_view> option, std::optional<std::string_view> environment,
                     std::optional<std::string_view> remembered, Language& language, std::string& error)
{
    // The option is tried before the environment, and the first non-empty one decides. An unknown
    // code stops the search with an error rather than falling through to the next source.
    for (const auto& [given, source] : {std::pair{option, "--lang"}, std::pair{environment, "MR415DK_LANG"}}) {
        if (!given || given->empty())
            continue;
        if (const auto parsed = ParseLanguageCode(*given)) {
            language = *parsed;
            return true;
        }
        error = std::string(source) + ": 未知语言 \"" + std::string(*given) +
                "\"，可选 zh（简体中文）或 en（English）/ unknown language \"" + std::string(*given) +
                "\", use zh (简体中文) or en (English)";
        return false;
    }
    // A remembered "fr" and no remembered value both end in Chinese.
    language = remembered ? ParseLanguageCode(*remembered).value_or(Language::kChinese) : Language::kChinese;
    return true;
}

bool TakeLanguageOption(std::vector<std::string>& arguments, std::optional<std::string>& value)
{
    std::vector<std::string> rest;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Words after "--" stay ordinary, so a "--lang" there is kept as an argument.
        if (!optionsEnded && word == "--lang") {
            if (i + 1 == arguments.size())
                return false;
            // A later --lang overwrites an earlier one: "--lang en --lang=zh" leaves "zh".
            value = arguments[++i];
        } else if (!optionsEnded && word.rfind("--lang=", 0) == 0) {
            // "--lang=" alone gives an empty value, which ResolveLanguage then ignores.
            value = word.substr(7);
        } else {
            optionsEnded = optionsEnded || word == "--";
            rest.push_back(word);
        }
    }
    arguments = std::move(rest);
    return true;
}

}  // namespace mr
