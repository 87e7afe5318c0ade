#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/base/result.h"

namespace orbilune::ephemeris {

// The calls into the astronomical library. The library keeps global state (its paths, its last
// results), so every call here holds one lock of this module: the functions are safe from any
// thread, and nothing else in the program calls the library. The positions always come from its
// built-in analytical ephemeris, so they never depend on data files. The library is opened on
// the first call and closed when the program ends.

// The Julian day in UT of a moment given in UTC: year, month 1..12, day, hours, minutes, seconds.
Result<double> JulianDayUt(int year, int month, int day, int hours, int minutes, double seconds);

// The bodies the library numbers as these.
enum class Body : std::uint8_t { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, MeanNode };

// The tropical apparent geocentric ecliptic position of a body: longitude 0..360 and latitude in
// degrees, longitude speed in degrees a day.
struct Position {
    double longitude = 0;
    double latitude = 0;
    double speed = 0;
};
Result<Position> BodyAt(double julianDayUt, Body body);

// House systems as the library names them by letter.
enum class HouseSystem : char { Placidus = 'P', Koch = 'K', Equal = 'E', WholeSign = 'W' };

// The cusps 1..12 (cusps[0] is house 1), the Ascendant, the MC, the sidereal time as right
// ascension of the MC (ARMC) and the true obliquity of the ecliptic, all in degrees. Fails when
// the system cannot be built at that latitude (Placidus and Koch beyond the polar circles).
struct Houses {
    std::array<double, 12> cusps{};
    double ascendant = 0;
    double mc = 0;
    double armc = 0;
    double obliquity = 0;
};
Result<Houses> HousesAt(double julianDayUt, double latitude, double longitude, HouseSystem system);

// The house 1..12 a body at ecliptic longitude and latitude stands in, as the library places it
// (by its house system, the body's latitude counted).
Result<int> HouseOf(const Houses& houses, double latitude, HouseSystem system, double bodyLongitude,
                    double bodyLatitude);

// The next moment from `julianDayUt` on when the upper limb of the body rises over (or, with
// `rising` false, sets under) the horizon of the place, with the refraction of the standard
// atmosphere; none when the body stays above or below the horizon through the library's search
// (beyond the polar circles).
Result<std::optional<double>> RisingAt(double julianDayUt, Body body, double latitude, double longitude, bool rising);

// The illuminated fraction of the body's disc, 0..1.
Result<double> IlluminatedFraction(double julianDayUt, Body body);

// The kinds of eclipses: the central ones of the Sun (total, annular, hybrid), partial of either,
// and the penumbral of the Moon.
enum class EclipseKind : std::uint8_t { Total, Annular, Hybrid, Partial, Penumbral };

// An eclipse: the moment of its greatest phase (Julian day in UT) and its kind, as seen anywhere
// on the Earth.
struct Eclipse {
    double julianDayUt = 0;
    EclipseKind kind = EclipseKind::Partial;
};

// The first solar (`solar`) or lunar eclipse after `julianDayUt`.
Result<Eclipse> NextEclipse(double julianDayUt, bool solar);

}  // namespace orbilune::ephemeris
