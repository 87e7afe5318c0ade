/*
 * Tests the Eastern animal of a date, the coloured year title, the dates on which Eastern years
 * begin, and the Zoroastrian totem of a date. AnimalOfYear gives the reference animal from year %
 * 12, counted from Monkey. The tests compare EasternAnimalOf on each New Year day, and on the days
 * around it, with that reference. This is done for the years kFirstEasternYear..kLastEasternYear
 * and for Chinese-calendar years outside the program's table. Titles combine a colour word, picked
 * by the year's last digit and the animal's gender, with the animal's genitive. Totem years are
 * checked to start on 21 March in a 32-year cycle counted from 1906.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/base/calendar.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/zoroastrian.h"

namespace orbilune {
namespace {

// The animal that a year's Eastern New Year begins: the year's remainder by 12, Monkey first.
std::optional<EasternAnimal> AnimalOfYear(int year) { return EasternAnimalAt(static_cast<std::size_t>(year % 12)); }

// The date to look up, the animal that date must give, and the full title that EasternYearTitle
// builds from that animal and the date's own calendar year.
struct EasternCase {
    int day, month, year;
    EasternAnimal animal;
    const char* title;
};

TEST(Eastern, AnimalAndTitleAroundNewYearDays)
{
    // Before a New Year day the animal is still the previous year's, but the colour comes from the
    // date's calendar year. So 31 Dec 1931 reads "Белой Овцы", while 1 Jan 1932, still the same
    // Goat, reads "Черной Овцы".
    const EasternCase cases[] = {
        {20, 1, 1920, EasternAnimal::Goat, "Год Белой Овцы(Козы)"},  // still the Goat of 1919
        {21, 1, 1920, EasternAnimal::Monkey, "Год Белой Обезьяны"},
        {7, 2, 1921, EasternAnimal::Monkey, "Год Белой Обезьяны"},  // Monkey, coloured by 1921
        {8, 2, 1921, EasternAnimal::Rooster, "Год Белого Петуха"},
        {10, 1, 1922, EasternAnimal::Rooster, "Год Черного Петуха"},
        {19, 1, 1939, EasternAnimal::Tiger, "Год Желтого Тигра"},
        {20, 1, 1939, EasternAnimal::Rabbit, "Год Желтого Кролика(Кота)"},
        {26, 1, 1971, EasternAnimal::Dog, "Год Белой Собаки"},
        {27, 1, 1971, EasternAnimal::Pig, "Год Белой Свиньи"},
        {31, 12, 1931, EasternAnimal::Goat, "Год Белой Овцы(Козы)"},
        {1, 1, 1932, EasternAnimal::Goat, "Год Черной Овцы(Козы)"},
        {5, 2, 2000, EasternAnimal::Dragon, "Год Белого Дракона"},
        {4, 2, 2000, EasternAnimal::Rabbit, "Год Белого Кролика(Кота)"},
        {31, 12, 2020, EasternAnimal::Rat, "Год Белой Крысы"},
        {23, 1, 2020, EasternAnimal::Pig, "Год Белой Свиньи"},
        {15, 6, 1985, EasternAnimal::Ox, "Год Синего Вола(Быка)"},
        {20, 1, 1985, EasternAnimal::Rat, "Год Синей Крысы"},
        {21, 1, 1985, EasternAnimal::Ox, "Год Синего Вола(Быка)"},
        {1, 3, 1966, EasternAnimal::Horse, "Год Красной Лошади"},
    };
    for (const EasternCase& c : cases) {
        const std::optional<EasternAnimal> animal = EasternAnimalOf({c.day, c.month, c.year});
        // ASSERT rather than EXPECT, so the loop stops before *animal below can dereference an
        // empty optional.
        ASSERT_EQ(animal, c.animal) << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(EasternYearTitle(*animal, c.year), c.title) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(Eastern, EveryNewYearDayStartsItsAnimalAndTheDayBeforeEndsThePrevious)
{
    // For each year in the table, the New Year day must lie between 20 January and 19 February.
    // That day must start this year's animal, the day before and 1 January must still give last
    // year's, and 31 December must give this year's.
    for (int year = kFirstEasternYear; year <= kLastEasternYear; ++year) {
        const DayMonth start = EasternNewYear(year);
        ASSERT_TRUE((start.month == 1 && start.day >= 20) || (start.month == 2 && start.day <= 19)) << year;
        EXPECT_EQ(EasternAnimalOf({start.day, start.month, year}), AnimalOfYear(year)) << year;
        // When the New Year day is the 1st, the day before is taken as 31 January. That is right
        // only because the assertion above limits a day-1 start to 1 February. Examples: 8 Feb
        // gives 7 Feb, and 1 Feb gives 31 Jan.
        const int dayBefore = start.day > 1 ? start.day - 1 : 31;
        const int monthBefore = start.day > 1 ? start.month : 1;
        EXPECT_EQ(EasternAnimalOf({dayBefore, monthBefore, year}), AnimalOfYear(year - 1)) << year;
        EXPECT_EQ(EasternAnimalOf({1, 1, year}), AnimalOfYear(year - 1)) << year;
        EXPECT_EQ(EasternAnimalOf({31, 12, year}), AnimalOfYear(year)) << year;
    }
}

// Outside the program's own table of 1920..2020 the year begins on the Chinese calendar's New
// Year day; 1 January 1900 still belongs to the Pig of 1899.
TEST(Eastern, NewYearDaysOfTheChineseCalendarOutsideTheTable)
{
    struct Case {
        int year, day, month;
    };
    // Chinese-calendar New Year days from 1900 to 2100. AddDays(-1) steps back across a month end
    // where needed, so 1900's 31 January gives 30 January, which must still be the animal of 1899.
    const Case cases[] = {
        {1900, 31, 1}, {1901, 19, 2}, {1919, 1, 2}, {2021, 12, 2}, {2022, 1, 2}, {2026, 17, 2}, {2100, 9, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(EasternNewYear(c.year).day, c.day) << c.year;
        EXPECT_EQ(EasternNewYear(c.year).month, c.month) << c.year;
        const CivilDate newYear{c.day, c.month, c.year};
        EXPECT_EQ(EasternAnimalOf(newYear), AnimalOfYear(c.year)) << c.year;
        EXPECT_EQ(EasternAnimalOf(AddDays(newYear, -1)), AnimalOfYear(c.year - 1)) << c.year;
    }
    // 1899 % 12 is 3, which counts Monkey 0, Rooster 1, Dog 2, Pig 3. 2026 % 12 is 10, which lands
    // on Horse, and 2026's last digit 6 picks the colour word Красной.
    EXPECT_EQ(EasternAnimalOf({1, 1, 1900}), EasternAnimal::Pig);
    EXPECT_EQ(EasternAnimalOf({17, 2, 2026}), EasternAnimal::Horse);
    EXPECT_EQ(EasternYearTitle(EasternAnimal::Horse, 2026), "Год Красной Лошади");
    // The program's own table stays as it was where it differs from the Chinese calendar.
    EXPECT_EQ(EasternNewYear(1985).day, 21);
    EXPECT_EQ(EasternNewYear(1985).month, 1);
}

TEST(Eastern, TheFourYearsThatBeginAMonthEarly)
{
    // Only 1996's month is checked here; the January months of 1920, 1939 and 1985 follow from the
    // dated cases in the first test.
    EXPECT_EQ(EasternNewYear(1920).day, 21);
    EXPECT_EQ(EasternNewYear(1939).day, 20);
    EXPECT_EQ(EasternNewYear(1985).day, 21);
    EXPECT_EQ(EasternNewYear(1996).day, 20);
    EXPECT_EQ(EasternNewYear(1996).month, 1);
}

TEST(Eastern, GenitivesAndOutOfRange)
{
    EXPECT_EQ(EasternAnimalGenitive(EasternAnimal::Monkey), "Обезьяны");
    EXPECT_EQ(EasternAnimalGenitive(EasternAnimal::Pig), "Кабана(Свиньи)");
    EXPECT_EQ(EasternAnimalGenitive(EasternAnimal::Rabbit), "Кролика(Кота)");
    EXPECT_EQ(EasternAnimalGenitive(EasternAnimal::Goat), "Овцы(Козы)");
    // Years 1899 and 2101 lie outside the handled years, so a date in June of either gives nullopt
    // instead of an animal.
    EXPECT_EQ(EasternAnimalOf({1, 6, 1899}), std::nullopt);
    EXPECT_EQ(EasternAnimalOf({1, 6, 2101}), std::nullopt);
}

TEST(Eastern, ColourWordsByLastDigitAndGender)
{
    // The colour changes every two digits. Digits 0–1 give white, 2–3 black, 4–5 blue, 6–7 red and
    // 8–9 yellow. Adding the digit to 1990 makes it the year's last digit.
    const char* masculine[10] = {
        "Белого", "Белого", "Черного", "Черного", "Синего", "Синего", "Красного", "Красного", "Желтого", "Желтого"};
    const char* feminine[10] = {
        "Белой", "Белой", "Черной", "Черной", "Синей", "Синей", "Красной", "Красной", "Желтой", "Желтой"};
    for (int digit = 0; digit < 10; ++digit) {
        EXPECT_EQ(EasternYearTitle(EasternAnimal::Dragon, 1990 + digit),
                  std::string("Год ") + masculine[digit] + " Дракона");
        EXPECT_EQ(EasternYearTitle(EasternAnimal::Snake, 1990 + digit),
                  std::string("Год ") + feminine[digit] + " Змеи");
    }
    using enum EasternAnimal;
    // These two lists split all twelve animals by grammatical gender, five masculine and seven
    // feminine. Each is checked through year 2000's white form.
    for (EasternAnimal animal : {Rooster, Ox, Tiger, Rabbit, Dragon})
        EXPECT_NE(EasternYearTitle(animal, 2000).find("Белого"), std::string::npos) << Index(animal);
    for (EasternAnimal animal : {Monkey, Dog, Pig, Rat, Snake, Horse, Goat})
        EXPECT_NE(EasternYearTitle(animal, 2000).find("Белой"), std::string::npos) << Index(animal);
}

// A date, the totem number (1..32) ZoroIndexOf must give for it, and that totem's name.
struct ZoroCase {
    int day, month, year, totem;
    const char* name;
};

TEST(Zoroastrian, TotemYearsBeginOnTheTwentyFirstOfMarch)
{
    // The totem changes on 21 March. 20 Mar 1938 still has 32, and 21 Mar 1938 starts 1 because
    // (1938 − 1906) % 32 is 0.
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
    // Totem numbers outside 1..32 give an empty name.
    EXPECT_EQ(ZoroTotemName(0), "");
    EXPECT_EQ(ZoroTotemName(33), "");
    // The cycle is counted from 1906; years before it stay in the cycle (a floored remainder).
    auto cycleOf = [](int year) { return ((year - 1906) % 32 + 32) % 32 + 1; };
    for (int year = kFirstBirthYear; year <= kLastBirthYear; ++year) {
        // Across every birth year, 21 March opens cycleOf(year) while 20 March still belongs to
        // cycleOf(year − 1).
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
        EXPECT_EQ(ZoroIndexOf(e.date), e.totem) << e.date.day() << "." << e.date.month() << "." << e.date.year();
}

}  // namespace
}  // namespace orbilune
