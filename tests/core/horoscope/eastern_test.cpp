#include <gtest/gtest.h>

#include "core/base/calendar.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/zoroastrian.h"

namespace orbilune {
namespace {

struct EasternCase {
    int day, month, year;
    int animal;
    const char* title;
};

TEST(Eastern, AnimalAndTitleAroundNewYearDays)
{
    const EasternCase cases[] = {
        {20, 1, 1920, 12, "Год Белой Овцы(Козы)"},                                          // still the Goat of 1919
        {21, 1, 1920, 1, "Год Белой Обезьяны"},     {7, 2, 1921, 1, "Год Белой Обезьяны"},  // Monkey, coloured by 1921
        {8, 2, 1921, 2, "Год Белого Петуха"},       {10, 1, 1922, 2, "Год Черного Петуха"},
        {19, 1, 1939, 7, "Год Желтого Тигра"},      {20, 1, 1939, 8, "Год Желтого Кролика(Кота)"},
        {26, 1, 1971, 3, "Год Белой Собаки"},       {27, 1, 1971, 4, "Год Белой Свиньи"},
        {31, 12, 1931, 12, "Год Белой Овцы(Козы)"}, {1, 1, 1932, 12, "Год Черной Овцы(Козы)"},
        {5, 2, 2000, 9, "Год Белого Дракона"},      {4, 2, 2000, 8, "Год Белого Кролика(Кота)"},
        {31, 12, 2020, 5, "Год Белой Крысы"},       {23, 1, 2020, 4, "Год Белой Свиньи"},
        {15, 6, 1985, 6, "Год Синего Вола(Быка)"},  {20, 1, 1985, 5, "Год Синей Крысы"},
        {21, 1, 1985, 6, "Год Синего Вола(Быка)"},  {1, 3, 1966, 11, "Год Красной Лошади"},
    };
    for (const EasternCase& c : cases) {
        const int animal = EasternIndexOf({c.day, c.month, c.year});
        EXPECT_EQ(animal, c.animal) << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(EasternYearTitle(animal, c.year), c.title) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(Eastern, EveryNewYearDayStartsItsAnimalAndTheDayBeforeEndsThePrevious)
{
    for (int year = kFirstEasternYear; year <= kLastEasternYear; ++year) {
        const DayMonth start = EasternNewYear(year);
        ASSERT_TRUE((start.month == 1 && start.day >= 20) || (start.month == 2 && start.day <= 19)) << year;
        EXPECT_EQ(EasternIndexOf({start.day, start.month, year}), year % 12 + 1) << year;
        const int dayBefore = start.day > 1 ? start.day - 1 : 31;
        const int monthBefore = start.day > 1 ? start.month : 1;
        EXPECT_EQ(EasternIndexOf({dayBefore, monthBefore, year}), (year - 1) % 12 + 1) << year;
        EXPECT_EQ(EasternIndexOf({1, 1, year}), (year - 1) % 12 + 1) << year;
        EXPECT_EQ(EasternIndexOf({31, 12, year}), year % 12 + 1) << year;
    }
}

// Outside the program's own table of 1920..2020 the year begins on the Chinese calendar's New
// Year day; 1 January 1900 still belongs to the Pig of 1899.
TEST(Eastern, NewYearDaysOfTheChineseCalendarOutsideTheTable)
{
    struct Case {
        int year, day, month;
    };
    const Case cases[] = {
        {1900, 31, 1}, {1901, 19, 2}, {1919, 1, 2}, {2021, 12, 2}, {2022, 1, 2}, {2026, 17, 2}, {2100, 9, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(EasternNewYear(c.year).day, c.day) << c.year;
        EXPECT_EQ(EasternNewYear(c.year).month, c.month) << c.year;
        const CivilDate newYear{c.day, c.month, c.year};
        EXPECT_EQ(EasternIndexOf(newYear), c.year % 12 + 1) << c.year;
        EXPECT_EQ(EasternIndexOf(AddDays(newYear, -1)), (c.year - 1) % 12 + 1) << c.year;
    }
    EXPECT_EQ(EasternIndexOf({1, 1, 1900}), 4);    // the Pig
    EXPECT_EQ(EasternIndexOf({17, 2, 2026}), 11);  // the Horse
    EXPECT_EQ(EasternYearTitle(EasternIndexOf({17, 2, 2026}), 2026), "Год Красной Лошади");
    // The program's own table stays as it was where it differs from the Chinese calendar.
    EXPECT_EQ(EasternNewYear(1985).day, 21);
    EXPECT_EQ(EasternNewYear(1985).month, 1);
}

TEST(Eastern, TheFourYearsThatBeginAMonthEarly)
{
    EXPECT_EQ(EasternNewYear(1920).day, 21);
    EXPECT_EQ(EasternNewYear(1939).day, 20);
    EXPECT_EQ(EasternNewYear(1985).day, 21);
    EXPECT_EQ(EasternNewYear(1996).day, 20);
    EXPECT_EQ(EasternNewYear(1996).month, 1);
}

TEST(Eastern, GenitivesAndOutOfRange)
{
    EXPECT_EQ(EasternAnimalGenitive(1), "Обезьяны");
    EXPECT_EQ(EasternAnimalGenitive(4), "Кабана(Свиньи)");
    EXPECT_EQ(EasternAnimalGenitive(8), "Кролика(Кота)");
    EXPECT_EQ(EasternAnimalGenitive(12), "Овцы(Козы)");
    EXPECT_EQ(EasternAnimalGenitive(0), "");
    EXPECT_EQ(EasternAnimalGenitive(13), "");
    EXPECT_EQ(EasternYearTitle(0, 1990), "");
    EXPECT_EQ(EasternIndexOf({1, 6, 1899}), 0);
    EXPECT_EQ(EasternIndexOf({1, 6, 2101}), 0);
}

TEST(Eastern, ColourWordsByLastDigitAndGender)
{
    const char* masculine[10] = {
        "Белого", "Белого", "Черного", "Черного", "Синего", "Синего", "Красного", "Красного", "Желтого", "Желтого"};
    const char* feminine[10] = {
        "Белой", "Белой", "Черной", "Черной", "Синей", "Синей", "Красной", "Красной", "Желтой", "Желтой"};
    for (int digit = 0; digit < 10; ++digit) {
        EXPECT_EQ(EasternYearTitle(9, 1990 + digit), std::string("Год ") + masculine[digit] + " Дракона");
        EXPECT_EQ(EasternYearTitle(10, 1990 + digit), std::string("Год ") + feminine[digit] + " Змеи");
    }
    for (int animal : {2, 6, 7, 8, 9})
        EXPECT_NE(EasternYearTitle(animal, 2000).find("Белого"), std::string::npos) << animal;
    for (int animal : {1, 3, 4, 5, 10, 11, 12})
        EXPECT_NE(EasternYearTitle(animal, 2000).find("Белой"), std::string::npos) << animal;
}

struct ZoroCase {
    int day, month, year, totem;
    const char* name;
};

TEST(Zoroastrian, TotemYearsBeginOnTheTwentyFirstOfMarch)
{
    const ZoroCase cases[] = {
        {20, 3, 1938, 32, "Сокол"},
        {21, 3, 1938, 1, "Олень"},
        {1, 1, 1920, 14, "Тур(Бык)"},
        {21, 3, 1920, 15, "Барсук"},
        {31, 12, 2020, 19, "Слон"},
        {1, 1, 2020, 18, "Лань"},
        {29, 2, 1996, 26, "Белый медведь"},
        {21, 3, 1931, 26, "Белый медведь"},
        {15, 7, 1953, 16, "Верблюд"},
    };
    for (const ZoroCase& c : cases) {
        const int totem = ZoroIndexOf({c.day, c.month, c.year});
        EXPECT_EQ(totem, c.totem) << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(ZoroTotemName(totem), c.name);
    }
    EXPECT_EQ(ZoroTotemName(0), "");
    EXPECT_EQ(ZoroTotemName(33), "");
    // The cycle is counted from 1906; years before it stay in the cycle (a floored remainder).
    auto cycleOf = [](int year) { return ((year - 1906) % 32 + 32) % 32 + 1; };
    for (int year = kFirstBirthYear; year <= kLastBirthYear; ++year) {
        EXPECT_EQ(ZoroIndexOf({21, 3, year}), cycleOf(year)) << year;
        EXPECT_EQ(ZoroIndexOf({20, 3, year}), cycleOf(year - 1)) << year;
    }
    const struct {
        CivilDate date;
        int totem;
    } edges[] = {
        {{1, 1, 1900}, 26},
        {{20, 3, 1900}, 26},
        {{21, 3, 1900}, 27},
        {{21, 3, 1901}, 28},
        {{21, 3, 1905}, 32},
        {{20, 3, 1906}, 32},
        {{21, 3, 1906}, 1},
        {{31, 12, 2100}, 3},
    };
    for (const auto& e : edges)
        EXPECT_EQ(ZoroIndexOf(e.date), e.totem) << e.date.day << "." << e.date.month << "." << e.date.year;
}

}  // namespace
}  // namespace orbilune
