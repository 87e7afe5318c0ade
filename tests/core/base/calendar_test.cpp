#include <gtest/gtest.h>

#include <stdexcept>

#include "core/base/calendar.h"

namespace orbilune {
namespace {

struct DateNumbers {
    int day, month, year;
};

// Impossible dates: the constructor refuses them and MakeDate gives none.
TEST(CivilDate, ADateThatDoesNotExistIsRefused)
{
    const DateNumbers impossible[] = {
        {29, 2, 1900},  // a century not divisible by 400 is a common year
        {29, 2, 2100},
        {31, 4, 2000},
        {31, 6, 1985},
        {0, 1, 2000},
        {32, 1, 2000},
        {-1, 3, 2000},
        {1, 13, 2000},
        {1, 0, 2000},
    };
    for (const DateNumbers& d : impossible) {
        EXPECT_THROW(CivilDate(d.day, d.month, d.year), std::invalid_argument) << d.day << "." << d.month;
        EXPECT_EQ(MakeDate(d.day, d.month, d.year), std::nullopt) << d.day << "." << d.month << "." << d.year;
    }
}

TEST(CivilDate, TheEdgesOfEveryMonthAndYearAreDates)
{
    const DateNumbers edges[] = {
        {29, 2, 2000},  // 2000 divides by 400: a leap year
        {29, 2, 2024},
        {28, 2, 1900},
        {30, 4, 2000},
        {31, 12, 2100},
        {1, 1, 1900},
        {31, 1, 1},
    };
    for (const DateNumbers& d : edges) {
        const std::optional<CivilDate> made = MakeDate(d.day, d.month, d.year);
        ASSERT_TRUE(made) << d.day << "." << d.month << "." << d.year;
        EXPECT_EQ(made->day(), d.day);
        EXPECT_EQ(made->month(), d.month);
        EXPECT_EQ(made->year(), d.year);
        EXPECT_EQ(*made, CivilDate(d.day, d.month, d.year));
    }
    // The default is the first day of the year list, a real date like any other.
    EXPECT_EQ(CivilDate{}, (CivilDate{1, 1, kFirstBirthYear}));
    EXPECT_EQ(FormatDate(CivilDate{}), "01.01.1900");
}

TEST(CivilDate, OrderFollowsYearThenMonthThenDay)
{
    EXPECT_LT((CivilDate{31, 12, 1999}), (CivilDate{1, 1, 2000}));
    EXPECT_LT((CivilDate{30, 1, 2000}), (CivilDate{1, 2, 2000}));
    EXPECT_LT((CivilDate{1, 2, 2000}), (CivilDate{2, 2, 2000}));
}

TEST(CivilDate, CompletedYearsCountOnlyReachedBirthdays)
{
    const struct {
        CivilDate birth, on;
        int years;
    } cases[] = {
        {{29, 2, 2000}, {13, 1, 2027}, 26},
        {{29, 2, 2000}, {28, 2, 2027}, 26},
        {{29, 2, 2000}, {1, 3, 2027}, 27},  // a common year: the birthday counts on 1 March
        {{29, 2, 2000}, {29, 2, 2028}, 28},
        {{29, 2, 2000}, {28, 2, 2028}, 27},
        {{15, 3, 1985}, {14, 3, 2026}, 40},
        {{15, 3, 1985}, {15, 3, 2026}, 41},
        {{31, 12, 1985}, {1, 1, 1986}, 0},
        {{15, 3, 1985}, {15, 3, 1985}, 0},
        {{15, 3, 1985}, {1, 1, 1980}, 0},  // before the birth
        {{1, 1, 1900}, {31, 12, 9999}, 8099},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompletedYears(c.birth, c.on), c.years) << FormatDate(c.birth) << " " << FormatDate(c.on);
}

}  // namespace
}  // namespace orbilune
