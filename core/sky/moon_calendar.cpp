#include "core/sky/moon_calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "core/sky/time_zone.h"

namespace orbilune {
namespace {

using ephemeris::Body;

constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr std::int64_t kDaySeconds = 86400;
// The refinement of every moment found: about a tenth of a second, in days.
constexpr double kPrecision = 1e-6;
const CivilDate kUnixEpoch{1, 1, 1970};

double JulianDayOf(std::int64_t utcSeconds)
{
    return kUnixEpochJulianDay + static_cast<double>(utcSeconds) / kDaySeconds;
}
// Whole minutes since 1970 of a moment from that year on, rounded, in seconds.
std::int64_t RoundedToMinute(double julianDayUt)
{
    return static_cast<std::int64_t>(std::floor((julianDayUt - kUnixEpochJulianDay) * 1440 + 0.5)) * 60;
}

// The place's clock: the zone of the system's database, or the fixed offset that overrides it.
class LocalClock {
public:
    static Result<LocalClock> For(const BirthPlace& place)
    {
        LocalClock clock;
        if (place.offsetMinutes) {
            clock.m_fixed = *place.offsetMinutes * 60;
            return clock;
        }
        Result<TimeZone> zone = TimeZone::Load(place.zone);
        if (!zone)
            return Failed{zone.reason()};
        clock.m_zone = std::move(*zone);
        return clock;
    }

    int OffsetAt(std::int64_t utcSeconds) const { return m_zone ? m_zone->OffsetAt(utcSeconds) : m_fixed; }

    // The reading rounded to the nearest minute, as a calendar shows it.
    LocalMoment Moment(double julianDayUt) const
    {
        const std::int64_t utc = RoundedToMinute(julianDayUt);
        const int offset = OffsetAt(utc);
        const std::int64_t local = utc + offset;
        const std::int64_t days = local >= 0 ? local / kDaySeconds : -((-local + kDaySeconds - 1) / kDaySeconds);
        const std::int64_t second = local - days * kDaySeconds;
        return {julianDayUt,
                AddDays(kUnixEpoch, days),
                static_cast<int>(second / 3600),
                static_cast<int>(second / 60 % 60),
                offset};
    }

    // The first moment the clock reads `seconds` after the start of `date`, or passes it: a
    // reading the clocks jumped over is taken under the offset before the jump, which is the
    // instant of the jump itself; a reading made twice is its earlier instant.
    double At(const CivilDate& date, std::int64_t seconds) const
    {
        const std::int64_t local = DaysBetween(kUnixEpoch, date) * kDaySeconds + seconds;
        if (!m_zone)
            return JulianDayOf(local - m_fixed);
        const std::vector<int> offsets = m_zone->OffsetsForLocal(local);
        // Two changes of a zone's clock are more than a day apart: a day earlier it ran as before the jump.
        const int offset = offsets.empty() ? m_zone->OffsetAt(local - kDaySeconds) : offsets.front();
        return JulianDayOf(local - offset);
    }

private:
    std::optional<TimeZone> m_zone;
    int m_fixed = 0;
};

double Normalized(double degrees)
{
    const double value = std::fmod(degrees, 360.0);
    return value < 0 ? value + 360.0 : value;
}

// An angle of the sky that grows with time, 0..360: the Sun–Moon elongation or the Moon's longitude.
using Angle = std::function<Result<double>(double julianDayUt)>;

Result<double> Elongation(double julianDayUt)
{
    const Result<ephemeris::Position> moon = ephemeris::BodyAt(julianDayUt, Body::Moon);
    if (!moon)
        return Failed{moon.reason()};
    const Result<ephemeris::Position> sun = ephemeris::BodyAt(julianDayUt, Body::Sun);
    if (!sun)
        return Failed{sun.reason()};
    return Normalized(moon->longitude - sun->longitude);
}

Result<double> MoonLongitude(double julianDayUt)
{
    const Result<ephemeris::Position> moon = ephemeris::BodyAt(julianDayUt, Body::Moon);
    if (!moon)
        return Failed{moon.reason()};
    return moon->longitude;
}

// A moment the angle enters a sector of `width` degrees, and that sector's number.
struct Crossing {
    double julianDayUt = 0;
    int sector = 0;
};

// Every entry of the angle into a new sector between `from` and `to`, by time. The step is short
// enough for the angle to cross at most one border in it; each border is then bracketed and
// halved to kPrecision.
Result<std::vector<Crossing>> Crossings(const Angle& angle, double from, double to, double step, double width)
{
    std::vector<Crossing> found;
    Result<double> first = angle(from);
    if (!first)
        return Failed{first.reason()};
    int sector = static_cast<int>(*first / width);
    const int sectors = static_cast<int>(std::lround(360.0 / width));
    for (double start = from; start < to; start += step) {
        const double end = std::min(start + step, to);
        const Result<double> next = angle(end);
        if (!next)
            return Failed{next.reason()};
        const int nextSector = static_cast<int>(*next / width);
        if (nextSector == sector)
            continue;
        const int entered = (sector + 1) % sectors;
        const double border = entered * width;
        double low = start;
        double high = end;
        while (high - low > kPrecision) {
            const double middle = (low + high) / 2;
            const Result<double> value = angle(middle);
            if (!value)
                return Failed{value.reason()};
            // Past the border: the angle is less than half a turn ahead of it.
            (Normalized(*value - border) < 180 ? high : low) = middle;
        }
        found.push_back({high, entered});
        sector = nextSector;
    }
    return found;
}

// Every moonrise from `from` until the first after `until`. Where the Moon does not rise for a
// whole search of the library, the search moves on a day at a time, for at most `limitDays`.
Result<std::vector<double>> Moonrises(const BirthPlace& place, double from, double until, int limitDays)
{
    std::vector<double> rises;
    double start = from;
    for (int idle = 0; idle < limitDays;) {
        const Result<std::optional<double>> rise =
            ephemeris::RisingAt(start, Body::Moon, place.latitude, place.longitude, true);
        if (!rise)
            return Failed{rise.reason()};
        if (!*rise) {
            start += 1;
            ++idle;
            continue;
        }
        rises.push_back(**rise);
        if (**rise > until)
            break;
        idle = 0;
        // A little past the rise, so that the search finds the next one.
        start = **rise + 0.01;
    }
    return rises;
}

// The lunar days from the first new moon on, by the new moons and the moonrises after it; the
// last new moon or rise only ends the day before it.
std::vector<LunarDay> LunarDays(const std::vector<double>& newMoons, const std::vector<double>& rises,
                                const LocalClock& clock)
{
    struct Start {
        double julianDayUt;
        bool newMoon;
    };
    std::vector<Start> starts;
    for (double moment : newMoons)
        starts.push_back({moment, true});
    for (double moment : rises)
        starts.push_back({moment, false});
    std::sort(
        starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.julianDayUt < b.julianDayUt; });

    std::vector<LunarDay> days;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        LunarDay day;
        day.number = starts[i].newMoon || days.empty() ? 1 : days.back().number + 1;
        day.start = clock.Moment(starts[i].julianDayUt);
        day.end = clock.Moment(starts[i + 1].julianDayUt);
        days.push_back(day);
    }
    // The dates without a moonrise between two moonrises (or the first new moon and the first
    // rise): one such date comes every lunation, as the Moon rises later each day; two or more in
    // a row mean the Moon stays under the horizon, and the lunar days of that stretch (the one
    // ending at the next rise, and the one the new moon ends, if it falls in it) last on through them.
    double previous = starts.empty() ? 0 : starts.front().julianDayUt;
    for (double rise : rises) {
        const CivilDate from = AddDays(clock.Moment(previous).date, 1);
        const CivilDate to = AddDays(clock.Moment(rise).date, -1);
        if (DaysBetween(from, to) >= 1) {
            for (LunarDay& day : days) {
                if (day.start.julianDayUt >= previous && day.end.julianDayUt <= rise) {
                    day.noMoonrise = true;
                    day.noMoonriseFrom = from;
                    day.noMoonriseTo = to;
                }
            }
        }
        previous = rise;
    }
    return days;
}

ZodiacSign SignOfLongitude(double longitude) { return ZodiacSignAt(static_cast<std::size_t>(longitude / 30) % 12); }

}  // namespace

std::string_view MoonPhaseName(MoonPhase phase)
{
    constexpr std::string_view kNames[] = {"Новолуние",
                                           "Молодая Луна",
                                           "Первая четверть",
                                           "Прибывающая Луна",
                                           "Полнолуние",
                                           "Убывающая Луна",
                                           "Последняя четверть",
                                           "Старая Луна"};
    return kNames[static_cast<std::size_t>(phase)];
}

std::string_view EclipseKindName(ephemeris::EclipseKind kind)
{
    constexpr std::string_view kNames[] = {"полное", "кольцеобразное", "гибридное", "частное", "полутеневое"};
    return kNames[static_cast<std::size_t>(kind)];
}

Result<MoonMonth> CalculateMoonMonth(int year, int month, const BirthPlace& place)
{
    if (!IsBirthYear(year) || month < 1 || month > 12)
        return Failed{"Лунный календарь составляется на месяцы " + std::to_string(kFirstBirthYear) + "–" +
                      std::to_string(kLastBirthYear) + " годов."};
    const Result<LocalClock> clock = LocalClock::For(place);
    if (!clock)
        return Failed{clock.reason()};
    MoonMonth result;
    result.year = year;
    result.month = month;
    const CivilDate first{1, month, year};
    const int length = MonthLength(month, year);
    const double begin = clock->At(first, 0);
    const double end = clock->At(AddDays(first, length), 0);

    // The principal phases from a lunation before the month to a little after it.
    const Result<std::vector<Crossing>> quarters = Crossings(Elongation, begin - 31, end + 1, 1, 90);
    if (!quarters)
        return Failed{quarters.reason()};
    std::vector<double> newMoons;
    for (const Crossing& quarter : *quarters) {
        if (quarter.sector == 0)
            newMoons.push_back(quarter.julianDayUt);
        if (quarter.julianDayUt >= begin && quarter.julianDayUt < end)
            result.phases.push_back({static_cast<PrincipalPhase>(quarter.sector), clock->Moment(quarter.julianDayUt)});
    }
    // The lunation running when the month begins starts at the last new moon before it.
    while (newMoons.size() > 1 && newMoons[1] <= begin)
        newMoons.erase(newMoons.begin());
    if (newMoons.empty())
        return Failed{"Не удалось найти новолуние перед месяцем."};

    const Result<std::vector<double>> rises = Moonrises(place, newMoons.front(), end, 45);
    if (!rises)
        return Failed{rises.reason()};
    for (const LunarDay& day : LunarDays(newMoons, *rises, *clock)) {
        if (day.end.julianDayUt > begin && day.start.julianDayUt < end)
            result.lunarDays.push_back(day);
    }

    const Result<std::vector<Crossing>> signs = Crossings(MoonLongitude, begin, end, 0.5, 30);
    if (!signs)
        return Failed{signs.reason()};
    for (const Crossing& sign : *signs)
        result.ingresses.push_back(
            {ZodiacSignAt(static_cast<std::size_t>(sign.sector)), clock->Moment(sign.julianDayUt)});

    for (bool solar : {true, false}) {
        for (double from = begin;;) {
            const Result<ephemeris::Eclipse> eclipse = ephemeris::NextEclipse(from, solar);
            if (!eclipse)
                return Failed{eclipse.reason()};
            if (eclipse->julianDayUt >= end)
                break;
            result.eclipses.push_back({solar, eclipse->kind, clock->Moment(eclipse->julianDayUt)});
            from = eclipse->julianDayUt + 1;
        }
    }
    std::sort(result.eclipses.begin(), result.eclipses.end(), [](const MoonEclipse& a, const MoonEclipse& b) {
        return a.at.julianDayUt < b.at.julianDayUt;
    });

    for (int index = 0; index < length; ++index) {
        MoonDay day;
        day.date = AddDays(first, index);
        const double dayBegin = clock->At(day.date, 0);
        const double dayEnd = clock->At(AddDays(day.date, 1), 0);
        const double noon = clock->At(day.date, 12 * 3600);
        const Result<double> longitude = MoonLongitude(dayBegin);
        const Result<double> elongation = Elongation(noon);
        const Result<double> lit = ephemeris::IlluminatedFraction(noon, Body::Moon);
        if (!longitude || !elongation || !lit)
            return Failed{!longitude ? longitude.reason() : !elongation ? elongation.reason() : lit.reason()};
        day.sign = SignOfLongitude(*longitude);
        day.illumination = *lit;
        // The odd phases lie between the principal ones; a principal phase holds the day of its moment.
        day.phase = static_cast<MoonPhase>(2 * static_cast<int>(*elongation / 90) + 1);
        for (const PhaseMoment& phase : result.phases) {
            if (phase.at.date == day.date)
                day.phase = PhaseOf(phase.phase);
        }
        for (const LunarDay& lunar : result.lunarDays) {
            if (lunar.start.julianDayUt < dayEnd && lunar.end.julianDayUt > dayBegin) {
                RunningLunarDay running{lunar.number, std::nullopt};
                if (lunar.start.julianDayUt >= dayBegin)
                    running.start = lunar.start;
                day.lunarDays.push_back(running);
            }
        }
        for (const SignIngress& ingress : result.ingresses) {
            if (ingress.at.date == day.date)
                day.ingresses.push_back(ingress);
        }
        result.days.push_back(std::move(day));
    }
    return result;
}

}  // namespace orbilune
