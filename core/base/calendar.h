#pragma once

#include <compare>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbilune {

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

// True when day.month.year exists under MonthLength.
constexpr bool IsValidDate(int day, int month, int year)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(month, year);
}

// A date that exists: day 1..MonthLength, month 1..12, any year. It is made only through the
// checked constructor, so every CivilDate in the program is a real day. A constant with an
// impossible date does not compile; at run time an impossible date throws, which the program
// never lets happen: every date that comes from outside goes through MakeDate first.
class CivilDate {
public:
    // 1 January 1900, the first day of the year list: a date that exists, for holders that are
    // filled later (a profile before its first pass, a chart before it is shown).
    constexpr CivilDate() = default;

    constexpr CivilDate(int day, int month, int year) : m_day(day), m_month(month), m_year(year)
    {
        if (!IsValidDate(day, month, year))
            throw std::invalid_argument("CivilDate: no such date");
    }

    constexpr int day() const { return m_day; }
    constexpr int month() const { return m_month; }
    constexpr int year() const { return m_year; }

    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
    friend constexpr std::strong_ordering operator<=>(const CivilDate& a, const CivilDate& b)
    {
        if (auto c = a.m_year <=> b.m_year; c != 0)
            return c;
        if (auto c = a.m_month <=> b.m_month; c != 0)
            return c;
        return a.m_day <=> b.m_day;
    }

private:
    int m_day = 1;
    int m_month = 1;
    int m_year = kFirstBirthYear;
};

// The date day.month.year when it exists; none otherwise. The one way from outside numbers (typed,
// read from a file or a book) to a CivilDate.
constexpr std::optional<CivilDate> MakeDate(int day, int month, int year)
{
    if (!IsValidDate(day, month, year))
        return std::nullopt;
    return CivilDate(day, month, year);
}

// The date as the program writes it: "15.03.1985", day and month of two digits.
std::string FormatDate(const CivilDate& date);

// Days from 1 January of year 1 to the date, under MonthLength. The date must be valid and its
// year at least 1.
constexpr long long DayNumber(const CivilDate& d)
{
    const long long y = d.year() - 1;
    long long days = 365 * y + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < d.month(); ++m)
        days += MonthLength(m, d.year());
    return days + d.day() - 1;
}

// Days from `from` to `to`; negative when `to` is earlier. Both dates valid, years at least 1.
constexpr long long DaysBetween(const CivilDate& from, const CivilDate& to) { return DayNumber(to) - DayNumber(from); }

// The whole years lived from `birth` to `on`: a year counts once its birthday is reached. A birthday
// on 29 February is reached on 1 March in a common year. A date before the birth gives 0.
constexpr int CompletedYears(const CivilDate& birth, const CivilDate& on)
{
    if (on < birth)
        return 0;
    const bool birthdayReached = on.month() > birth.month() || (on.month() == birth.month() && on.day() >= birth.day());
    return on.year() - birth.year() - (birthdayReached ? 0 : 1);
}

// The date `days` days after `date` (before it for a negative count), under MonthLength, so that
// DaysBetween(date, AddDays(date, n)) == n. Steps month by month: meant for spans of weeks.
constexpr CivilDate AddDays(const CivilDate& date, long long days)
{
    int month = date.month(), year = date.year();
    long long day = date.day() + days;
    while (day > MonthLength(month, year)) {
        day -= MonthLength(month, year);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    while (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day += MonthLength(month, year);
    }
    return CivilDate(static_cast<int>(day), month, year);
}

// The Russian names of the months 1..12: as the date lists show them ("Январь"), in running text
// ("январь 2026") and in a written date ("24 декабря").
std::string_view MonthName(int month);
std::string_view MonthNameInText(int month);
std::string_view MonthNameOfDate(int month);

static_assert(MonthLength(2, 1900) == 28 && MonthLength(2, 2100) == 28 && MonthLength(2, 2000) == 29);
static_assert(MonthLength(2, 2005) == 28 && MonthLength(4, 2005) == 30 && MonthLength(12, 2005) == 31);
static_assert(AddDays({28, 2, 1900}, 1) == CivilDate{1, 3, 1900});
static_assert(DaysBetween({28, 2, 1900}, {1, 3, 1900}) == 1 && DaysBetween({1, 1, 1900}, {1, 1, 2100}) == 73049);
static_assert(AddDays({1, 1, 2021}, -1) == CivilDate{31, 12, 2020});
static_assert(DaysBetween({1, 1, 2000}, {1, 1, 2001}) == 366);
static_assert(!MakeDate(29, 2, 1900) && MakeDate(29, 2, 2000) && !MakeDate(31, 4, 2000) && !MakeDate(1, 13, 2000));
static_assert(CivilDate{} == CivilDate{1, 1, kFirstBirthYear});

}  // namespace orbilune
