#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/sky/moon_calendar.h"
#include "tests/support/pdf_tools.h"

namespace orbilune {
namespace {

constexpr const char* kSwetest = "/usr/bin/swetest";

struct MonthAt {
    const char* name;
    BirthPlace place;
    int year;
    int month;
};

const BirthPlace kMoscow{55.7558, 37.6173, "Europe/Moscow", std::nullopt};
const BirthPlace kNovosibirsk{55.0084, 82.9357, "Asia/Novosibirsk", std::nullopt};
const BirthPlace kMurmansk{68.9585, 33.0827, "Europe/Moscow", std::nullopt};
const BirthPlace kSydney{-33.8688, 151.2093, "Australia/Sydney", std::nullopt};

// Moscow in winter, Novosibirsk, Murmansk in the polar night and Sydney when its summer time begins.
const MonthAt kMonths[] = {{"Москва", kMoscow, 2026, 12},
                           {"Новосибирск", kNovosibirsk, 2026, 12},
                           {"Мурманск", kMurmansk, 2026, 12},
                           {"Сидней", kSydney, 2026, 10}};

std::string JulianDayArgument(double julianDayUt)
{
    char text[64];
    std::snprintf(text, sizeof text, "-bj%.8f", julianDayUt);
    return text;
}

// The reference program's apparent longitudes of the Sun and the Moon at a moment.
std::pair<double, double> SwetestSunMoon(double julianDayUt)
{
    const testing::ProgramRun run =
        testing::RunProgram(kSwetest, {JulianDayArgument(julianDayUt), "-ut", "-emos", "-p01", "-fl", "-head"}, "/");
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream in(run.out);
    double sun = 0;
    double moon = 0;
    in >> sun >> moon;
    return {sun, moon};
}

// The reference program's first moonrise after a moment, as a Julian day in UT; 0 when it finds none.
double SwetestMoonrise(double julianDayUt, const BirthPlace& place)
{
    char where[96];
    std::snprintf(where, sizeof where, "-geopos%.6f,%.6f,0", place.longitude, place.latitude);
    const testing::ProgramRun run = testing::RunProgram(
        kSwetest, {JulianDayArgument(julianDayUt), "-ut", "-emos", "-p1", "-rise", where, "-n2"}, "/");
    EXPECT_EQ(run.status, 0) << run.err;
    // Each line a rise and the set after it; a set that comes first has a line with no rise.
    int day = 0, month = 0, year = 0, hours = 0, minutes = 0;
    double seconds = 0;
    std::istringstream in(run.out);
    std::string line;
    while (std::getline(in, line) &&
           std::sscanf(line.c_str(), "rise %d.%d.%d %d:%d:%lf", &day, &month, &year, &hours, &minutes, &seconds) != 6) {
    }
    if (!in)
        return 0;
    const Result<double> moment = ephemeris::JulianDayUt(year, month, day, hours, minutes, seconds);
    return moment ? *moment : 0;
}

double Difference(double a, double b) { return std::remainder(a - b, 360.0); }

constexpr double kSecond = 1.0 / 86400;
// The elongation and the Moon's longitude move about half an arc second in a second of time.
constexpr double kTwoSecondsOfArc = 0.0003;

// Every moment of the month against the reference program: at each principal phase the Moon
// stands 0°, 90°, 180° or 270° from the Sun, at each passage on a sign's border, and every
// lunar day after the first begins at the moonrise the program finds.
TEST(MoonCalendarBesideSwetest, PhasesIngressesAndMoonrises)
{
    if (::access(kSwetest, X_OK) != 0)
        GTEST_SKIP() << kSwetest << " is not installed (Debian package swetest)";
    for (const MonthAt& at : kMonths) {
        SCOPED_TRACE(at.name);
        const Result<MoonMonth> month = CalculateMoonMonth(at.year, at.month, at.place);
        ASSERT_TRUE(month) << month.reason();
        EXPECT_GE(month->phases.size(), 4u);
        for (const PhaseMoment& phase : month->phases) {
            const auto [sun, moon] = SwetestSunMoon(phase.at.julianDayUt);
            EXPECT_NEAR(Difference(moon - sun, 90.0 * static_cast<int>(phase.phase)), 0, kTwoSecondsOfArc);
        }
        EXPECT_GE(month->ingresses.size(), 12u);
        for (const SignIngress& ingress : month->ingresses) {
            const double moon = SwetestSunMoon(ingress.at.julianDayUt).second;
            EXPECT_NEAR(Difference(moon, 30.0 * static_cast<double>(Index(ingress.sign))), 0, kTwoSecondsOfArc);
        }
        for (const LunarDay& day : month->lunarDays) {
            if (day.number == 1)
                continue;
            const double rise = SwetestMoonrise(day.start.julianDayUt - 0.3, at.place);
            EXPECT_NEAR(day.start.julianDayUt, rise, 2 * kSecond) << day.number;
        }
    }
}

}  // namespace
}  // namespace orbilune
namespace orbilune {
namespace {

std::string Shown(const LocalMoment& at)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d:%02d", FormatDate(at.date).c_str(), at.hours, at.minutes);
    return text;
}

const LunarDay* FindLunarDay(const MoonMonth& month, int number)
{
    for (const LunarDay& day : month.lunarDays) {
        if (day.number == number)
            return &day;
    }
    return nullptr;
}

// A lunation's last lunar day is the 29th or the 30th, by how many moonrises fall before the next
// new moon; the local clock follows summer time (Sydney moves to UTC+11 on 4 October 2026).
TEST(MoonCalendar, LunarDaysOnTheLocalClock)
{
    struct Case {
        BirthPlace place;
        int year, month, number;
        const char* start;
        const char* end;
        int offsetHours;
    };
    const Case cases[] = {{kMoscow, 2026, 1, 30, "18.01.2026 09:14", "18.01.2026 22:52", 3},
                          {kMoscow, 2026, 12, 29, "08.12.2026 08:48", "09.12.2026 03:52", 3},
                          {kMoscow, 2026, 12, 1, "09.12.2026 03:52", "09.12.2026 09:53", 3},
                          {kSydney, 2026, 10, 23, "04.10.2026 01:17", "05.10.2026 03:06", 10},
                          {kSydney, 2026, 10, 24, "05.10.2026 03:06", "06.10.2026 03:46", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.start);
        const Result<MoonMonth> month = CalculateMoonMonth(c.year, c.month, c.place);
        ASSERT_TRUE(month) << month.reason();
        const LunarDay* day = FindLunarDay(*month, c.number);
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(Shown(day->start), c.start);
        EXPECT_EQ(Shown(day->end), c.end);
        EXPECT_EQ(day->start.offsetSeconds, c.offsetHours * 3600);
        EXPECT_FALSE(day->noMoonrise);
    }
}

// Beyond the polar circle the Moon stays under the horizon for days: the lunar days of such a
// stretch last on and say so, and the reference program finds no moonrise in it either.
TEST(MoonCalendar, PolarNightWithoutMoonrise)
{
    const Result<MoonMonth> month = CalculateMoonMonth(2026, 12, kMurmansk);
    ASSERT_TRUE(month) << month.reason();
    std::vector<std::string> marked;
    for (const LunarDay& day : month->lunarDays) {
        if (day.noMoonrise)
            marked.push_back(std::to_string(day.number) + ": " + FormatDate(day.noMoonriseFrom) + "-" +
                             FormatDate(day.noMoonriseTo));
    }
    EXPECT_EQ(marked,
              (std::vector<std::string>{
                  "16: 07.12.2026-12.12.2026", "1: 07.12.2026-12.12.2026", "9: 21.12.2026-25.12.2026"}));
    for (const MoonDay& day : month->days) {
        if (day.date >= CivilDate{10, 12, 2026} && day.date <= CivilDate{12, 12, 2026}) {
            EXPECT_EQ(day.lunarDays.size(), 1u) << FormatDate(day.date);
        }
    }
    if (::access(kSwetest, X_OK) != 0)
        GTEST_SKIP() << kSwetest << " is not installed (Debian package swetest)";
    for (const LunarDay& day : month->lunarDays) {
        if (!day.noMoonrise)
            continue;
        const double rise = SwetestMoonrise(day.start.julianDayUt + 0.01, kMurmansk);
        if (rise != 0) {
            EXPECT_GT(rise, day.end.julianDayUt - 2 * kSecond) << day.number;
        }
    }
}

// The eight phases of the days and the lunar days running on them.
TEST(MoonCalendar, DaysOfDecember2026InMoscow)
{
    const Result<MoonMonth> month = CalculateMoonMonth(2026, 12, kMoscow);
    ASSERT_TRUE(month) << month.reason();
    ASSERT_EQ(month->days.size(), 31u);
    const std::map<int, const char*> phases = {{1, "Последняя четверть"},
                                               {2, "Старая Луна"},
                                               {9, "Новолуние"},
                                               {10, "Молодая Луна"},
                                               {17, "Первая четверть"},
                                               {18, "Прибывающая Луна"},
                                               {24, "Полнолуние"},
                                               {25, "Убывающая Луна"},
                                               {30, "Последняя четверть"},
                                               {31, "Старая Луна"}};
    for (const auto& [date, phase] : phases)
        EXPECT_EQ(MoonPhaseName(month->days[static_cast<std::size_t>(date - 1)].phase), phase) << date;
    const MoonDay& newMoonDay = month->days[8];
    ASSERT_EQ(newMoonDay.lunarDays.size(), 3u);
    EXPECT_EQ(newMoonDay.lunarDays[0].number, 29);
    EXPECT_FALSE(newMoonDay.lunarDays[0].start);
    EXPECT_EQ(newMoonDay.lunarDays[1].number, 1);
    EXPECT_EQ(newMoonDay.lunarDays[2].number, 2);
    ASSERT_TRUE(newMoonDay.lunarDays[2].start);
    EXPECT_EQ(Shown(*newMoonDay.lunarDays[2].start), "09.12.2026 09:53");
    EXPECT_LT(newMoonDay.illumination, 0.01);
    EXPECT_GT(month->days[23].illumination, 0.99);
    // The first lunar day listed is the one running when the month begins.
    EXPECT_EQ(month->lunarDays.front().number, 22);
    EXPECT_EQ(Shown(month->lunarDays.front().start), "30.11.2026 23:15");
}

TEST(MoonCalendar, EclipsesOf2026)
{
    using ephemeris::EclipseKind;
    struct Case {
        int month;
        std::vector<std::string> eclipses;
    };
    const Case cases[] = {{2, {"солнечное кольцеобразное 17.02.2026 15:12"}},
                          {3, {"лунное полное 03.03.2026 14:34"}},
                          {8, {"солнечное полное 12.08.2026 20:46", "лунное частное 28.08.2026 07:13"}},
                          {12, {}}};
    for (const Case& c : cases) {
        const Result<MoonMonth> month = CalculateMoonMonth(2026, c.month, kMoscow);
        ASSERT_TRUE(month) << month.reason();
        std::vector<std::string> found;
        for (const MoonEclipse& eclipse : month->eclipses)
            found.push_back(std::string(eclipse.solar ? "солнечное " : "лунное ") +
                            std::string(EclipseKindName(eclipse.kind)) + " " + Shown(eclipse.at));
        EXPECT_EQ(found, c.eclipses) << c.month;
    }
}

TEST(MoonCalendar, RefusesWhatItCannotCompute)
{
    const Result<MoonMonth> early = CalculateMoonMonth(1899, 12, kMoscow);
    ASSERT_FALSE(early);
    EXPECT_NE(early.reason().find("1900"), std::string::npos) << early.reason();
    const Result<MoonMonth> nowhere = CalculateMoonMonth(2026, 12, {55, 37, "Nowhere/Atlantis", std::nullopt});
    ASSERT_FALSE(nowhere);
    EXPECT_NE(nowhere.reason().find("Nowhere/Atlantis"), std::string::npos) << nowhere.reason();
    // A fixed offset stands for the zone.
    const Result<MoonMonth> fixed = CalculateMoonMonth(2026, 12, {55.7558, 37.6173, "Nowhere/Atlantis", 180});
    ASSERT_TRUE(fixed) << fixed.reason();
    EXPECT_EQ(Shown(fixed->phases[1].at), "09.12.2026 03:52");
}

}  // namespace
}  // namespace orbilune
