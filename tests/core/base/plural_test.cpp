/*
 * Checks that RussianCount puts the count before the noun form chosen by its last two digits, one
 * form for endings in 1, another for 2 to 4, a third for the rest and for 11 to 14, across the
 * day, year and person tables. Here -1 and -12 take the forms of 1 and 12, and RussianPlural alone
 * still gives a form for the lowest long long.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/base/plural.h"

namespace orbilune {
namespace {

TEST(RussianPlural, FormsFollowTheLastTwoDigits)
{
    const struct {
        long long count;
        const char* days;
        const char* years;
        const char* people;
    } cases[] = {
        {0, "0 дней", "0 лет", "0 человек"},
        {1, "1 день", "1 год", "1 человек"},
        {2, "2 дня", "2 года", "2 человека"},
        {4, "4 дня", "4 года", "4 человека"},
        {5, "5 дней", "5 лет", "5 человек"},
        {11, "11 дней", "11 лет", "11 человек"},
        {12, "12 дней", "12 лет", "12 человек"},
        {14, "14 дней", "14 лет", "14 человек"},
        {21, "21 день", "21 год", "21 человек"},
        {22, "22 дня", "22 года", "22 человека"},
        {101, "101 день", "101 год", "101 человек"},
        {111, "111 дней", "111 лет", "111 человек"},
        {112, "112 дней", "112 лет", "112 человек"},
        {114, "114 дней", "114 лет", "114 человек"},
        {1000, "1000 дней", "1000 лет", "1000 человек"},
        {1001, "1001 день", "1001 год", "1001 человек"},
        {9703, "9703 дня", "9703 года", "9703 человека"},
        {-1, "-1 день", "-1 год", "-1 человек"},
        {-12, "-12 дней", "-12 лет", "-12 человек"},
    };
    // Only the last two digits decide: 1001 takes the form of 1 while 111 takes the form of 11,
    // and 9703 that of 3.
    for (const auto& c : cases) {
        EXPECT_EQ(RussianCount(c.count, kDayForms), c.days);
        EXPECT_EQ(RussianCount(c.count, kYearForms), c.years);
        EXPECT_EQ(RussianCount(c.count, kPersonForms), c.people);
    }
    // The lowest count has a form too: its last two digits are 08.
    EXPECT_EQ(RussianPlural(std::numeric_limits<long long>::min(), kDayForms), "дней");
}

}  // namespace
}  // namespace orbilune
