#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/result.h"
#include "core/horoscope/zodiac.h"
#include "core/sky/birth_time.h"
#include "core/sky/ephemeris.h"

namespace orbilune {

// The bodies of the chart, in the order of its lines: the Sun, the Moon, the eight planets and
// the mean North (ascending) Node.
enum class SkyBody : std::uint8_t {
    Sun,
    Moon,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    Pluto,
    NorthNode
};
inline constexpr std::size_t kSkyBodyCount = 11;
// The bodies the balance of elements and crosses counts: the ten planets, the Node aside.
inline constexpr std::size_t kPlanetCount = 10;

constexpr std::size_t Index(SkyBody body) { return static_cast<std::size_t>(body); }
constexpr SkyBody SkyBodyAt(std::size_t row) { return static_cast<SkyBody>(row); }

using ephemeris::HouseSystem;

// A longitude as a sign and a place within it, degrees and whole minutes cut, not rounded
// (24.8299° in the sign is 24°49′), so the minutes never reach 60 and the sign never moves on.
struct SignPlace {
    ZodiacSign sign = ZodiacSign::Aries;
    int degrees = 0;  // 0..29
    int minutes = 0;  // 0..59
};
SignPlace PlaceInSign(double longitude);

struct BodyPosition {
    SkyBody body = SkyBody::Sun;
    double longitude = 0;  // tropical apparent geocentric, 0..360
    double latitude = 0;
    double speed = 0;  // degrees a day
    bool retrograde = false;
    SignPlace place;
    int house = 0;  // 1..12; 0 when the chart has no houses
};

// The crosses (qualities) of the signs: Aries cardinal, Taurus fixed, Gemini mutable, and so on.
enum class Cross : std::uint8_t { Cardinal, Fixed, Mutable };
inline constexpr std::size_t kCrossCount = 3;
constexpr Cross CrossOf(ZodiacSign sign) { return static_cast<Cross>(Index(sign) % kCrossCount); }

// Counts of the ten planets (the Node aside) by element (fire, earth, air, water) and by cross.
struct Balance {
    std::array<int, kElementCount> elements{};
    std::array<int, kCrossCount> crosses{};
};

enum class AspectKind : std::uint8_t { Conjunction, Sextile, Square, Trine, Opposition };
inline constexpr std::size_t kAspectKindCount = 5;
constexpr double AspectAngle(AspectKind kind)
{
    constexpr double kAngles[] = {0, 60, 90, 120, 180};
    return kAngles[static_cast<std::size_t>(kind)];
}
// The widest orb of an aspect: 8° (6° for the sextile), 2° more when the Sun or the Moon takes part.
double AspectOrbLimit(AspectKind kind, SkyBody first, SkyBody second);

// An aspect between two bodies, `first` earlier in the body order: its exact orb (degrees from
// exact) and whether the orb is shrinking (applying) or growing (separating) by the speeds.
struct Aspect {
    SkyBody first = SkyBody::Sun;
    SkyBody second = SkyBody::Moon;
    AspectKind kind = AspectKind::Conjunction;
    double orb = 0;
    bool applying = false;
};

// The aspects among `bodies`, pair by pair in the body order; a pair makes at most one (the
// orbs of neighbouring aspects never overlap).
std::vector<Aspect> FindAspects(const std::array<BodyPosition, kSkyBodyCount>& bodies);

Balance CountBalance(const std::array<BodyPosition, kSkyBodyCount>& bodies);

struct ChartHouses {
    HouseSystem requested = HouseSystem::Placidus;  // the system asked for
    HouseSystem system = HouseSystem::Placidus;     // the system the cusps follow
    // Placidus or Koch was asked for and cannot be built at this latitude (beyond the polar
    // circles): the cusps are equal houses from the Ascendant instead.
    bool equalInstead = false;
    std::array<double, 12> cusps{};  // cusp of house 1 first
    double ascendant = 0;
    double mc = 0;
};

// The sky of a birth. Without a birth time: the sky at 12:00 local time, no houses, no
// Ascendant or MC, and the Moon marked uncertain when it changes sign during that local day.
struct NatalChart {
    UniversalTime moment;
    bool timeKnown = true;
    // The birth time was read twice on the local clock; the chart takes the earlier moment.
    bool repeatedTime = false;
    std::array<BodyPosition, kSkyBodyCount> bodies{};
    std::optional<ChartHouses> houses;
    std::vector<Aspect> aspects;
    Balance balance;
    bool moonUncertain = false;
    // When moonUncertain: the Moon's signs at the start and at the end of the local day.
    ZodiacSign moonSignAtStart = ZodiacSign::Aries;
    ZodiacSign moonSignAtEnd = ZodiacSign::Aries;

    const BodyPosition& operator[](SkyBody body) const { return bodies[Index(body)]; }
};

// The chart at a known moment at `place`, with houses by `system`.
Result<NatalChart> ChartAt(const UniversalTime& moment, const BirthPlace& place, HouseSystem system);

// The chart of a birth: its local time turned into UT at its place. A time read twice takes the
// earlier moment; a time the clocks jumped over fails with a reason that names both readings
// (ToUniversalTime gives them, for ChartAt with the one the user picks).
Result<NatalChart> CalculateChart(const BirthMoment& birth, HouseSystem system = HouseSystem::Placidus);

}  // namespace orbilune
