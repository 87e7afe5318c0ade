#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/calendar.h"
#include "core/base/result.h"
#include "core/horoscope/zodiac.h"
#include "core/sky/birth_time.h"
#include "core/sky/ephemeris.h"

namespace orbilune {

// The Moon's month at a place: its principal phases, the lunar days, its passages through the
// signs, its eclipses and a line for every day, all on the place's local clock.

// A moment: the Julian day in UT and the local clock's reading of it (date, hours, minutes,
// rounded to the nearest minute), with the offset the clock was under then.
struct LocalMoment {
    double julianDayUt = 0;
    CivilDate date;
    int hours = 0;
    int minutes = 0;
    int offsetSeconds = 0;
};

// The four principal phases, in the order of a lunation.
enum class PrincipalPhase : std::uint8_t { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// The eight phases a day is given: each principal phase on the day its moment falls on, the
// four between them on the days between.
enum class MoonPhase : std::uint8_t {
    NewMoon,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    FullMoon,
    WaningGibbous,
    LastQuarter,
    WaningCrescent
};

// «Новолуние», «Молодая Луна», «Первая четверть», …
std::string_view MoonPhaseName(MoonPhase phase);
constexpr MoonPhase PhaseOf(PrincipalPhase principal)
{
    return static_cast<MoonPhase>(2 * static_cast<int>(principal));
}

// «полное», «кольцеобразное», «гибридное», «частное», «полутеневое».
std::string_view EclipseKindName(ephemeris::EclipseKind kind);

struct PhaseMoment {
    PrincipalPhase phase = PrincipalPhase::NewMoon;
    LocalMoment at;
};

// A lunar day: the first of a lunation begins at the new moon, every other at a moonrise, and
// each lasts until the next begins. `noMoonrise` marks a day that lasts on because the Moon did
// not rise on two or more local dates in a row, noMoonriseFrom..noMoonriseTo (beyond the polar
// circles; everywhere else one date a lunation goes without a moonrise, and is not marked).
struct LunarDay {
    int number = 1;  // 1..30
    LocalMoment start;
    LocalMoment end;  // the start of the next lunar day
    bool noMoonrise = false;
    CivilDate noMoonriseFrom;
    CivilDate noMoonriseTo;
};

// The Moon's passage into a sign.
struct SignIngress {
    ZodiacSign sign = ZodiacSign::Aries;
    LocalMoment at;
};

struct MoonEclipse {
    bool solar = false;
    ephemeris::EclipseKind kind = ephemeris::EclipseKind::Partial;
    LocalMoment at;  // the greatest phase
};

// A lunar day running on a date: its number, and its start when it begins on that date.
struct RunningLunarDay {
    int number = 1;
    std::optional<LocalMoment> start;
};

// One day of the month on the local clock.
struct MoonDay {
    CivilDate date;
    MoonPhase phase = MoonPhase::NewMoon;
    double illumination = 0;                 // the illuminated fraction at local noon, 0..1
    std::vector<RunningLunarDay> lunarDays;  // the lunar days running on it, in their order
    ZodiacSign sign = ZodiacSign::Aries;     // the Moon's sign when the day begins
    std::vector<SignIngress> ingresses;      // its passages during the day
};

// The illuminated share of a day in whole per cent, rounded, as every page and report shows it.
inline int IlluminatedPercent(const MoonDay& day) { return static_cast<int>(std::lround(day.illumination * 100)); }

struct MoonMonth {
    int year = 0;
    int month = 0;
    std::vector<PhaseMoment> phases;     // the principal phases in the month, by time
    std::vector<LunarDay> lunarDays;     // the one running when the month begins, then those beginning in it
    std::vector<SignIngress> ingresses;  // the passages in the month, by time
    std::vector<MoonEclipse> eclipses;   // the eclipses in the month, by time
    std::vector<MoonDay> days;           // every day of the month
};

// The month `month` (1..12) of `year` at `place` (its zone, or the fixed offset that overrides
// it). Fails with a reason in Russian for a year outside kFirstBirthYear..kLastBirthYear, a zone
// the system does not know or a failure of the astronomical library.
Result<MoonMonth> CalculateMoonMonth(int year, int month, const BirthPlace& place);

}  // namespace orbilune
