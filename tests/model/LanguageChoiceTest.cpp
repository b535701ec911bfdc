/*
 * Tests how the display language is chosen. ResolveLanguage takes the --lang option first, then
 * the MR415DK_LANG environment value, then the remembered choice, and falls back to Chinese when
 * none is given. TakeLanguageOption pulls --lang out of the command-line arguments before the rest
 * are read. Each case checks both the success result and the language that was set.
 */
#include "model/LanguageChoice.h"

#include <gtest/gtest.h>

namespace mr {
namespace {

struct Case {
    std::optional<std::string_view> option, environment, remembered;
    Language expected;
};

TEST(LanguageChoice, OptionThenEnvironmentThenRememberedThenChinese)
{
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, Language::kChinese},
        {std::nullopt, std::nullopt, "en", Language::kEnglish},
        {std::nullopt, "en", "zh", Language::kEnglish},
        {"zh", "en", "en", Language::kChinese},
        {"en", std::nullopt, std::nullopt, Language::kEnglish},
        // empty counts as not given; a remembered value the program does not know is ignored
        {"", "", "en", Language::kEnglish},
        {std::nullopt, std::nullopt, "fr", Language::kChinese},
    };
    for (const Case& c : cases) {
        // Starting from the other language shows that ResolveLanguage set the value rather than
        // left it.
        Language language = c.expected == Language::kChinese ? Language::kEnglish : Language::kChinese;
        std::string error;
        EXPECT_TRUE(ResolveLanguage(c.option, c.environment, c.remembered, language, error)) << error;
        EXPECT_EQ(language, c.expected) << c.option.value_or("-") << " " << c.environment.value_or("-") << " "
                                        << c.remembered.value_or("-");
    }
}

TEST(LanguageChoice, UnknownLanguageIsRefusedNamingBoth)
{
    Language language = Language::kChinese;
    std::string error;
    // An unknown option value fails even with a usable remembered one, and the message names the
    // option, the quoted value and the accepted codes.
    EXPECT_FALSE(ResolveLanguage("fr", std::nullopt, "en", language, error));
    EXPECT_NE(error.find("--lang"), std::string::npos);
    EXPECT_NE(error.find("\"fr\""), std::string::npos);
    EXPECT_NE(error.find("zh"), std::string::npos);
    EXPECT_NE(error.find("en"), std::string::npos);
    error.clear();
    // A wrong environment value is refused too, even though a later source would answer.
    EXPECT_FALSE(ResolveLanguage(std::nullopt, "EN", "en", language, error));
    EXPECT_NE(error.find("MR415DK_LANG"), std::string::npos);
}

TEST(LanguageChoice, LanguageOptionIsTakenOutOfTheArguments)
{
    // Both "--lang en" and "--lang=zh" are removed and the later one wins. Everything from "--" on
    // stays an argument, even a --lang.
    std::vector<std::string> arguments = {"show", "--lang", "en", "a.sin", "--lang=zh", "--", "--lang", "x"};
    std::optional<std::string> value;
    ASSERT_TRUE(TakeLanguageOption(arguments, value));
    EXPECT_EQ(value, "zh");
    EXPECT_EQ(arguments, (std::vector<std::string>{"show", "a.sin", "--", "--lang", "x"}));

    std::vector<std::string> dangling = {"show", "--lang"};
    // A --lang with no value after it makes TakeLanguageOption fail.
    EXPECT_FALSE(TakeLanguageOption(dangling, value));
}

}  // namespace
}  // namespace mr
