// Every day-and-month rule against its range table, written here as the ranges people read
// (first day, last day, row), for all 366 days of a leap year, plus the named boundary days.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/calendar.h"
#include "core/horoscope/druid.h"
#include "core/horoscope/egypt.h"
#include "core/horoscope/flower.h"
#include "core/horoscope/korean.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {
namespace {

// The sign's row in the sign table as the ranges below number it, Aries 1.
int ZodiacRow(int day, int month) { return static_cast<int>(Index(ZodiacSignOf(day, month))) + 1; }

// One row of a range table, holding the first and last day both inclusive and the 1-based row that
// covers them. A row number may appear in several ranges, as in the druid and Egypt tables.
struct Range {
    int firstDay, firstMonth, lastDay, lastMonth, row;
};

// month * 100 + day sorts dates of one year in calendar order: 21 March is 321, 20 April is 420
// and 31 December is 1231. Any day value below 100 keeps keys of different months apart.
int Key(int day, int month) { return month * 100 + day; }

// The row whose range holds the date; a range whose end comes before its start crosses the year end.
int RowFromRanges(const std::vector<Range>& ranges, int day, int month)
{
    // Ranges are tried in list order and the first one that holds the date wins.
    const int k = Key(day, month);
    for (const Range& r : ranges) {
        const int a = Key(r.firstDay, r.firstMonth);
        const int b = Key(r.lastDay, r.lastMonth);
        // For a year-crossing range such as {22, 12, 20, 1}, a is 1222 and b is 120, so a > b and
        // the test becomes k >= 1222 or k <= 120. Here 1 Jan (101) and 31 Dec (1231) match, while
        // 21 Jan (121) does not.
        if (a <= b ? (k >= a && k <= b) : (k >= a || k <= b))
            return r.row;
    }
    // Rows start at 1, so 0 can only mean that no range covers the date.
    return 0;
}

void ExpectRuleMatchesRanges(const std::function<int(int, int)>& rule, const std::vector<Range>& ranges)
{
    // The rule takes only a day and a month. The year 2004 is passed to MonthLength just so
    // February has 29 days and the leap day is walked.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(month, 2004); ++day) {
            const int expected = RowFromRanges(ranges, day, month);
            // ASSERT returns from this helper at the first date missing from the table, so a gap
            // in a table cannot be compared against row 0.
            ASSERT_NE(expected, 0) << day << "." << month << " is in no range";
            // EXPECT keeps the walk going, so every mismatching date is reported in one run.
            EXPECT_EQ(rule(day, month), expected) << "on " << day << "." << month;
        }
    }
}

// Twelve ranges in sign order, Aries 1 to Pisces 12, compared with ZodiacRow, which adds one to
// Index. Capricorn's {22, 12, 20, 1} is the one range that crosses the year end.
TEST(DayRules, ZodiacFollowsTheSignTable)
{
    ExpectRuleMatchesRanges(ZodiacRow,
                            {{21, 3, 20, 4, 1},
                             {21, 4, 20, 5, 2},
                             {21, 5, 21, 6, 3},
                             {22, 6, 22, 7, 4},
                             {23, 7, 23, 8, 5},
                             {24, 8, 23, 9, 6},
                             {24, 9, 23, 10, 7},
                             {24, 10, 22, 11, 8},
                             {23, 11, 21, 12, 9},
                             {22, 12, 20, 1, 10},
                             {21, 1, 19, 2, 11},
                             {20, 2, 20, 3, 12}});
}

TEST(DayRules, DruidFollowsTheTreeTable)
{
    // Rows 1–18 each hold two ranges about half a year apart: row 1 covers 23 Dec – 1 Jan and 25
    // Jun – 4 Jul, and row 7 ends on 29 Feb and on 2 Sep. Rows 19–21 are single days (21 Mar, 24
    // Jun, 23 Sep), and row 22 covers 21–22 Dec.
    ExpectRuleMatchesRanges(
        DruidIndexOf,
        {{23, 12, 1, 1, 1},    {25, 6, 4, 7, 1},    {2, 1, 11, 1, 2},    {5, 7, 14, 7, 2},     {12, 1, 24, 1, 3},
         {15, 7, 25, 7, 3},    {25, 1, 3, 2, 4},    {26, 7, 4, 8, 4},    {4, 2, 8, 2, 5},      {5, 8, 13, 8, 5},
         {9, 2, 18, 2, 6},     {14, 8, 23, 8, 6},   {19, 2, 29, 2, 7},   {24, 8, 2, 9, 7},     {1, 3, 10, 3, 8},
         {3, 9, 12, 9, 8},     {11, 3, 20, 3, 9},   {13, 9, 22, 9, 9},   {22, 3, 31, 3, 10},   {24, 9, 3, 10, 10},
         {1, 4, 10, 4, 11},    {4, 10, 13, 10, 11}, {11, 4, 20, 4, 12},  {14, 10, 23, 10, 12}, {21, 4, 30, 4, 13},
         {24, 10, 2, 11, 13},  {1, 5, 14, 5, 14},   {3, 11, 11, 11, 14}, {15, 5, 24, 5, 15},   {12, 11, 21, 11, 15},
         {25, 5, 3, 6, 16},    {22, 11, 1, 12, 16}, {4, 6, 13, 6, 17},   {2, 12, 11, 12, 17},  {14, 6, 23, 6, 18},
         {12, 12, 20, 12, 18}, {21, 3, 21, 3, 19},  {24, 6, 24, 6, 20},  {23, 9, 23, 9, 21},   {21, 12, 22, 12, 22}});
}

TEST(DayRules, EgyptFollowsTheGodTable)
{
    // Twelve rows, most spread over several ranges. Row 1 has five, including 1–7 Jan and 19–31
    // Dec, which meet at the year end without a year-crossing range. Row 12 starts on 21 Feb and
    // takes in the leap day.
    ExpectRuleMatchesRanges(EgyptIndexOf,
                            {{1, 1, 7, 1, 1},     {19, 6, 28, 6, 1},  {1, 9, 7, 9, 1},     {18, 11, 26, 11, 1},
                             {19, 12, 31, 12, 1}, {8, 1, 21, 1, 2},   {1, 2, 11, 2, 2},    {22, 1, 31, 1, 3},
                             {8, 9, 22, 9, 3},    {1, 3, 31, 3, 4},   {27, 11, 18, 12, 4}, {12, 2, 20, 2, 5},
                             {20, 8, 31, 8, 5},   {14, 7, 28, 7, 6},  {3, 10, 17, 10, 6},  {29, 7, 11, 8, 7},
                             {30, 10, 31, 10, 7}, {8, 11, 17, 11, 7}, {20, 4, 7, 5, 8},    {12, 8, 19, 8, 8},
                             {1, 6, 18, 6, 9},    {23, 9, 2, 10, 9},  {8, 5, 31, 5, 10},   {29, 6, 13, 7, 10},
                             {1, 4, 19, 4, 11},   {1, 11, 7, 11, 11}, {21, 2, 29, 2, 12},  {18, 10, 29, 10, 12}});
}

TEST(DayRules, FlowerFollowsTheDecadeTable)
{
    // Thirty-six rows of about ten days in calendar order. The cuts shift from month to month: May
    // splits 1–10, 11–21 and 22–31, row 18 runs 22 Jun – 1 Jul across a month end, and row 6 runs
    // 20–29 Feb.
    ExpectRuleMatchesRanges(FlowerIndexOf,
                            {{1, 1, 10, 1, 1},     {11, 1, 20, 1, 2},   {21, 1, 31, 1, 3},    {1, 2, 10, 2, 4},
                             {11, 2, 19, 2, 5},    {20, 2, 29, 2, 6},   {1, 3, 10, 3, 7},     {11, 3, 20, 3, 8},
                             {21, 3, 31, 3, 9},    {1, 4, 10, 4, 10},   {11, 4, 20, 4, 11},   {21, 4, 30, 4, 12},
                             {1, 5, 10, 5, 13},    {11, 5, 21, 5, 14},  {22, 5, 31, 5, 15},   {1, 6, 11, 6, 16},
                             {12, 6, 21, 6, 17},   {22, 6, 1, 7, 18},   {2, 7, 12, 7, 19},    {13, 7, 23, 7, 20},
                             {24, 7, 2, 8, 21},    {3, 8, 12, 8, 22},   {13, 8, 23, 8, 23},   {24, 8, 2, 9, 24},
                             {3, 9, 11, 9, 25},    {12, 9, 22, 9, 26},  {23, 9, 3, 10, 27},   {4, 10, 13, 10, 28},
                             {14, 10, 23, 10, 29}, {24, 10, 2, 11, 30}, {3, 11, 12, 11, 31},  {13, 11, 22, 11, 32},
                             {23, 11, 2, 12, 33},  {3, 12, 12, 12, 34}, {13, 12, 22, 12, 35}, {23, 12, 31, 12, 36}});
}

TEST(DayRules, KoreanFollowsTheBreedTable)
{
    // Eighteen rows of roughly twenty days. Row 1 runs 23 Dec – 11 Jan across the year end, and
    // row 4 takes in the leap day.
    ExpectRuleMatchesRanges(KoreanIndexOf,
                            {{23, 12, 11, 1, 1},
                             {12, 1, 31, 1, 2},
                             {1, 2, 21, 2, 3},
                             {22, 2, 13, 3, 4},
                             {14, 3, 2, 4, 5},
                             {3, 4, 22, 4, 6},
                             {23, 4, 13, 5, 7},
                             {14, 5, 2, 6, 8},
                             {3, 6, 22, 6, 9},
                             {23, 6, 12, 7, 10},
                             {13, 7, 2, 8, 11},
                             {3, 8, 22, 8, 12},
                             {23, 8, 11, 9, 13},
                             {12, 9, 1, 10, 14},
                             {2, 10, 22, 10, 15},
                             {23, 10, 11, 11, 16},
                             {12, 11, 1, 12, 17},
                             {2, 12, 22, 12, 18}});
}

// The expected row next to its rule, held as a std::function so zodiac, druid, Egypt, flower and
// Korean rules share one list.
struct BoundaryCase {
    const char* what;
    int day, month, expected;
    std::function<int(int, int)> rule;
};

TEST(DayRules, BoundaryDays)
{
    // Days on either side of a cut, both ends of the year, the leap day and the single-day druid
    // trees. A rule that is off by one day at a cut fails here with a readable label.
    const std::vector<BoundaryCase> cases = {
        {"19 Feb Aquarius", 19, 2, 11, ZodiacRow},
        {"20 Feb Pisces", 20, 2, 12, ZodiacRow},
        {"20 Mar Pisces", 20, 3, 12, ZodiacRow},
        {"21 Mar Aries", 21, 3, 1, ZodiacRow},
        {"21 Jun Gemini", 21, 6, 3, ZodiacRow},
        {"22 Jun Cancer", 22, 6, 4, ZodiacRow},
        {"23 Aug Leo", 23, 8, 5, ZodiacRow},
        {"24 Aug Virgo", 24, 8, 6, ZodiacRow},
        {"23 Sep Virgo", 23, 9, 6, ZodiacRow},
        {"24 Sep Libra", 24, 9, 7, ZodiacRow},
        {"31 Dec Capricorn", 31, 12, 10, ZodiacRow},
        {"1 Jan Capricorn", 1, 1, 10, ZodiacRow},
        {"21 Mar oak", 21, 3, 19, DruidIndexOf},
        {"20 Mar lime", 20, 3, 9, DruidIndexOf},
        {"22 Mar hazel", 22, 3, 10, DruidIndexOf},
        {"24 Jun birch", 24, 6, 20, DruidIndexOf},
        {"23 Jun fig", 23, 6, 18, DruidIndexOf},
        {"25 Jun apple", 25, 6, 1, DruidIndexOf},
        {"23 Sep olive", 23, 9, 21, DruidIndexOf},
        {"21 Dec beech", 21, 12, 22, DruidIndexOf},
        {"22 Dec beech", 22, 12, 22, DruidIndexOf},
        {"1 Jan apple", 1, 1, 1, DruidIndexOf},
        {"31 Dec apple", 31, 12, 1, DruidIndexOf},
        {"2 Jan fir", 2, 1, 2, DruidIndexOf},
        {"29 Feb pine", 29, 2, 7, DruidIndexOf},
        {"31 Dec Nile", 31, 12, 1, EgyptIndexOf},
        {"1 Jan Nile", 1, 1, 1, EgyptIndexOf},
        {"8 Jan Amon-Ra", 8, 1, 2, EgyptIndexOf},
        {"1 Mar Osiris", 1, 3, 4, EgyptIndexOf},
        {"7 Nov Thoth", 7, 11, 11, EgyptIndexOf},
        {"8 Nov Sekhmet", 8, 11, 7, EgyptIndexOf},
        {"30 Oct Sekhmet", 30, 10, 7, EgyptIndexOf},
        {"2 Oct Set", 2, 10, 9, EgyptIndexOf},
        {"23 Sep Set", 23, 9, 9, EgyptIndexOf},
        {"29 Feb Isis", 29, 2, 12, EgyptIndexOf},
        {"19 Feb belladonna", 19, 2, 5, FlowerIndexOf},
        {"20 Feb mimosa", 20, 2, 6, FlowerIndexOf},
        {"29 Feb mimosa", 29, 2, 6, FlowerIndexOf},
        {"21 May purslane", 21, 5, 14, FlowerIndexOf},
        {"22 May chamomile", 22, 5, 15, FlowerIndexOf},
        {"1 Jul tulip", 1, 7, 18, FlowerIndexOf},
        {"2 Jul water lily", 2, 7, 19, FlowerIndexOf},
        {"31 Dec edelweiss", 31, 12, 36, FlowerIndexOf},
        {"1 Jan gentian", 1, 1, 1, FlowerIndexOf},
        {"11 Jan chow-chow", 11, 1, 1, KoreanIndexOf},
        {"12 Jan shepherd", 12, 1, 2, KoreanIndexOf},
        {"22 Dec setter", 22, 12, 18, KoreanIndexOf},
        {"23 Dec chow-chow", 23, 12, 1, KoreanIndexOf},
        {"21 Feb great dane", 21, 2, 3, KoreanIndexOf},
        {"22 Feb dobermann", 22, 2, 4, KoreanIndexOf},
        {"29 Feb dobermann", 29, 2, 4, KoreanIndexOf},
        {"1 Oct schnauzer", 1, 10, 14, KoreanIndexOf},
        {"2 Oct newfoundland", 2, 10, 15, KoreanIndexOf},
    };
    // EXPECT lets every case run and labels each failure with its text.
    for (const BoundaryCase& c : cases)
        EXPECT_EQ(c.rule(c.day, c.month), c.expected) << c.what;
}

TEST(DayRules, ElementFollowsTheSign)
{
    using enum Element;
    // The elements cycle Fire, Earth, Air, Water from Aries, so Index(sign) % 4 decides. Leo (4)
    // and Sagittarius (8) are Fire, and Pisces (11) is Water.
    const Element expected[12] = {Fire, Earth, Air, Water, Fire, Earth, Air, Water, Fire, Earth, Air, Water};
    for (ZodiacSign sign : kZodiacSigns)
        EXPECT_EQ(ElementOf(sign), expected[Index(sign)]) << ZodiacName(sign);
    // These run the date rule through ElementOf. They check the Aquarius–Pisces cut and a day
    // inside Capricorn's year-crossing range end to end.
    EXPECT_EQ(ElementOf(ZodiacSignOf(19, 2)), Air);    // Aquarius
    EXPECT_EQ(ElementOf(ZodiacSignOf(20, 2)), Water);  // Pisces
    EXPECT_EQ(ElementOf(ZodiacSignOf(1, 1)), Earth);   // Capricorn
}

}  // namespace
}  // namespace orbilune
