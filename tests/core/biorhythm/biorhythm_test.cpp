#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "core/biorhythm/biorhythm.h"

namespace orbilune {
namespace {

// Adds days one at a time under MonthLength: the plain definition the closed-form count must match.
CivilDate StepDays(const CivilDate& from, int days)
{
    int day = from.day(), month = from.month(), year = from.year();
    for (int i = 0; i < days; ++i) {
        if (++day > MonthLength(month, year)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return {day, month, year};
}

struct CycleCase {
    int days;
    const char* physical;
    const char* emotional;
    const char* intellectual;
    bool physicalRising, emotionalRising, intellectualRising;
};

TEST(Biorhythm, PercentsMatchExtendedPrecision)
{
    const CycleCase cases[] = {
        {0, "50", "50", "50", true, true, true},
        {1, "63,1", "60,96", "59,41", true, true, true},
        {23, "40,92", "3,4", "3,11", true, true, false},
        {10000, "89,86", "1,49", "39,55", true, true, false},
        {12345, "88,59", "98,88", "99,95", true, false, true},
    };
    const CivilDate birth{15, 3, 1985};
    for (const CycleCase& c : cases) {
        const BiorhythmValues v = ComputeBiorhythms(birth, StepDays(birth, c.days));
        EXPECT_EQ(v.daysLived, c.days);
        EXPECT_EQ(FormatPercent(v.percentOf(Cycle::Physical), ","), c.physical) << c.days;
        EXPECT_EQ(FormatPercent(v.percentOf(Cycle::Emotional), ","), c.emotional) << c.days;
        EXPECT_EQ(FormatPercent(v.percentOf(Cycle::Intellectual), ","), c.intellectual) << c.days;
        EXPECT_EQ(v.risingOf(Cycle::Physical), c.physicalRising) << c.days;
        EXPECT_EQ(v.risingOf(Cycle::Emotional), c.emotionalRising) << c.days;
        EXPECT_EQ(v.risingOf(Cycle::Intellectual), c.intellectualRising) << c.days;
    }
}

TEST(Biorhythm, DateBeforeBirthGivesNothing)
{
    const BiorhythmValues v = ComputeBiorhythms({10, 6, 2000}, {9, 6, 2000});
    EXPECT_EQ(v.daysLived, 0);
    for (Cycle c : kCycles) {
        EXPECT_EQ(v.percentOf(c), 0.0);
        EXPECT_FALSE(v.risingOf(c));
    }
}

TEST(Biorhythm, DayCountMatchesStepByStepCounting)
{
    // Spans across 29 February, year ends and the century years 1900 and 2100, which are common
    // years in the Gregorian calendar (2000 is a leap year).
    const CivilDate births[] = {{1, 1, 1920}, {28, 2, 1900}, {29, 2, 1996}, {31, 12, 2020}, {15, 7, 2099}};
    for (const CivilDate& birth : births) {
        for (int days : {1, 2, 59, 365, 366, 1461, 3000, 40000}) {
            const CivilDate on = StepDays(birth, days);
            EXPECT_EQ(ComputeBiorhythms(birth, on).daysLived, days)
                << birth.day() << "." << birth.month() << "." << birth.year() << " + " << days;
        }
    }
    EXPECT_EQ(DaysBetween({1, 2, 1900}, {1, 3, 1900}), 28);
    EXPECT_EQ(DaysBetween({28, 2, 1900}, {1, 3, 1900}), 1);
    EXPECT_EQ(ComputeBiorhythms({28, 2, 1900}, {1, 3, 1900}).daysLived, 1);
    EXPECT_EQ(DaysBetween({1, 2, 2100}, {1, 3, 2100}), 28);
    EXPECT_EQ(DaysBetween({1, 2, 2000}, {1, 3, 2000}), 29);
    EXPECT_EQ(DaysBetween({1, 2, 2005}, {1, 3, 2005}), 28);
    long long daysToYear9999End = -1;  // 1 January 1920 itself is day 0
    for (int year = 1920; year <= 9999; ++year)
        daysToYear9999End += (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365;
    EXPECT_EQ(DaysBetween({1, 1, 1920}, {31, 12, 9999}), daysToYear9999End);
}

TEST(Biorhythm, PercentFormatting)
{
    EXPECT_EQ(FormatPercent(63.1, ","), "63,1");
    EXPECT_EQ(FormatPercent(50.0, ","), "50");
    EXPECT_EQ(FormatPercent(0.07, ","), "0,07");
    EXPECT_EQ(FormatPercent(0.0, ","), "0");
    EXPECT_EQ(FormatPercent(100.0, ","), "100");
    EXPECT_EQ(FormatPercent(59.41, "."), "59.41");
}

TEST(Biorhythm, SummaryLine)
{
    const CivilDate birth{1, 1, 2000};
    EXPECT_EQ(BiorhythmSummary(ComputeBiorhythms(birth, {2, 1, 2000}), ","), "Физ-63,1% Эмоц-60,96% Инт-59,41% ");
    EXPECT_EQ(BiorhythmSummary(ComputeBiorhythms(birth, birth), "."), "Физ-50% Эмоц-50% Инт-50% ");
}

TEST(Biorhythm, LivedCaptionsTakeTheRussianFormOfTheNumber)
{
    const struct {
        long long count;
        const char* years;
        const char* days;
    } cases[] = {
        {0, "Прожито: 0 лет", "Прожито: 0 дней"},
        {1, "Прожито: 1 год", "Прожито: 1 день"},
        {3, "Прожито: 3 года", "Прожито: 3 дня"},
        {11, "Прожито: 11 лет", "Прожито: 11 дней"},
        {21, "Прожито: 21 год", "Прожито: 21 день"},
        {112, "Прожито: 112 лет", "Прожито: 112 дней"},
        {9703, "Прожито: 9703 года", "Прожито: 9703 дня"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YearsLivedCaption(c.count), c.years);
        EXPECT_EQ(DaysLivedCaption(c.count), c.days);
    }
}

// The classical cycles against GNU gcal 4.1, which prints each cycle as sin x 100 rounded to a
// whole percent, with + or - for the trend (gcal -f FILE -c %YYYYMMDD, the file holding
// "0 %,YYYYMMDD" with the birth date).
TEST(Biorhythm, ClassicCyclesAgreeWithGcal)
{
    struct Case {
        CivilDate birth, on;
        int physical, emotional, intellectual;
        bool physicalRising, emotionalRising, intellectualRising;
    };
    const Case cases[] = {
        {{15, 3, 1985}, {15, 6, 2026}, 52, 62, -46, true, true, false},
        {{15, 3, 1985}, {16, 3, 1985}, 27, 22, 19, true, true, true},
        {{1, 1, 2000}, {1, 2, 2000}, 82, 62, -37, false, true, true},
        {{31, 1, 1990}, {13, 12, 2026}, 40, -62, 19, false, true, true},
        {{1, 1, 1920}, {1, 1, 2020}, 27, 22, -91, true, false, true},
        {{29, 2, 2004}, {1, 3, 2026}, 63, 0, -10, false, true, false},
        {{27, 1, 1971}, {1, 1, 2005}, -89, -62, -28, true, false, false},
    };
    for (const Case& c : cases) {
        const BiorhythmValues v = ComputeBiorhythms(c.birth, c.on, CycleSet::Classic);
        const int expected[3] = {c.physical, c.emotional, c.intellectual};
        const bool rising[3] = {c.physicalRising, c.emotionalRising, c.intellectualRising};
        for (Cycle cycle : kCycles) {
            const auto i = static_cast<std::size_t>(cycle);
            // The program's scale is (sin + 1) / 2 x 100 %: 50 % is gcal's 0.
            EXPECT_EQ(std::lround((v.percentOf(cycle) - 50.0) * 2.0), expected[i])
                << c.on.day() << "." << c.on.month() << "." << c.on.year() << " cycle " << i;
            EXPECT_EQ(v.risingOf(cycle), rising[i]) << c.on.day() << "." << c.on.month() << "." << c.on.year();
        }
    }
    // The program's own cycles stay its default, and differ.
    const BiorhythmValues own = ComputeBiorhythms({15, 3, 1985}, {15, 6, 2026});
    EXPECT_EQ(own.percentOf(Cycle::Physical), 65.06);
    EXPECT_EQ(own.percentOf(Cycle::Emotional), 62.61);
    EXPECT_EQ(own.percentOf(Cycle::Intellectual), 95.17);
}

std::string Caption(const CivilDate& birth, int month, int year, CycleSet set)
{
    return CriticalDaysCaption(CriticalDaysOfMonth(birth, month, year, set));
}

TEST(Biorhythm, CriticalDaysOfAMonth)
{
    // Classical cycles from 1 January 2000 cross the middle every 11.5, 14 and 16.5 days; on the
    // birth day, the first of the month, all three cross at once.
    const CivilDate birth{1, 1, 2000};
    EXPECT_EQ(Caption(birth, 1, 2000, CycleSet::Classic),
              "Критические дни: 1 (физ., эмоц., инт.), 12 (физ.), 15 (эмоц.), 17 (инт.), 24 (физ.), 29 (эмоц.)");
    // Physical at 69 days and emotional at 70 lie a day apart: one doubly critical entry over two
    // days; in April, physical at 115 and intellectual at 115.5 fall on one day.
    EXPECT_EQ(Caption(birth, 3, 2000, CycleSet::Classic),
              "Критические дни: 7 (инт.), 10–11 (физ., эмоц.), 21 (физ.), 23 (инт.), 25 (эмоц.)");
    const auto april = CriticalDaysOfMonth(birth, 4, 2000, CycleSet::Classic);
    EXPECT_EQ(CriticalDaysCaption(april),
              "Критические дни: 2 (физ.), 8–9 (эмоц., инт.), 13 (физ.), 22 (эмоц.), 25 (физ., инт.)");
    EXPECT_TRUE(april.back().doubly());
    EXPECT_EQ(april.back().crossings,
              (std::vector<CriticalDay::Crossing>{{Cycle::Physical, 25}, {Cycle::Intellectual, 25}}));
    // The month before the birth has none; a crossing on the last day of a month: the emotional
    // cycle 28 days after 3 March.
    EXPECT_EQ(Caption(birth, 12, 1999, CycleSet::Classic), "Критические дни: нет");
    const auto march = CriticalDaysOfMonth({3, 3, 2001}, 3, 2001, CycleSet::Classic);
    EXPECT_EQ(march.back().lastDay, 31);
    EXPECT_EQ(march.back().crossings, (std::vector<CriticalDay::Crossing>{{Cycle::Emotional, 31}}));
    // The program's own cycles give other days.
    EXPECT_NE(Caption(birth, 3, 2000, CycleSet::Program), Caption(birth, 3, 2000, CycleSet::Classic));
}

TEST(Biorhythm, CriticalDaysFollowTheCrossingsOfTheMiddleLine)
{
    // Whatever the cycles, a day listed as critical for a cycle is one on which the cycle's
    // sine changes sign (or is zero), and no such day is left out.
    const CivilDate birth{15, 3, 1985};
    for (CycleSet set : {CycleSet::Program, CycleSet::Classic}) {
        for (int month = 1; month <= 12; ++month) {
            std::array<std::vector<int>, 3> listed;
            for (const CriticalDay& d : CriticalDaysOfMonth(birth, month, 2026, set)) {
                for (const CriticalDay::Crossing& c : d.crossings)
                    listed[static_cast<std::size_t>(c.cycle)].push_back(c.day);
            }
            for (Cycle c : kCycles) {
                const long double period = CyclePeriods(set)[static_cast<std::size_t>(c)];
                std::vector<int> expected;
                for (int day = 1; day <= MonthLength(month, 2026); ++day) {
                    const long double n = static_cast<long double>(DaysBetween(birth, {day, month, 2026}));
                    const long double a = std::floor(n / (period / 2.0L));
                    const long double b = std::floor((n + 1.0L) / (period / 2.0L) - 1e-12L);
                    if (a != b || std::fmod(n, period / 2.0L) == 0.0L)
                        expected.push_back(day);
                }
                EXPECT_EQ(listed[static_cast<std::size_t>(c)], expected) << month << " cycle " << static_cast<int>(c);
            }
        }
    }
}

}  // namespace
}  // namespace orbilune
