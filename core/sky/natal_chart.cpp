/*
 * Builds a natal chart for one universal moment: the bodies' positions from the ephemeris, the
 * aspects between each pair, the element and cross balance of the planets' signs and, when a house
 * system is wanted, the cusps and each body's house. CalculateChart turns the birth date and clock
 * time into that moment through the place's clock, refusing a clock reading that was skipped. When
 * the birth time is unknown it builds the chart at local noon without houses, and adds the Moon's
 * signs at both ends of the day.
 */
#include "core/sky/natal_chart.h"

#include <algorithm>
#include <cmath>

namespace orbilune {

namespace {

// Maps any angle into 0..360; fmod keeps the sign, so -30 gives -30 and then 330.
double Normalized(double longitude)
{
    const double value = std::fmod(longitude, 360.0);
    return value < 0 ? value + 360.0 : value;
}

bool IsLight(SkyBody body) { return body == SkyBody::Sun || body == SkyBody::Moon; }

// The row doubles as the ephemeris Body number and the SkyBodyAt index, so both enumerations are
// read in the same order; a negative longitude speed marks the body retrograde.
Result<std::array<BodyPosition, kSkyBodyCount>> BodiesAt(double julianDayUt)
{
    std::array<BodyPosition, kSkyBodyCount> bodies{};
    for (std::size_t row = 0; row < kSkyBodyCount; ++row) {
        Result<ephemeris::Position> position = ephemeris::BodyAt(julianDayUt, static_cast<ephemeris::Body>(row));
        if (!position)
            return Failed{position.reason()};
        BodyPosition& body = bodies[row];
        body.body = SkyBodyAt(row);
        body.longitude = Normalized(position->longitude);
        body.latitude = position->latitude;
        body.speed = position->speed;
        body.retrograde = position->speed < 0;
        body.place = PlaceInSign(body.longitude);
    }
    return bodies;
}

Result<ZodiacSign> MoonSignAt(const CivilDate& date, const BirthPlace& place)
{
    Result<LocalTimeReading> midnight = ToUniversalTime(date, ClockTime{0, 0}, place);
    if (!midnight)
        return Failed{midnight.reason()};
    // Local midnight may have more than one reading; the first one is taken.
    Result<ephemeris::Position> moon = ephemeris::BodyAt(midnight->readings.front().julianDayUt, ephemeris::Body::Moon);
    if (!moon)
        return Failed{moon.reason()};
    return PlaceInSign(moon->longitude).sign;
}

// The Moon's signs at 00:00 and at 24:00 local time of `date`; 24:00 is the next day's 00:00, or
// 24 hours after this one's past the last day of the years.
Result<std::array<ZodiacSign, 2>> MoonSignsOfDay(const CivilDate& date, const BirthPlace& place)
{
    Result<ZodiacSign> start = MoonSignAt(date, place);
    if (!start)
        return Failed{start.reason()};
    const CivilDate next = AddDays(date, 1);
    if (IsBirthYear(next.year())) {
        Result<ZodiacSign> end = MoonSignAt(next, place);
        if (!end)
            return Failed{end.reason()};
        return std::array{*start, *end};
    }
    // Past the last supported year the next date cannot be converted, so 24:00 is taken as this
    // day's midnight plus one whole day of Julian time.
    Result<LocalTimeReading> midnight = ToUniversalTime(date, ClockTime{0, 0}, place);
    if (!midnight)
        return Failed{midnight.reason()};
    Result<ephemeris::Position> moon =
        ephemeris::BodyAt(midnight->readings.front().julianDayUt + 1.0, ephemeris::Body::Moon);
    if (!moon)
        return Failed{moon.reason()};
    return std::array{*start, PlaceInSign(moon->longitude).sign};
}

}  // namespace

// Example: 45.5 gives row 1, 15.5 in the sign, 15 degrees and 30 minutes. The clamps keep a value
// that rounds up to 360.0 in the last sign at 29°59′ instead of a row or degree past the end.
SignPlace PlaceInSign(double longitude)
{
    const double value = Normalized(longitude);
    const auto row = std::min<std::size_t>(static_cast<std::size_t>(value / 30.0), kZodiacSignCount - 1);
    const double inSign = value - 30.0 * static_cast<double>(row);
    const int degrees = std::min(static_cast<int>(std::floor(inSign)), 29);
    const int minutes = std::clamp(static_cast<int>(std::floor((inSign - degrees) * 60.0)), 0, 59);
    return SignPlace{ZodiacSignAt(row), degrees, minutes};
}

double AspectOrbLimit(AspectKind kind, SkyBody first, SkyBody second)
{
    // Sextiles allow 6°, every other kind 8°, and 2° more when the Sun or the Moon takes part; a
    // Sun–Mars sextile allows 8°.
    const double base = kind == AspectKind::Sextile ? 6.0 : 8.0;
    return IsLight(first) || IsLight(second) ? base + 2.0 : base;
}

std::vector<Aspect> FindAspects(const std::array<BodyPosition, kSkyBodyCount>& bodies)
{
    std::vector<Aspect> aspects;
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        for (std::size_t j = i + 1; j < kSkyBodyCount; ++j) {
            const BodyPosition& a = bodies[i];
            const BodyPosition& b = bodies[j];
            // The signed way from a to b, -180..180, and the separation 0..180 it makes.
            double way = Normalized(b.longitude - a.longitude);
            if (way > 180.0)
                way -= 360.0;
            const double separation = std::abs(way);
            // How fast the separation grows: the way's change, turned with its sign.
            const double separationSpeed = (way < 0 ? -1.0 : 1.0) * (b.speed - a.speed);
            // The kinds are tried in enumeration order and the first within its orb wins, so each
            // pair yields at most one aspect.
            for (std::size_t k = 0; k < kAspectKindCount; ++k) {
                const auto kind = static_cast<AspectKind>(k);
                const double off = separation - AspectAngle(kind);
                if (std::abs(off) > AspectOrbLimit(kind, a.body, b.body))
                    continue;
                // The orb shrinks when the separation moves toward the exact angle.
                const bool applying = (off > 0 && separationSpeed < 0) || (off < 0 && separationSpeed > 0);
                aspects.push_back(Aspect{a.body, b.body, kind, std::abs(off), applying});
                break;
            }
        }
    }
    return aspects;
}

Balance CountBalance(const std::array<BodyPosition, kSkyBodyCount>& bodies)
{
    Balance balance;
    // Only the first kPlanetCount rows are counted, not every body of the array.
    for (std::size_t row = 0; row < kPlanetCount; ++row) {
        const ZodiacSign sign = bodies[row].place.sign;
        ++balance.elements[Index(ElementOf(sign))];
        ++balance.crosses[static_cast<std::size_t>(CrossOf(sign))];
    }
    return balance;
}

namespace {

// The chart at `moment`; with houses by `system` when there is one.
Result<NatalChart> Build(const UniversalTime& moment, const BirthPlace& place, std::optional<HouseSystem> wanted)
{
    NatalChart chart;
    chart.moment = moment;
    Result<std::array<BodyPosition, kSkyBodyCount>> bodies = BodiesAt(moment.julianDayUt);
    if (!bodies)
        return Failed{bodies.reason()};
    chart.bodies = *bodies;
    chart.aspects = FindAspects(chart.bodies);
    chart.balance = CountBalance(chart.bodies);
    if (!wanted)
        return chart;

    const HouseSystem system = *wanted;
    ChartHouses houses;
    // requested keeps the system asked for, while system holds the one the cusps were actually
    // built with.
    houses.requested = system;
    houses.system = system;
    Result<ephemeris::Houses> cusps = ephemeris::HousesAt(moment.julianDayUt, place.latitude, place.longitude, system);
    if (!cusps && (system == HouseSystem::Placidus || system == HouseSystem::Koch)) {
        // Beyond the polar circles some points of the ecliptic never rise: these systems have no
        // cusps there, and the chart takes equal houses from the Ascendant.
        houses.system = HouseSystem::Equal;
        houses.equalInstead = true;
        cusps = ephemeris::HousesAt(moment.julianDayUt, place.latitude, place.longitude, HouseSystem::Equal);
    }
    if (!cusps)
        return Failed{cusps.reason()};
    houses.cusps = cusps->cusps;
    houses.ascendant = cusps->ascendant;
    houses.mc = cusps->mc;
    for (BodyPosition& body : chart.bodies) {
        // The body's own latitude is passed first, so the house follows the library's placing of
        // it off the ecliptic.
        Result<int> house = ephemeris::HouseOf(*cusps, place.latitude, houses.system, body.longitude, body.latitude);
        // Koch cannot place a body whose own latitude makes it circumpolar there (a far-off
        // planet at 56° N is enough): it then stands in the house of its point on the ecliptic.
        if (!house)
            house = ephemeris::HouseOf(*cusps, place.latitude, houses.system, body.longitude, 0);
        if (!house)
            return Failed{house.reason()};
        body.house = *house;
    }
    chart.houses = houses;
    return chart;
}

}  // namespace

Result<NatalChart> ChartAt(const UniversalTime& moment, const BirthPlace& place, HouseSystem system)
{
    return Build(moment, place, system);
}

Result<NatalChart> CalculateChart(const BirthMoment& birth, HouseSystem system)
{
    // Without a birth time the chart is cast for local noon and gets no houses.
    const ClockTime clock = birth.time.value_or(kNoon);
    Result<LocalTimeReading> reading = ToUniversalTime(birth.date, clock, birth.place);
    if (!reading)
        return Failed{reading.reason()};
    // A known time that the clocks jumped over is refused, while an unknown one at noon goes on
    // with the first reading.
    if (reading->kind == LocalTimeKind::Skipped && birth.time)
        return Failed{DescribeReading(birth.date, clock, *reading) + " Выберите одно из них."};
    Result<NatalChart> chart =
        Build(reading->readings.front(), birth.place, birth.time ? std::optional(system) : std::nullopt);
    if (!chart)
        return chart;
    // For a reading made twice the chart uses the first of its instants, and the flag tells
    // callers so.
    chart->repeatedTime = reading->kind == LocalTimeKind::Repeated;
    if (birth.time)
        return chart;

    chart->timeKnown = false;
    Result<std::array<ZodiacSign, 2>> moonSigns = MoonSignsOfDay(birth.date, birth.place);
    if (!moonSigns)
        return Failed{moonSigns.reason()};
    chart->moonSignAtStart = (*moonSigns)[0];
    chart->moonSignAtEnd = (*moonSigns)[1];
    // When the Moon changes sign during the day, the noon position alone cannot tell the sign at
    // birth.
    chart->moonUncertain = chart->moonSignAtStart != chart->moonSignAtEnd;
    return chart;
}

}  // namespace orbilune
