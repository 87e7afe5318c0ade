// The short texts of the main page, checked where a wrong character is easy to make.

#include <gtest/gtest.h>

#include <string>

#include "core/horoscope/druid.h"
#include "core/horoscope/egypt.h"
#include "core/horoscope/flower.h"
#include "core/horoscope/gastro_professions.h"
#include "core/horoscope/korean.h"
#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {
namespace {

// Titles keep their exact spacing: only Sagittarius has a blank before "(", and every title ends
// with a quote, a blank and ")".
TEST(Lookups, ZodiacTitlesKeepTheirBlanks)
{
    using enum ZodiacSign;
    EXPECT_EQ(ZodiacTitle(Aries), "Овен( лат. \"Aries\" )");
    EXPECT_EQ(ZodiacTitle(Sagittarius), "Стрелец ( лат. \"Sagittarius\" )");
    EXPECT_EQ(ZodiacTitle(Capricorn), "Козерог( лат. \"Capricornus\" )");
    EXPECT_EQ(ZodiacTitle(Pisces), "Рыбы( лат. \"Pisces\" )");
    for (ZodiacSign sign : kZodiacSigns) {
        const std::string title(ZodiacTitle(sign));
        EXPECT_NE(title.find("( лат. \""), std::string::npos) << title;
        EXPECT_EQ(title.substr(title.size() - 3), "\" )") << title;
        EXPECT_EQ(title.find(" ( ") != std::string::npos, sign == Sagittarius) << title;
        // The short name is the title's head.
        EXPECT_EQ(title.rfind(std::string(ZodiacName(sign)) + (sign == Sagittarius ? " (" : "("), 0), 0U) << title;
    }
}

TEST(Lookups, SignTexts)
{
    using enum ZodiacSign;
    EXPECT_EQ(ElementName(Element::Fire), "Огонь");
    EXPECT_EQ(ElementName(Element::Water), "Вода");
    EXPECT_EQ(SignColours(Cancer), "Бледно-лиловый, серебряный, цвет зеленого горошка, бледно-оранжевый.");
    EXPECT_EQ(SignColours(Pisces), "Цвет морской волны, бледно-лиловый, синий, стальной, красно-фиолетовый.");
    EXPECT_EQ(RakesJoke(Aries),
              "ОВЕН: Наступив на грабли, он придет в такую ярость, что сломает их, но в "
              "процессе получит ими ещё раз 5 по голове");
    EXPECT_EQ(RakesJoke(Pisces),
              "РЫБЫ: Будут всю жизнь себя за это винить. Единственное утешение - благодаря им, "
              "на грабли не наступил кто-то другой.");
    // File names can differ from the short sign names, as Capricorn's does.
    EXPECT_EQ(SignFileName(Capricorn), "Capricornus");
    EXPECT_EQ(SignFileName(Scorpio), "Scorpio");
    EXPECT_EQ(GastroProducts(Aquarius), "Мед, гранаты, яблоки");
    EXPECT_EQ(ProfessionsSummary(Aquarius), "Юристы, инженеры, психологи");
    EXPECT_EQ(ProfessionsSummary(Taurus), "Ресторанное дело, архитекторы");
}

TEST(Lookups, ShortNames)
{
    EXPECT_EQ(DruidTreeName(6), "Каркас");
    EXPECT_EQ(DruidTreeName(12), "Клен");
    EXPECT_EQ(DruidTreeName(21), "Маслина");
    EXPECT_EQ(EgyptGodName(2), "Амон-Ра");
    EXPECT_EQ(EgyptGodName(12), "Изида");
    EXPECT_EQ(FlowerName(1), "Горечавка желтая");
    EXPECT_EQ(FlowerName(36), "Эдельвейс");
    EXPECT_EQ(KoreanBreedName(1), "Чау-Чау");
    EXPECT_EQ(KoreanBreedName(15), "Ньюфаундленд(Водолаз)");
}

TEST(Lookups, IndexOutsideATableGivesAnEmptyText)
{
    // Rows start at 1, so -1 and 0 fall below every table and 99 lies past the last row of each.
    for (int index : {-1, 0, 99}) {
        EXPECT_EQ(DruidTreeName(index), "");
        EXPECT_EQ(EgyptGodName(index), "");
        EXPECT_EQ(FlowerName(index), "");
        EXPECT_EQ(KoreanBreedName(index), "");
    }
    // 23 is one past the 22 druid trees used by the range table.
    EXPECT_EQ(DruidTreeName(23), "");
}

TEST(Faults, WorkedExamples)
{
    // These pin exact results for chosen dates, including 0 and 8, the two ends of the range the
    // next test allows.
    EXPECT_EQ(FaultsNumber({15, 3, 1985}), 2);
    EXPECT_EQ(FaultsText({15, 3, 1985}),
              "Неверие в себя. Доверяйте своим оценкам, иначе станете жертвой манипуляторов.");
    EXPECT_EQ(FaultsNumber({1, 1, 1926}), 8);
    EXPECT_EQ(FaultsText({1, 1, 1926}), "Вам мешает ваша безответственность.");
    EXPECT_EQ(FaultsNumber({1, 1, 1999}), 0);  // 28 -> 10 -> 1
    EXPECT_EQ(FaultsText({1, 1, 1999}), "Никаких особых преград и проблем с характером нет.");
    EXPECT_EQ(FaultsNumber({29, 12, 1999}), 2);  // D 11 (not reduced), M 3, Y 28 -> 10 -> 1
    EXPECT_EQ(FaultsNumber({19, 10, 1989}), 8);  // D 10, M 1, Y 27 -> 9
}

TEST(Faults, EveryListedDateHasAText)
{
    // Every date from 1920 to 2020 must give a number from 0 to 8 and a non-empty text. ASSERT
    // stops at the first failing date rather than flooding the output.
    for (int year = 1920; year <= 2020; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= MonthLength(month, year); ++day) {
                const int f = FaultsNumber({day, month, year});
                ASSERT_GE(f, 0);
                ASSERT_LE(f, 8) << day << "." << month << "." << year;
                ASSERT_FALSE(FaultsText({day, month, year}).empty());
            }
        }
    }
}

}  // namespace
}  // namespace orbilune
