#include "core/biorhythm/biorhythm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/base/plural.h"

namespace orbilune {
namespace {

constexpr long double kTwoPi = 6.283185307179586477L;

}  // namespace

BiorhythmValues ComputeBiorhythms(const CivilDate& birth, const CivilDate& on, CycleSet set)
{
    const std::array<long double, 3>& periods = CyclePeriods(set);
    BiorhythmValues v;
    if (on < birth)
        return v;  // no days, 0 percent, all falling
    // The count is exact and closed-form: stepping day by day from the birth date would reach
    // the same number, but a date thousands of years ahead would take millions of steps.
    v.daysLived = static_cast<int>(DaysBetween(birth, on));
    for (Cycle c : kCycles) {
        const auto i = Index(c);
        const long double angle = static_cast<long double>(v.daysLived) / periods[i] * kTwoPi;
        const long double scaled = (std::sin(angle) + 1.0L) / 2.0L * 10000.0L;
        const long long hundredths = static_cast<long long>(scaled);  // never negative: truncation
        v.percent[i] = static_cast<double>(static_cast<long double>(hundredths) / 100.0L);
        v.rising[i] = std::cos(angle) > 0.0L;
    }
    return v;
}

namespace {

// Every crossing of every cycle from `firstDay` to `lastDay` days lived (both included), as days
// lived with a fraction, in time order.
std::vector<std::pair<long double, Cycle>> Crossings(long long firstDay, long long lastDay, CycleSet set)
{
    std::vector<std::pair<long double, Cycle>> out;
    firstDay = std::max(firstDay, 0LL);
    if (lastDay < firstDay)
        return out;
    for (Cycle c : kCycles) {
        const long double half = CyclePeriods(set)[Index(c)] / 2.0L;
        for (long long k = static_cast<long long>(std::ceil(static_cast<long double>(firstDay) / half));; ++k) {
            const long double t = static_cast<long double>(k) * half;
            if (t >= static_cast<long double>(lastDay + 1))
                break;
            if (t >= static_cast<long double>(firstDay))
                out.emplace_back(t, c);
        }
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

const char* ShortCycleName(Cycle c)
{
    switch (c) {
    case Cycle::Physical: return "физ.";
    case Cycle::Emotional: return "эмоц.";
    case Cycle::Intellectual: return "инт.";
    }
    return "";
}

}  // namespace

std::vector<CriticalDay> CriticalDaysOfMonth(const CivilDate& birth, int month, int year, CycleSet set)
{
    const CivilDate first{1, month, year};
    const long long start = DaysBetween(birth, first);
    const int length = MonthLength(month, year);
    // One day more on each side, so that a pair across the month's edge is seen whole.
    const auto crossings = Crossings(start - 1, start + length, set);
    std::vector<CriticalDay> groups;
    long double groupStart = 0.0L;
    for (const auto& [t, cycle] : crossings) {
        const int day = static_cast<int>(static_cast<long long>(std::floor(t)) - start + 1);
        if (!groups.empty() && t - groupStart <= 1.0L) {
            auto& group = groups.back().crossings;
            const auto sameCycle = [&](const CriticalDay::Crossing& c) { return c.cycle == cycle; };
            if (std::none_of(group.begin(), group.end(), sameCycle)) {
                group.push_back({cycle, day});
                groups.back().lastDay = day;
                continue;
            }
        }
        groupStart = t;
        groups.push_back({day, day, {{cycle, day}}});
    }
    // A pair across the month's edge shows in both months, cut to the month's days.
    std::vector<CriticalDay> days;
    for (CriticalDay& group : groups) {
        if (group.lastDay < 1 || group.firstDay > length)
            continue;
        group.firstDay = std::max(group.firstDay, 1);
        group.lastDay = std::min(group.lastDay, length);
        days.push_back(std::move(group));
    }
    return days;
}

std::string CriticalDaysCaption(const std::vector<CriticalDay>& days)
{
    std::string out = "Критические дни:";
    if (days.empty())
        return out + " нет";
    for (std::size_t i = 0; i < days.size(); ++i) {
        const CriticalDay& d = days[i];
        out += i == 0 ? " " : ", ";
        out += std::to_string(d.firstDay);
        if (d.lastDay != d.firstDay)
            out += "–" + std::to_string(d.lastDay);
        out += " (";
        for (std::size_t k = 0; k < d.crossings.size(); ++k)
            out += std::string(k == 0 ? "" : ", ") + ShortCycleName(d.crossings[k].cycle);
        out += ")";
    }
    return out;
}

std::vector<CycleCrossing> CycleCrossings(const CivilDate& birth, const CivilDate& from, const CivilDate& to,
                                          CycleSet set)
{
    const long long start = DaysBetween(birth, from);
    std::vector<CycleCrossing> out;
    for (const auto& [t, cycle] : Crossings(start, DaysBetween(birth, to), set))
        out.push_back({cycle, t - static_cast<long double>(start)});
    return out;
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

std::string YearsLivedCaption(long long years) { return "Прожито: " + RussianCount(years, kYearForms); }

std::string DaysLivedCaption(long long days) { return "Прожито: " + RussianCount(days, kDayForms); }

}  // namespace orbilune
