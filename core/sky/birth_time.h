#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/calendar.h"
#include "core/base/result.h"

namespace orbilune {

// A clock reading of the birth: hours 0..23, minutes 0..59.
struct ClockTime {
    int hours = 0;
    int minutes = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// "09:05": a clock reading as the program writes it, in reports, messages and the people book.
std::string FormatClockTime(const ClockTime& time);

// The clock reading a chart is drawn for when the birth time is not known.
inline constexpr ClockTime kNoon{12, 0};

// Where the birth took place and how its clocks ran: latitude (north positive) and longitude
// (east positive) in degrees, and either an IANA zone of the system's database (the clock's
// history counts: decree time, summer time, the changes of 2011, 2014 and 2016) or a fixed
// offset from UT in minutes that overrides it (local mean time of an old birth, for one).
struct BirthPlace {
    double latitude = 0;
    double longitude = 0;
    std::string zone;                  // "Europe/Moscow"; used when there is no override
    std::optional<int> offsetMinutes;  // east positive
    friend bool operator==(const BirthPlace&, const BirthPlace&) = default;
};

// The offset of local mean time at `longitude` (east positive), in whole minutes: four minutes a
// degree, rounded to the nearest minute (37.6173° E → +150).
int LocalMeanTimeOffsetMinutes(double longitude);

// The birth: its date, its clock time when known, and its place.
struct BirthMoment {
    CivilDate date;
    std::optional<ClockTime> time;
    BirthPlace place;
};

// Where the offset came from.
enum class OffsetSource : std::uint8_t { Zone, Override };

// One reading of a local clock as a moment: the Julian day in UT, the offset applied (east of
// Greenwich; in seconds, as the local mean time of the database's oldest entries has seconds) and
// where it came from.
struct UniversalTime {
    double julianDayUt = 0;
    int offsetSeconds = 0;
    OffsetSource source = OffsetSource::Zone;
    int offsetMinutes() const { return (offsetSeconds + (offsetSeconds < 0 ? -30 : 30)) / 60; }
};

// How a local clock reading turned into moments: one reading; none of its own, because the
// clocks were put forward over it (both neighbours given: the reading under the offset before
// the jump, then the one after it); or two, because the clocks were put back over it (the
// earlier moment first: it is the one the program takes unless the user chooses).
enum class LocalTimeKind : std::uint8_t { Unique, Skipped, Repeated };

struct LocalTimeReading {
    LocalTimeKind kind = LocalTimeKind::Unique;
    std::vector<UniversalTime> readings;  // one for Unique, two otherwise
};

// The UT moments of `date` at `time` (local clock) at `place`. Fails, with a reason in Russian,
// for a zone the system does not know and for a date outside kFirstBirthYear..kLastBirthYear.
Result<LocalTimeReading> ToUniversalTime(const CivilDate& date, const ClockTime& time, const BirthPlace& place);

// A line in Russian for a clock reading that is not unique, naming both readings and their
// offsets; empty for a unique one.
std::string DescribeReading(const CivilDate& date, const ClockTime& time, const LocalTimeReading& reading);

// The offset as the program writes it: "UTC+3", "UTC-5:30", "UTC+2:30:17".
std::string FormatOffset(int offsetSeconds);

}  // namespace orbilune
