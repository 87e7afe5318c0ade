#include <gtest/gtest.h>

#include <string>

#include "core/numerology/kabbalah.h"

namespace orbilune {
namespace {

struct KabbalahCase {
    const char* name;
    const char* surname;
    const char* sum;
    const char* reading;
};

TEST(Kabbalah, Readings)
{
    const KabbalahCase cases[] = {
        {"Иван",
         "Петров",
         "332",
         "Сумма: 332\n"
         "Число - 2: Разрушение, гибельное последствие\n"
         "Число - 30: Удачный брак\n"
         "Число - 300: Философия, глубина мысли\n"
         "Число личности - 8: Величие, кротость"},
        {"Лев",
         "Пак",
         "100",  // a sum with a meaning of its own
         "Сумма: 100\n"
         "Политическая деятельность\n"
         "Число личности - 1: Честолюбие, жадность, грубость"},
        {"Мария",
         "Сидорова",
         "1278",
         "Сумма: 1278\n"
         "Число - 8: Величие, кротость\n"
         "Число - 70: Наука, светлость ума\n"
         "Число - 200: Хладнокровие, слабохарактерность\n"
         "Число - 1000: Поэзия любовь\n"
         "Число личности - 18: Сила воли"},
        {"ЯЯХ",
         "ФНД",
         "2345",  // thousands 2000 have no meaning: no line
         "Сумма: 2345\n"
         "Число - 5: Храбрость, честность, благополучие\n"
         "Число - 40: Настойчивость\n"
         "Число - 300: Философия, глубина мысли\n"
         "Число личности - 14: Порок"},
        {"ЯЯЯЯЯЯЯЯЯЯЯ",
         "Ш",
         "10500",  // ten thousands never get a line
         "Сумма: 10500\n"
         "Число - 500: Любвеобилие, простота\n"
         "Число личности - 6: Труд, свободолюбие, успех"},
        {"Иван",
         "Сидоров",
         "320",
         "Сумма: 320\n"
         "Число - 20: Печаль, строгость, неуспех\n"
         "Число - 300: Философия, глубина мысли\n"
         "Число личности - 5: Храбрость, честность, благополучие"},
        {"Петр",
         "Петров",
         "505",
         "Сумма: 505\n"
         "Число - 5: Храбрость, честность, благополучие\n"
         "Число - 500: Любвеобилие, простота\n"
         "Число личности - 10: Добродушие, красота души"},
        {"John", "Smith", "0", "Сумма: 0\nЧисло личности - 0: "},
        {"Пётр",
         "Петров",
         "505",  // Ё counts like Е
         "Сумма: 505\n"
         "Число - 5: Храбрость, честность, благополучие\n"
         "Число - 500: Любвеобилие, простота\n"
         "Число личности - 10: Добродушие, красота души"},
        {"иван",
         "ПЕТРОВ",
         "332",
         "Сумма: 332\n"
         "Число - 2: Разрушение, гибельное последствие\n"
         "Число - 30: Удачный брак\n"
         "Число - 300: Философия, глубина мысли\n"
         "Число личности - 8: Величие, кротость"},
    };
    for (const KabbalahCase& c : cases) {
        const KabbalahResult r = KabbalahReading(c.name, c.surname);
        EXPECT_EQ(r.sumText, c.sum) << c.name << " " << c.surname;
        EXPECT_EQ(r.reading, c.reading) << c.name << " " << c.surname;
    }
}

TEST(Kabbalah, LetterValues)
{
    EXPECT_EQ(KabbalahLetterValue(U'А'), 1);
    EXPECT_EQ(KabbalahLetterValue(U'й'), 9);
    EXPECT_EQ(KabbalahLetterValue(U'Э'), 6);
    EXPECT_EQ(KabbalahLetterValue(U'ё'), 6);
    EXPECT_EQ(KabbalahLetterValue(U'Ъ'), 0);
    EXPECT_EQ(KabbalahLetterValue(U'ы'), 0);
    EXPECT_EQ(KabbalahLetterValue(U'ь'), 0);
    EXPECT_EQ(KabbalahLetterValue(U'Ю'), 800);
    EXPECT_EQ(KabbalahLetterValue(U'я'), 900);
    EXPECT_EQ(KabbalahLetterValue(U'Z'), 0);
}

TEST(Kabbalah, NumberTable)
{
    EXPECT_EQ(KabbalahNumberText(7), "бедность, преступление, недалекость");
    EXPECT_EQ(KabbalahNumberText(18), "Сила воли");
    EXPECT_EQ(KabbalahNumberText(27), "Сила воли");
    EXPECT_EQ(KabbalahNumberText(1390), "Опасность");
    for (long long n : {0LL, -5LL, 51LL, 2000LL, 1391LL})
        EXPECT_EQ(KabbalahNumberText(n), "") << n;
}

TEST(Kabbalah, SumBeyondThirtyTwoBitsStaysExact)
{
    // 2,400,000 letters Я make 2,160,000,000, past the largest 32-bit signed number.
    std::string surname;
    for (int i = 0; i < 2400000; ++i)
        surname += "Я";
    const KabbalahResult r = KabbalahReading("А", surname);
    EXPECT_EQ(r.sum, 2160000001LL);
    EXPECT_EQ(r.sumText, "2160000001");
    EXPECT_EQ(r.reading,
              "Сумма: 2160000001\n"
              "Число - 1: Честолюбие, жадность, грубость\n"
              "Число личности - 10: Добродушие, красота души");
}

TEST(Kabbalah, ForeignCharactersCountNothing)
{
    EXPECT_EQ(KabbalahReading("Иван\xF0\x9F\x98\x80", "Петров\xFF").sumText, "332");
}

}  // namespace
}  // namespace orbilune
