#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

enum class Cycle { Physical = 0, Emotional = 1, Intellectual = 2 };
inline constexpr std::array<Cycle, 3> kCycles = {Cycle::Physical, Cycle::Emotional, Cycle::Intellectual};

// Period of each cycle in days: the refined values of the classic 23, 28 and 33 days.
inline constexpr std::array<long double, 3> kCyclePeriods = {23.688437L, 28.426125L, 33.163812L};

struct BiorhythmValues {
    int daysLived = 0;
    std::array<double, 3> percent{};  // 0.00..100.00, always whole hundredths; index by Cycle
    std::array<bool, 3> rising{};

    double percentOf(Cycle c) const { return percent[static_cast<std::size_t>(c)]; }
    bool risingOf(Cycle c) const { return rising[static_cast<std::size_t>(c)]; }
};

// The biorhythms of a person born on `birth` for the date `on`. A date before the birth date
// gives 0 days, 0 percent and falling cycles; the birth date itself gives 0 days, 50 percent and
// rising cycles. The sine and cosine are taken in 80-bit extended precision, the angle worked out
// as days / period * 2pi in that order, so that the percents are exact to the hundredth.
BiorhythmValues ComputeBiorhythms(const CivilDate& birth, const CivilDate& on);

// The shortest decimal form of a percent (up to 15 significant digits, no trailing zeros) with
// the given decimal separator: 63.1 -> "63,1", 50 -> "50", 0.07 -> "0,07" for ",".
std::string FormatPercent(double value, std::string_view decimalSeparator);

// "Физ-P% Эмоц-E% Инт-I% ", each part followed by a blank, the last one too.
std::string BiorhythmSummary(const BiorhythmValues& values, std::string_view decimalSeparator);

// "Прожито: " + n + " год" / " года" / " лет", the ending chosen by n's last digit (12, 13 and 14
// take " лет").
std::string YearsLivedCaption(long long years);

}  // namespace orbilune
