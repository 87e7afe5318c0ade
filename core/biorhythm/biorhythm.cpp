#include "core/biorhythm/biorhythm.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace orbilune {
namespace {

constexpr long double kTwoPi = 6.283185307179586477L;

}  // namespace

BiorhythmValues ComputeBiorhythms(const CivilDate& birth, const CivilDate& on)
{
    BiorhythmValues v;
    if (on < birth)
        return v;  // no days, 0 percent, all falling
    // The count is exact and closed-form: stepping day by day from the birth date would reach
    // the same number, but a date thousands of years ahead would take millions of steps.
    v.daysLived = static_cast<int>(DaysBetween(birth, on));
    for (Cycle c : kCycles) {
        const auto i = static_cast<std::size_t>(c);
        const long double angle = static_cast<long double>(v.daysLived) / kCyclePeriods[i] * kTwoPi;
        const long double scaled = (std::sin(angle) + 1.0L) / 2.0L * 10000.0L;
        const long long hundredths = static_cast<long long>(scaled);  // never negative: truncation
        v.percent[i] = static_cast<double>(static_cast<long double>(hundredths) / 100.0L);
        v.rising[i] = std::cos(angle) > 0.0L;
    }
    return v;
}

std::string FormatPercent(double value, std::string_view decimalSeparator)
{
    // to_chars, unlike printf, never follows the C locale that a window toolkit may have set.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string out;
    if (error != std::errc{})
        return out;
    for (const char* p = buffer; p != end; ++p) {
        if (*p == '.')
            out += decimalSeparator;
        else
            out += *p;
    }
    return out;
}

std::string BiorhythmSummary(const BiorhythmValues& values, std::string_view sep)
{
    return "Физ-" + FormatPercent(values.percentOf(Cycle::Physical), sep) + "% " + "Эмоц-" +
           FormatPercent(values.percentOf(Cycle::Emotional), sep) + "% " + "Инт-" +
           FormatPercent(values.percentOf(Cycle::Intellectual), sep) + "% ";
}

std::string YearsLivedCaption(long long years)
{
    const long long lastDigit = years % 10;
    const bool teen = years == 12 || years == 13 || years == 14;
    const char* suffix = " лет";
    if (lastDigit == 1)
        suffix = " год";
    else if (lastDigit >= 2 && lastDigit <= 4 && !teen)
        suffix = " года";
    return "Прожито: " + std::to_string(years) + suffix;
}

}  // namespace orbilune
