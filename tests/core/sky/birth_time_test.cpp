#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "core/sky/birth_time.h"
#include "core/sky/time_zone.h"

namespace orbilune {
namespace {

BirthPlace Zone(const char* name) { return BirthPlace{0, 0, name, std::nullopt}; }

// The offset the system's database gives a local clock reading, through the whole conversion.
struct OffsetCase {
    const char* zone;
    CivilDate date;
    ClockTime time;
    int offsetMinutes;
};

TEST(BirthTime, OffsetsFollowTheClockHistory)
{
    const OffsetCase cases[] = {
        {"Europe/Moscow", {20, 6, 1930}, {12, 0}, 120},      // before the decree time
        {"Europe/Moscow", {22, 6, 1930}, {12, 0}, 180},      // decree time from 21.06.1930
        {"Europe/Moscow", {15, 1, 1981}, {12, 0}, 180},      // winter before the first summer time
        {"Europe/Moscow", {15, 7, 1981}, {12, 0}, 240},      // summer time from 1981
        {"Europe/Moscow", {15, 1, 2012}, {12, 0}, 240},      // permanent summer time of 2011
        {"Europe/Moscow", {15, 1, 2015}, {12, 0}, 180},      // back to +3 in October 2014
        {"Asia/Novosibirsk", {23, 7, 2016}, {12, 0}, 360},   // before the change of 24.07.2016
        {"Asia/Novosibirsk", {25, 7, 2016}, {12, 0}, 420},   // after it
        {"America/New_York", {15, 1, 1943}, {20, 0}, -240},  // war time the whole year
        {"America/New_York", {15, 1, 1948}, {20, 0}, -300},  // winter after the war
        {"Europe/Kyiv", {1, 7, 1942}, {12, 0}, 120},         // occupation clocks, summer time
        {"Australia/Sydney", {10, 1, 1995}, {8, 15}, 660},   // southern summer
        {"America/New_York", {1, 7, 2050}, {12, 0}, -240},   // past the file's list: the yearly rule
        {"Europe/Berlin", {1, 7, 2090}, {12, 0}, 120},       //   ditto, summer
        {"Europe/Berlin", {1, 12, 2090}, {12, 0}, 60},       //   ditto, winter
        {"Australia/Sydney", {1, 1, 2099}, {12, 0}, 660},    //   southern summer over New Year
        {"America/Argentina/Buenos_Aires", {1, 1, 2050}, {12, 0}, -180},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + FormatDate(c.date));
        Result<LocalTimeReading> reading = ToUniversalTime(c.date, c.time, Zone(c.zone));
        ASSERT_TRUE(reading) << reading.reason();
        EXPECT_EQ(reading->kind, LocalTimeKind::Unique);
        ASSERT_EQ(reading->readings.size(), 1u);
        EXPECT_EQ(reading->readings[0].offsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(reading->readings[0].source, OffsetSource::Zone);
    }
}

// 1.1.2000 12:00 UT is Julian day 2451545.0 (UT1 and UTC differ by well under a second then).
TEST(BirthTime, JulianDayTakesTheOffsetOff)
{
    Result<LocalTimeReading> moscow = ToUniversalTime({1, 1, 2000}, {15, 0}, Zone("Europe/Moscow"));
    ASSERT_TRUE(moscow) << moscow.reason();
    EXPECT_NEAR(moscow->readings[0].julianDayUt, 2451545.0, 1.0 / 86400);

    // Local mean time of Moscow, +150 minutes, given over the zone: 10:00 is 07:30 UT.
    BirthPlace old = Zone("Europe/Moscow");
    old.offsetMinutes = LocalMeanTimeOffsetMinutes(37.6173);
    EXPECT_EQ(*old.offsetMinutes, 150);
    Result<LocalTimeReading> lmt = ToUniversalTime({1, 1, 1905}, {10, 0}, old);
    ASSERT_TRUE(lmt) << lmt.reason();
    EXPECT_EQ(lmt->readings[0].source, OffsetSource::Override);
    EXPECT_EQ(lmt->readings[0].offsetMinutes(), 150);
    EXPECT_NEAR(lmt->readings[0].julianDayUt, 2416846.8125, 1.0 / 86400);

    EXPECT_EQ(LocalMeanTimeOffsetMinutes(-74.006), -296);
    EXPECT_EQ(FormatOffset(3 * 3600), "UTC+3");
    EXPECT_EQ(FormatOffset(-(5 * 3600 + 1800)), "UTC-5:30");
    EXPECT_EQ(FormatOffset(2 * 3600 + 30 * 60 + 17), "UTC+2:30:17");
}

TEST(BirthTime, ClockChangesGiveBothReadings)
{
    // 30.03.1997 the clocks of Moscow went from 02:00 to 03:00: 02:30 never happened.
    Result<LocalTimeReading> gap = ToUniversalTime({30, 3, 1997}, {2, 30}, Zone("Europe/Moscow"));
    ASSERT_TRUE(gap) << gap.reason();
    EXPECT_EQ(gap->kind, LocalTimeKind::Skipped);
    ASSERT_EQ(gap->readings.size(), 2u);
    EXPECT_EQ(gap->readings[0].offsetMinutes(), 180);
    EXPECT_EQ(gap->readings[1].offsetMinutes(), 240);
    EXPECT_NEAR(gap->readings[0].julianDayUt - gap->readings[1].julianDayUt, 1.0 / 24, 1e-6);
    const std::string gapText = DescribeReading({30, 3, 1997}, {2, 30}, *gap);
    EXPECT_NE(gapText.find("30.03.1997 02:30"), std::string::npos) << gapText;
    EXPECT_NE(gapText.find("UTC+3"), std::string::npos);
    EXPECT_NE(gapText.find("UTC+4"), std::string::npos);

    // 26.10.1997 they went from 03:00 back to 02:00: 02:30 came twice, first under +4.
    Result<LocalTimeReading> twice = ToUniversalTime({26, 10, 1997}, {2, 30}, Zone("Europe/Moscow"));
    ASSERT_TRUE(twice) << twice.reason();
    EXPECT_EQ(twice->kind, LocalTimeKind::Repeated);
    ASSERT_EQ(twice->readings.size(), 2u);
    EXPECT_EQ(twice->readings[0].offsetMinutes(), 240);
    EXPECT_EQ(twice->readings[1].offsetMinutes(), 180);
    EXPECT_LT(twice->readings[0].julianDayUt, twice->readings[1].julianDayUt);

    // An hour beside the change is plain.
    Result<LocalTimeReading> after = ToUniversalTime({26, 10, 1997}, {3, 30}, Zone("Europe/Moscow"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->kind, LocalTimeKind::Unique);
    EXPECT_TRUE(DescribeReading({26, 10, 1997}, {3, 30}, *after).empty());
}

TEST(BirthTime, RefusesUnknownZonesAndYears)
{
    for (const char* name : {"Europe/Atlantis", "../../etc/passwd", "/etc/passwd", "Europe", "", "Europe//Moscow"}) {
        Result<LocalTimeReading> reading = ToUniversalTime({1, 1, 2000}, {12, 0}, Zone(name));
        ASSERT_FALSE(reading) << name;
        EXPECT_NE(reading.reason().find("Часовой пояс «" + std::string(name) + "» не найден"), std::string::npos)
            << reading.reason();
    }
    Result<LocalTimeReading> early = ToUniversalTime({31, 12, 1899}, {12, 0}, Zone("Europe/Moscow"));
    ASSERT_FALSE(early);
    EXPECT_NE(early.reason().find("1899"), std::string::npos);
}

TEST(TimeZoneFile, RefusesDamagedFiles)
{
    std::ifstream file(std::string(kZoneInfoFolder) + "/Europe/Moscow", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(whole.size(), 100u);
    ASSERT_TRUE(TimeZone::FromTzif("Europe/Moscow", whole));
    for (const std::string& bytes : {whole.substr(0, 60),
                                     whole.substr(0, whole.size() / 2),
                                     std::string("TZif2"),
                                     std::string("not a zone file at all, but long enough to hold a header")}) {
        Result<TimeZone> zone = TimeZone::FromTzif("Europe/Moscow", bytes);
        ASSERT_FALSE(zone);
        EXPECT_NE(zone.reason().find("повреждён"), std::string::npos) << zone.reason();
    }
}

TEST(TimeZoneFile, YearlyRules)
{
    Result<YearlyRule> moscow = ParseYearlyRule("MSK-3");
    ASSERT_TRUE(moscow);
    EXPECT_EQ(moscow->standardOffset, 3 * 3600);
    EXPECT_FALSE(moscow->hasSummer);

    Result<YearlyRule> tehran = ParseYearlyRule("<+0330>-3:30");
    ASSERT_TRUE(tehran);
    EXPECT_EQ(tehran->standardOffset, 3 * 3600 + 1800);

    // Central Europe: summer from the last Sunday of March 01:00 UT to the last Sunday of October
    // 01:00 UT. In 2090 those Sundays are 26.03 and 29.10.
    Result<YearlyRule> europe = ParseYearlyRule("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(europe);
    const std::int64_t march26 = 3794169600;  // 26.03.2090 00:00 UT
    const std::int64_t october29 = march26 + 217 * 86400;
    EXPECT_EQ(RuleOffsetAt(*europe, march26 + 3600 - 1), 3600);
    EXPECT_EQ(RuleOffsetAt(*europe, march26 + 3600), 7200);
    EXPECT_EQ(RuleOffsetAt(*europe, october29 + 3600 - 1), 7200);
    EXPECT_EQ(RuleOffsetAt(*europe, october29 + 3600), 3600);

    // Day forms: J60 is 1 March in every year; zero-based 59 is 29 February in a leap year.
    Result<YearlyRule> julian = ParseYearlyRule("AAA-1BBB,J60/0,J365/0");
    Result<YearlyRule> zeroBased = ParseYearlyRule("AAA-1BBB,59/0,J365/0");
    ASSERT_TRUE(julian && zeroBased);
    const std::int64_t february29 = 3728937600 - 43200;  // 29.02.2088 12:00 UT, a leap year
    EXPECT_EQ(RuleOffsetAt(*julian, february29), 3600);
    EXPECT_EQ(RuleOffsetAt(*zeroBased, february29), 7200);

    for (const char* bad : {"", "EST", "M", "CET-1CEST", "CET-1CEST,M13.1.0,M10.5.0", "CET-1CEST,M3.5.0"})
        EXPECT_FALSE(ParseYearlyRule(bad)) << bad;
}

}  // namespace
}  // namespace orbilune
