/*
 * Checks how typed names are vetted and converted. NameTextFaultOf rejects text that is not UTF-8
 * or that holds a control character. TypedTextAsHtml escapes markup characters and can turn
 * characters outside Windows-1251 into numeric references. FitToWindows1251 substitutes near forms
 * and records each replacement, so that ReplacementNotice can tell the user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/typed_text.h"
#include "core/base/windows1251.h"
#include "core/base/windows1251_fit.h"

namespace orbilune {
namespace {

// A non-UTF-8 byte outranks a control character ("\xFF\n" is NotUtf8), C1 controls count even as
// valid two-byte UTF-8, and the empty string has no fault.
TEST(TypedText, NamesAreOneLineOfUtf8)
{
    const struct {
        std::string text;
        NameTextFault fault;
    } cases[] = {
        {"Иван", NameTextFault::None},
        {"José Straße 漢 \xF0\x9F\x98\x80", NameTextFault::None},
        {"Анна-Мария д'Арк", NameTextFault::None},
        {"\xEF\xBF\xBD", NameTextFault::None},  // U+FFFD written out is a character like any other
        {"", NameTextFault::None},
        {"Ив\nан", NameTextFault::ControlCharacter},
        {"Ив\r", NameTextFault::ControlCharacter},
        {"\tИван", NameTextFault::ControlCharacter},
        {std::string("Ив\0ан", 5), NameTextFault::ControlCharacter},
        {"Ив\x1B[2J", NameTextFault::ControlCharacter},
        {"Ив\x7F", NameTextFault::ControlCharacter},
        {"Ив\xC2\x85", NameTextFault::ControlCharacter},  // C1 NEL
        {"Ив\xC2\x9F", NameTextFault::ControlCharacter},
        {"\xFF", NameTextFault::NotUtf8},
        {"Ив\xD0", NameTextFault::NotUtf8},
        {"\xC0\xAF", NameTextFault::NotUtf8},  // an overlong '/'
        {"\xFF\n", NameTextFault::NotUtf8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameTextFaultOf(c.text), c.fault) << c.text;
    // The None reason is empty and the others are lowercase fragments to be placed after a colon.
    EXPECT_EQ(NameTextFaultReason(NameTextFault::None), "");
    EXPECT_EQ(NameTextFaultReason(NameTextFault::NotUtf8), "не в кодировке UTF-8");
}

// No typed entity passes through: "&amp;" gets escaped again, while the apostrophe is left as it
// is.
TEST(TypedText, HtmlGetsTextNeverMarkup)
{
    const struct {
        std::string typed;
        bool references;
        std::string html;
    } cases[] = {
        {"<", false, "&lt;"},
        {">", false, "&gt;"},
        {"&", false, "&amp;"},
        {"\"", false, "&quot;"},
        {"Пе&тров</table>", false, "Пе&amp;тров&lt;/table&gt;"},
        {"&amp;", false, "&amp;amp;"},  // typed entities stay what was typed
        {"O'Neil", false, "O'Neil"},
        {"José", false, "José"},
        {"José", true, "Jos&#233;"},
        {"Ёлкин – “Ё”", true, "Ёлкин – “Ё”"},  // what Windows-1251 has stays itself
        {"<漢\xF0\x9F\x98\x80>", true, "&lt;&#28450;&#128512;&gt;"},
    };
    // With references on, a character is written as its decimal code point: 漢 becomes &#28450; and
    // the four-byte emoji &#128512;.
    for (const auto& c : cases)
        EXPECT_EQ(TypedTextAsHtml(c.typed, c.references), c.html) << c.typed;
}

// Diacritics are stripped, ligatures split (ß to ss, Æ to AE), Kazakh letters become their
// Cyrillic neighbours, and Greek and CJK give one ? per character.
TEST(TypedText, Windows1251FitLosesAsLittleAsPossible)
{
    const struct {
        std::string typed;
        std::string fitted;
    } cases[] = {
        {"Иван Ёлкин", "Иван Ёлкин"},
        {"José Müller", "Jose Muller"},
        {"Straße", "Strasse"},
        {"Æsa Øre Œuvre", "AEsa Ore OEuvre"},
        {"Łukasz Wałęsa", "Lukasz Walesa"},
        {"Dvořák Šťastný", "Dvorak Stastny"},
        {"Ștefan Țurcan", "Stefan Turcan"},
        {"Әлия Нұрлан Қожа", "Алия Нурлан Кожа"},
        {"Jose\xCC\x81", "Jose"},           // a combining accent goes, its letter stays
        {"Анна\xE2\x80\x83Ли", "Анна Ли"},  // an em space
        {"д\xCA\xBCАрк", "д'Арк"},          // a modifier apostrophe
        {"Ελένη", "?????"},                 // Greek has no near form
        {"漢字 \xF0\x9F\x98\x80", "?? ?"},
    };
    for (const auto& c : cases) {
        const Windows1251Fit fit = FitToWindows1251(c.typed);
        EXPECT_EQ(fit.text, c.fitted) << c.typed;
        // Whatever went in, the fitted text must always encode to Windows-1251 without error.
        EXPECT_TRUE(EncodeWindows1251(fit.text).ok()) << c.typed;
    }
}

TEST(TypedText, EveryReplacedCharacterIsListedOnceAndNamed)
{
    // é occurs three times but is listed once, in order of first appearance, and the combining
    // accent has an empty replacement.
    const Windows1251Fit fit = FitToWindows1251("Éé é ß漢 José\xCC\x81");
    const std::vector<Windows1251Replacement> expected = {
        {U'É', "E"}, {U'é', "e"}, {U'ß', "ss"}, {U'漢', "?"}, {0x0301, ""}};
    EXPECT_EQ(fit.replaced, expected);
    // An empty replacement is reported by code point with "убран" instead of an arrow.
    EXPECT_EQ(ReplacementNotice(fit.replaced),
              "В кодировке Windows-1251 нет некоторых знаков имен, в файле они заменены: É → E, é → e, ß → ss, "
              "漢 → ?, U+0301 убран.");

    std::vector<Windows1251Replacement> merged = FitToWindows1251("é").replaced;
    // Merging adds only the characters not yet listed and keeps the existing order: é stays first,
    // ü follows.
    MergeReplacements(merged, FitToWindows1251("ü é").replaced);
    EXPECT_EQ(merged, (std::vector<Windows1251Replacement>{{U'é', "e"}, {U'ü', "u"}}));
    // Cyrillic, typographic quotes, the dash and № all exist in Windows-1251, so nothing is
    // replaced.
    EXPECT_TRUE(FitToWindows1251("Иван “Ваня” – №1").replaced.empty());
    EXPECT_EQ(ReplacementNotice({}), "");
}

}  // namespace
}  // namespace orbilune
