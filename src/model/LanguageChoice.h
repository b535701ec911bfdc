#pragma once
// The interface language and the rule that picks it for one run of a program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mr {

enum class Language { kChinese, kEnglish };

// "zh" or "en", as --lang, MR415DK_LANG and the remembered choice spell them.
const char* LanguageCode(Language language);
std::optional<Language> ParseLanguageCode(std::string_view code);

// Picks the language: the command line's --lang, else the environment's MR415DK_LANG, else the
// window's remembered choice, else Chinese. An empty or absent source does not count. An
// unknown --lang or MR415DK_LANG is the user's mistake: false, with error naming the two
// languages (in both, since the language is what is in question); an unknown remembered value
// is ignored.
bool ResolveLanguage(std::optional<std::string_view> option, std::optional<std::string_view> environment,
                     std::optional<std::string_view> remembered, Language& language, std::string& error);

// --lang given as the last word, said in both languages since none is chosen yet.
inline constexpr const char* kTextLanguageMissing =
    "--lang 后面须写 zh（简体中文）或 en（English）/ --lang needs zh (简体中文) or en (English)";

// Takes "--lang LANG" and "--lang=LANG" out of a program's arguments, wherever they stand
// (before a "--" that ends the options); value gets the last one given. False when --lang is
// the last word, with nothing after it.
bool TakeLanguageOption(std::vector<std::string>& arguments, std::optional<std::string>& value);

}  // namespace mr
