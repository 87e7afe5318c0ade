#include <gtest/gtest.h>

#include <string>

#include "core/biorhythm/biorhythm.h"

namespace orbilune {
namespace {

// Adds days one at a time under MonthLength: the plain definition the closed-form count must match.
CivilDate StepDays(CivilDate d, int days)
{
    for (int i = 0; i < days; ++i) {
        if (++d.day > MonthLength(d.month, d.year)) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
    }
    return d;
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
                << birth.day << "." << birth.month << "." << birth.year << " + " << days;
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

TEST(Biorhythm, YearsLivedEndings)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "Прожито: 0 лет"},
        {1, "Прожито: 1 год"},
        {3, "Прожито: 3 года"},
        {5, "Прожито: 5 лет"},
        {11, "Прожито: 11 год"},
        {12, "Прожито: 12 лет"},
        {13, "Прожито: 13 лет"},
        {14, "Прожито: 14 лет"},
        {21, "Прожито: 21 год"},
        {22, "Прожито: 22 года"},
        {112, "Прожито: 112 года"},
        {100, "Прожито: 100 лет"},
    };
    for (const auto& [years, caption] : cases)
        EXPECT_EQ(YearsLivedCaption(years), caption);
}

}  // namespace
}  // namespace orbilune
