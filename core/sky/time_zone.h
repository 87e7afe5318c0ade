#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"

namespace orbilune {

// The folder of the system's time-zone database (Debian's tzdata): one TZif file per IANA zone.
inline constexpr std::string_view kZoneInfoFolder = "/usr/share/zoneinfo";

// The rule a zone follows after the last change its file lists: standard time, and summer time
// between two yearly moments when there is one (the POSIX TZ string at the end of a TZif file,
// e.g. "EST5EDT,M3.2.0,M11.1.0"). Offsets are east of Greenwich, in seconds.
struct YearlyRule {
    // A yearly moment: the day (one of three forms) and the local time of day, in seconds.
    struct Moment {
        enum class Form : std::uint8_t { JulianNoLeap, ZeroBasedDay, MonthWeekDay };
        Form form = Form::MonthWeekDay;
        int day = 0;      // Jn: 1..365, February 29 never counted; n: 0..365
        int month = 0;    // Mm.w.d: month 1..12,
        int week = 0;     // week 1..5 (5: the last such weekday of the month),
        int weekday = 0;  // weekday 0..6, Sunday 0
        int time = 2 * 3600;
    };
    int standardOffset = 0;
    bool hasSummer = false;
    int summerOffset = 0;
    Moment summerStart, summerEnd;
};

// A zone of the system's database, read from its TZif file: the changes of the clock it lists,
// and the yearly rule after the last of them. Years beyond the file's list (usually 2037) follow
// the rule, so summer time stays right up to 2100.
class TimeZone {
public:
    // The zone `name` ("Europe/Moscow"), read from kZoneInfoFolder. A name that is not a plain
    // relative path of letters, digits and "/_-+" is refused before any file is opened, so the
    // name cannot lead outside the folder. The reason is in Russian and names the zone.
    static Result<TimeZone> Load(std::string_view name);

    // The zone from the bytes of a TZif file (version 2 or later).
    static Result<TimeZone> FromTzif(std::string_view name, std::string_view bytes);

    const std::string& name() const { return m_name; }

    // The offset from UT, east positive, in seconds, in effect at `utcSeconds` (seconds since
    // 1970-01-01 00:00 UT).
    int OffsetAt(std::int64_t utcSeconds) const;

    // Every offset the local clock reading `localSeconds` (seconds since 1970-01-01 00:00 on the
    // local clock) can be under: none in a gap the clock jumped over, two (the larger, i.e. the
    // earlier instant, first) in an hour read twice, one otherwise. Assumes, like every zone of
    // the database, that two changes of the clock are more than a day apart.
    std::vector<int> OffsetsForLocal(std::int64_t localSeconds) const;

private:
    std::string m_name;
    std::vector<std::int64_t> m_changes;  // UT instants of the changes, ascending
    std::vector<int> m_offsetAfter;       // the offset from each change on
    int m_offsetBefore = 0;               // the offset before the first change
    YearlyRule m_rule;
    bool m_hasRule = false;
};

// The rule of a POSIX TZ string such as "MSK-3" or "CET-1CEST,M3.5.0,M10.5.0/3"; none when the
// text does not parse.
Result<YearlyRule> ParseYearlyRule(std::string_view text);

// The offset the rule gives at `utcSeconds`.
int RuleOffsetAt(const YearlyRule& rule, std::int64_t utcSeconds);

}  // namespace orbilune
