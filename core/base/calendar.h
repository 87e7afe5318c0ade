#pragma once

#include <compare>
#include <string>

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

// The date as the program writes it: "15.03.1985", day and month of two digits.
std::string FormatDate(const CivilDate& date);

// The birth years the program accepts: the year list of the window and --birth of
// orbilune-report.
inline constexpr int kFirstBirthYear = 1900;
inline constexpr int kLastBirthYear = 2100;

constexpr bool IsBirthYear(int year) { return year >= kFirstBirthYear && year <= kLastBirthYear; }

// The Gregorian calendar: a leap year every fourth year, except the centuries not divisible by
// 400 (1900 and 2100 are common years, 2000 is a leap year).
constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days of a month 1..12.
constexpr int MonthLength(int month, int year)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2)
        return IsLeapYear(year) ? 29 : 28;
    return kDays[month - 1];
}

// True when the date exists under MonthLength.
constexpr bool IsValidDate(const CivilDate& d)
{
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= MonthLength(d.month, d.year);
}

// Days from 1 January of year 1 to the date, under MonthLength. The date must be valid and its
// year at least 1.
constexpr long long DayNumber(const CivilDate& d)
{
    const long long y = d.year - 1;
    long long days = 365 * y + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < d.month; ++m)
        days += MonthLength(m, d.year);
    return days + d.day - 1;
}

// Days from `from` to `to`; negative when `to` is earlier. Both dates valid, years at least 1.
constexpr long long DaysBetween(const CivilDate& from, const CivilDate& to) { return DayNumber(to) - DayNumber(from); }

// The date `days` days after `date` (before it for a negative count), under MonthLength, so that
// DaysBetween(date, AddDays(date, n)) == n. Steps month by month: meant for spans of weeks.
constexpr CivilDate AddDays(CivilDate date, long long days)
{
    long long day = date.day + days;
    while (day > MonthLength(date.month, date.year)) {
        day -= MonthLength(date.month, date.year);
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    while (day < 1) {
        if (--date.month < 1) {
            date.month = 12;
            --date.year;
        }
        day += MonthLength(date.month, date.year);
    }
    date.day = static_cast<int>(day);
    return date;
}

static_assert(MonthLength(2, 1900) == 28 && MonthLength(2, 2100) == 28 && MonthLength(2, 2000) == 29);
static_assert(MonthLength(2, 2005) == 28 && MonthLength(4, 2005) == 30 && MonthLength(12, 2005) == 31);
static_assert(AddDays({28, 2, 1900}, 1) == CivilDate{1, 3, 1900});
static_assert(DaysBetween({28, 2, 1900}, {1, 3, 1900}) == 1 && DaysBetween({1, 1, 1900}, {1, 1, 2100}) == 73049);
static_assert(AddDays({1, 1, 2021}, -1) == CivilDate{31, 12, 2020});
static_assert(DaysBetween({1, 1, 2000}, {1, 1, 2001}) == 366);

}  // namespace orbilune
