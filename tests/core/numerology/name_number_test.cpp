#include <gtest/gtest.h>

#include <string>

#include "core/numerology/name_number.h"

namespace orbilune {
namespace {

struct NameCase {
    const char* name;
    int number;
};

TEST(NameNumber, WorkedExamples)
{
    const NameCase cases[] = {
        {"Иван", 2},   // 1 + 3 + 1 + 6 = 11
        {"Мария", 4},  // 22
        {"Анна", 5},   // 14
        {"АННА", 5},
        {"анна", 5},
        {"Цветана", 8},  // Ц counts 7: 26
        {"Пётр", 8},     // Ё counts 7: 26
        {"ПЁТР", 8},
        {"Петр", 7},  // 25
        {"John", 8},  // J counts 0: 17
        {"Ivan", 7},  // 9 + 2 + 1 + 4 = 16
        {"UWJ", 0},
        {"Чача", 5},           // Ч counts 6: 6 + 1 + 6 + 1 = 14
        {"ЩЩЩЩЩЩЩЩЩЩЩЩА", 1},  // 109 -> 19 -> 10 -> 1
        {"Анна-Мария", 9},     // the hyphen counts 0: 14 + 22 = 36
        {"", 0},
        {"123 456", 0},
        {"  -- ", 0},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(NameNumberOf(c.name), c.number) << c.name;
}

TEST(NameNumber, LetterTableHasNoGapsInEitherCase)
{
    const std::u32string upper = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    const std::u32string lower = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    const int expected[33] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8,
                              9, 1, 2, 3, 4, 5, 7, 6, 8, 9, 1, 2, 3, 4, 5, 6};
    for (std::size_t i = 0; i < 33; ++i) {
        EXPECT_EQ(NameLetterValue(upper[i]), expected[i]) << i;
        EXPECT_EQ(NameLetterValue(lower[i]), expected[i]) << i;
    }
    const std::u32string latin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int latinValues[26] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 0, 2, 0, 3, 4, 5};
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(NameLetterValue(latin[i]), latinValues[i]) << static_cast<char>(latin[i]);
        EXPECT_EQ(NameLetterValue(latin[i] + 32), latinValues[i]);
    }
}

TEST(NameNumber, CharactersOutsideTheTableCountNothingAndNeverBreakTheSum)
{
    EXPECT_EQ(NameNumberOf("Иван\xF0\x9F\x98\x80"), 2);    // an emoji
    EXPECT_EQ(NameNumberOf("Иван 李"), 2);                 // another script
    EXPECT_EQ(NameNumberOf("Ив\xFF\xC3ан"), 2);            // bytes that are not UTF-8
    EXPECT_EQ(NameNumberOf("Ιωάννης"), 0);                 // Greek letters count 0
    EXPECT_EQ(NameNumberOf(std::string(100000, 'A')), 1);  // long text: 100000 -> 1
}

}  // namespace
}  // namespace orbilune
