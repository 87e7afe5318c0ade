#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/calendar.h"

namespace orbilune {

enum class Cycle { Physical = 0, Emotional = 1, Intellectual = 2 };
inline constexpr std::array<Cycle, 3> kCycles = {Cycle::Physical, Cycle::Emotional, Cycle::Intellectual};

// The place of a cycle in every per-cycle array: the physical one first.
constexpr std::size_t Index(Cycle cycle) { return static_cast<std::size_t>(cycle); }

// Which cycle lengths the biorhythms follow: the program's own (its default, which every reading
// and report was made with) or the classical 23, 28 and 33 days that other biorhythm programs,
// books and sites use.
enum class CycleSet { Program, Classic };

// Period of each cycle in days, indexed by Cycle.
inline constexpr std::array<long double, 3> kProgramCyclePeriods = {23.688437L, 28.426125L, 33.163812L};
inline constexpr std::array<long double, 3> kClassicCyclePeriods = {23.0L, 28.0L, 33.0L};

constexpr const std::array<long double, 3>& CyclePeriods(CycleSet set)
{
    return set == CycleSet::Classic ? kClassicCyclePeriods : kProgramCyclePeriods;
}

struct BiorhythmValues {
    int daysLived = 0;
    std::array<double, 3> percent{};  // 0.00..100.00, always whole hundredths; index by Cycle
    std::array<bool, 3> rising{};

    double percentOf(Cycle c) const { return percent[Index(c)]; }
    bool risingOf(Cycle c) const { return rising[Index(c)]; }
};

// The biorhythms of a person born on `birth` for the date `on`. A date before the birth date
// gives 0 days, 0 percent and falling cycles; the birth date itself gives 0 days, 50 percent and
// rising cycles. The sine and cosine are taken in 80-bit extended precision, the angle worked out
// as days / period * 2pi in that order, so that the percents are exact to the hundredth.
BiorhythmValues ComputeBiorhythms(const CivilDate& birth, const CivilDate& on, CycleSet set = CycleSet::Program);

// A critical day: a cycle crosses its middle (50 %) on it. Every crossing lies at a multiple of
// half the cycle's period after the birth; the day on which it falls is critical. Crossings of
// different cycles within one day of each other make one doubly critical entry, which spans the
// day of the first crossing to the day of the last (the same day, or two neighbouring days).
struct CriticalDay {
    struct Crossing {
        Cycle cycle;
        int day;  // day of the month
        friend bool operator==(const Crossing&, const Crossing&) = default;
    };
    int firstDay = 0;                 // day of the month
    int lastDay = 0;                  // the same, or the next day for crossings on neighbouring days
    std::vector<Crossing> crossings;  // in time order; two or three: doubly critical

    bool doubly() const { return crossings.size() > 1; }
};

// The critical days of a month for a person born on `birth`; an entry belongs to the month of its
// first day. Days before the birth have none.
std::vector<CriticalDay> CriticalDaysOfMonth(const CivilDate& birth, int month, int year, CycleSet set);

// "Критические дни: 3 (физ.), 12–13 (физ., инт.), 21 (эмоц.)", or "Критические дни: нет".
std::string CriticalDaysCaption(const std::vector<CriticalDay>& days);

// The exact crossings of the middle line between two dates (both included), for the chart: the
// cycle and the time of the crossing in days after `from` (0 <= offset < days in the range).
struct CycleCrossing {
    Cycle cycle;
    long double offset;
};
std::vector<CycleCrossing> CycleCrossings(const CivilDate& birth, const CivilDate& from, const CivilDate& to,
                                          CycleSet set);

// The shortest decimal form of a percent (up to 15 significant digits, no trailing zeros) with
// the given decimal separator: 63.1 -> "63,1", 50 -> "50", 0.07 -> "0,07" for ",".
std::string FormatPercent(double value, std::string_view decimalSeparator);

// "Физ-P% Эмоц-E% Инт-I% ", each part followed by a blank, the last one too.
std::string BiorhythmSummary(const BiorhythmValues& values, std::string_view decimalSeparator);

// "Прожито: 1 год", "Прожито: 3 года", "Прожито: 11 лет": the years lived with their Russian form.
std::string YearsLivedCaption(long long years);

// "Прожито: 1 день", "Прожито: 3 дня", "Прожито: 11 дней".
std::string DaysLivedCaption(long long days);

}  // namespace orbilune
