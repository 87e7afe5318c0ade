/*
 * Checks DateListModel, which holds the day, month and year list positions for a birth date.
 * Positions are zero-based, and the year position counts from kFirstBirthYear. The model keeps a
 * chosen day apart from the shown one. A shorter month or a common February lowers both, and only
 * picking a day raises the chosen day again. Out-of-range positions and dates are refused, and the
 * selection always stays a real date.
 */
#include <gtest/gtest.h>

#include "core/profile/date_lists.h"

namespace orbilune {
namespace {

TEST(DateLists, StartSelectsToday)
{
    // The start date becomes the selection, and each position is one less than its value (31 gives
    // 30, December gives 11).
    const DateListModel lists({31, 12, 2005});
    EXPECT_EQ(lists.dayCount(), 31);
    EXPECT_EQ(lists.dayPosition(), 30);
    EXPECT_EQ(lists.monthPosition(), 11);
    EXPECT_EQ(lists.yearPosition(), 2005 - kFirstBirthYear);
    EXPECT_EQ(lists.chosenDayIndex(), 30);
    EXPECT_EQ(lists.selectedDate(), (CivilDate{31, 12, 2005}));

    const DateListModel leap({29, 2, 2004});
    EXPECT_EQ(leap.dayCount(), 29);
    EXPECT_EQ(leap.selectedDate(), (CivilDate{29, 2, 2004}));
}

TEST(DateLists, TheYearListHoldsTheBirthYears)
{
    // 201 years: position 0 is 1900 and position 200 is 2100.
    EXPECT_EQ(kYearCount, 201);
    const DateListModel today({12, 12, 2026});
    EXPECT_EQ(today.selectedDate(), (CivilDate{12, 12, 2026}));
    const DateListModel first({1, 1, 1900});
    EXPECT_EQ(first.yearPosition(), 0);
    EXPECT_EQ(first.selectedDate(), (CivilDate{1, 1, 1900}));
    const DateListModel last({31, 12, 2100});
    EXPECT_EQ(last.yearPosition(), 200);
    EXPECT_EQ(last.selectedDate(), (CivilDate{31, 12, 2100}));
}

TEST(DateLists, StartYearOutsideTheListTakesTheNearestYear)
{
    // A start year outside the list is clamped to 1900 or 2100; day and month are kept.
    const DateListModel late({12, 12, 2126});
    EXPECT_EQ(late.selectedDate(), (CivilDate{12, 12, 2100}));
    const DateListModel early({31, 1, 1899});
    EXPECT_EQ(early.selectedDate(), (CivilDate{31, 1, 1900}));
    // 29 February of a year past the list: 2100 is a common year, so the day is lowered.
    const DateListModel leapLate({29, 2, 2104});
    EXPECT_EQ(leapLate.dayCount(), 28);
    EXPECT_EQ(leapLate.selectedDate(), (CivilDate{28, 2, 2100}));
}

TEST(DateLists, NoTwentyNinthOfFebruaryIn1900Or2100)
{
    for (int year : {1900, 2100}) {
        DateListModel lists({10, 2, 2000});
        // Position 28 in February 2000 is the 29th, which 1900 and 2100 lack.
        lists.dayPicked(28);  // 29 February 2000
        lists.yearChanged(year - kFirstBirthYear);
        EXPECT_EQ(lists.dayCount(), 28) << year;
        EXPECT_EQ(lists.selectedDate(), (CivilDate{28, 2, year}));
    }
}

TEST(DateLists, ShorterMonthLowersTheDayForGood)
{
    DateListModel lists({1, 1, 2005});
    // 31 January; April has 30 days, so both the shown and the chosen day drop to the 30th
    // (position 29).
    lists.dayPicked(30);   // 31 January
    lists.monthPicked(3);  // April
    EXPECT_EQ(lists.dayCount(), 30);
    EXPECT_EQ(lists.dayPosition(), 29);
    EXPECT_EQ(lists.chosenDayIndex(), 29);
    lists.monthPicked(4);  // May: 31 days, yet 30 stays
    EXPECT_EQ(lists.dayCount(), 31);
    EXPECT_EQ(lists.dayPosition(), 29);
    // Picking 31 in May restores it, and July (position 6) has 31 days, so position 30 stays.
    lists.dayPicked(30);  // only picking a day raises it again
    lists.monthPicked(6);
    EXPECT_EQ(lists.dayPosition(), 30);
}

TEST(DateLists, YearChangeOnlyMattersInFebruary)
{
    DateListModel lists({29, 2, 2004});
    lists.yearChanged(2005 - kFirstBirthYear);
    EXPECT_EQ(lists.dayCount(), 28);
    // 2005's February has 28 days, so the 29th drops to position 27; returning to leap 2008 does
    // not raise it.
    EXPECT_EQ(lists.dayPosition(), 27);
    lists.yearChanged(2008 - kFirstBirthYear);
    EXPECT_EQ(lists.dayCount(), 29);
    EXPECT_EQ(lists.dayPosition(), 27);

    DateListModel march({15, 3, 2001});
    // Outside February a year change leaves the day and its count alone.
    march.yearChanged(2004 - kFirstBirthYear);
    EXPECT_EQ(march.dayCount(), 31);
    EXPECT_EQ(march.dayPosition(), 14);
    EXPECT_EQ(march.selectedDate(), (CivilDate{15, 3, 2004}));
}

TEST(DateLists, FebruaryOf2000HasTwentyNineDays)
{
    DateListModel lists({10, 6, 2000});
    lists.monthPicked(1);
    EXPECT_EQ(lists.dayCount(), 29);
    // June's day 10 fits February, so it stays at position 9.
    EXPECT_EQ(lists.dayPosition(), 9);
    lists.dayPicked(28);
    lists.yearChanged(1999 - kFirstBirthYear);
    EXPECT_EQ(lists.selectedDate(), (CivilDate{28, 2, 1999}));
}

TEST(DateLists, PositionsTheListsCannotHaveAreIgnored)
{
    DateListModel lists({10, 4, 2010});
    // April has only positions 0 to 29; each of these calls is out of its list's range and changes
    // nothing.
    lists.dayPicked(30);  // April has no 31st
    lists.dayPicked(-1);
    lists.monthPicked(12);
    lists.yearChanged(kYearCount);
    EXPECT_EQ(lists.selectedDate(), (CivilDate{10, 4, 2010}));
}

TEST(DateLists, AWholeDateIsSelectedAndItsDayChosen)
{
    DateListModel lists({31, 1, 1920});
    EXPECT_TRUE(lists.selectDate({29, 2, 2000}));
    EXPECT_EQ(lists.dayCount(), 29);
    EXPECT_EQ(lists.selectedDate(), (CivilDate{29, 2, 2000}));
    // The day is the chosen one: a longer month picked next keeps it.
    lists.monthPicked(2);
    // selectDate also set the chosen day, so March keeps the 29th.
    EXPECT_EQ(lists.selectedDate(), (CivilDate{29, 3, 2000}));
    EXPECT_TRUE(lists.selectDate({31, 12, 2100}));
    EXPECT_EQ(lists.yearPosition(), kYearCount - 1);
    EXPECT_EQ(lists.dayCount(), 31);

    // Years just outside 1900 to 2100 are refused, and the last good selection stays.
    for (const CivilDate bad : {CivilDate{1, 1, 1899}, CivilDate{31, 12, 2101}})
        EXPECT_FALSE(lists.selectDate(bad));
    EXPECT_EQ(lists.selectedDate(), (CivilDate{31, 12, 2100}));
}

TEST(DateLists, EverySelectionIsAValidDate)
{
    DateListModel lists({31, 1, 1920});
    for (int step = 0; step < 2000; ++step) {
        switch (step % 3) {
        case 0: lists.monthPicked((step * 7) % 12); break;
        case 1: lists.yearChanged((step * 13) % kYearCount); break;
        // Taken modulo the current day count, so every day position picked is in range.
        default: lists.dayPicked((step * 11) % lists.dayCount()); break;
        }
        const CivilDate d = lists.selectedDate();  // an impossible date would throw here
        ASSERT_EQ(lists.dayCount(), MonthLength(d.month(), d.year()));
    }
}

}  // namespace
}  // namespace orbilune
