// orbilune-report's own table of decimal separators against QLocale, which the window asks.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <stdlib.h>

#include <string>
#include <vector>

#include "cli/numeric_locale.h"

namespace orbilune {
namespace {

std::string QtSeparator(const std::string& name)
{
    return QLocale(QString::fromStdString(name)).decimalPoint().toStdString();
}

// Every language code, alone and with every pair of capitals, with and without a codeset: where
// the table answers, it answers as Qt does, and it answers for every language code Qt knows.
TEST(NumericLocale, TheTableSaysWhatQLocaleSays)
{
    int covered = 0;
    for (int length : {2, 3}) {
        const int total = length == 2 ? 26 * 26 : 26 * 26 * 26;
        for (int n = 0; n < total; ++n) {
            std::string code(static_cast<std::size_t>(length), 'a');
            for (int i = length - 1, rest = n; i >= 0; --i, rest /= 26)
                code[static_cast<std::size_t>(i)] = static_cast<char>('a' + rest % 26);
            const std::optional<std::string> own = TableDecimalSeparator(code);
            if (!own) {
                EXPECT_EQ(QLocale::codeToLanguage(QString::fromStdString(code)), QLocale::AnyLanguage) << code;
                continue;
            }
            ++covered;
            ASSERT_EQ(*own, QtSeparator(code)) << code;
            for (const char* codeset : {".utf8", ".KOI8-R"})
                ASSERT_EQ(TableDecimalSeparator(code + codeset), QtSeparator(code + codeset)) << code << codeset;
            for (const char* codeset : {"", ".UTF-8"}) {
                for (char first = 'A'; first <= 'Z'; ++first) {
                    for (char second = 'A'; second <= 'Z'; ++second) {
                        const std::string name = code + "_" + first + second + codeset;
                        ASSERT_EQ(TableDecimalSeparator(name), QtSeparator(name)) << name;
                    }
                }
            }
        }
    }
    EXPECT_GT(covered, 300);
    EXPECT_EQ(TableDecimalSeparator("ru_RU.UTF-8"), ",");
    EXPECT_EQ(TableDecimalSeparator("de_CH"), ".");
    for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8"})
        EXPECT_EQ(TableDecimalSeparator(name), QtSeparator(name)) << name;
}

// Names of other forms are left to Qt itself.
TEST(NumericLocale, OtherFormsAreLeftToQt)
{
    for (const char* name : {"sr_RS@latin",
                             "ru_RU.UTF-8@euro",
                             "ru-RU",
                             "RU_ru",
                             "ru_ru",
                             "sr_Latn_RS",
                             "xx_YY",
                             "qqq",
                             "C.",
                             "ru_RU.",
                             "ru_RUS",
                             "r",
                             "",
                             "C@x"})
        EXPECT_EQ(TableDecimalSeparator(name), std::nullopt) << name;
}

// LC_ALL, then LC_NUMERIC, then LANG, then "C"; a variable set empty counts as not set.
TEST(NumericLocale, TheVariablesInQtsOrder)
{
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"de_DE", "ru_RU", "en_US", "de_DE"},
        {"", "ru_RU", "en_US", "ru_RU"},
        {nullptr, nullptr, "en_US", "en_US"},
        {"", "", "", "C"},
        {nullptr, nullptr, nullptr, "C"},
    };
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = ::getenv(variable);
        saved.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const Case& c : cases) {
        const std::pair<const char*, const char*> values[] = {
            {"LC_ALL", c.all}, {"LC_NUMERIC", c.numeric}, {"LANG", c.lang}};
        for (const auto& [variable, value] : values) {
            if (value)
                ::setenv(variable, value, 1);
            else
                ::unsetenv(variable);
        }
        EXPECT_EQ(NumericLocaleName(), c.name);
    }
    for (const auto& [variable, value] : saved) {
        if (value)
            ::setenv(variable, value->c_str(), 1);
        else
            ::unsetenv(variable);
    }
}

}  // namespace
}  // namespace orbilune
