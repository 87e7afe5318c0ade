#pragma once

#include <compare>

namespace orbilune {

// A calendar date as the program's lists and calendar give it: day 1..31, month 1..12, any year.
struct CivilDate {
    int day = 0;
    int month = 0;
    int year = 0;

    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
    friend constexpr std::strong_ordering operator<=>(const CivilDate& a, const CivilDate& b)
    {
        if (auto c = a.year <=> b.year; c != 0)
            return c;
        if (auto c = a.month <=> b.month; c != 0)
            return c;
        return a.day <=> b.day;
    }
};

// Days of a month. February has 29 days in every year divisible by 4, with no century rule:
// 1900 and 2100 count as leap years too. The month is always 1..12.
constexpr int MonthLength(int month, int year)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return kDays[month - 1];
}

// True when the date exists under MonthLength.
constexpr bool IsValidDate(const CivilDate& d)
{
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= MonthLength(d.month, d.year);
}

static_assert(MonthLength(2, 1900) == 29 && MonthLength(2, 2100) == 29);
static_assert(MonthLength(2, 2005) == 28 && MonthLength(4, 2005) == 30 && MonthLength(12, 2005) == 31);

}  // namespace orbilune
