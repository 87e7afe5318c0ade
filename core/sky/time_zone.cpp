/*
 * Reads zones of the system's time-zone database and answers UT offsets from them. Load checks the
 * name and reads the file. FromTzif skips the 32-bit block, keeps the 64-bit list of clock changes
 * with their offsets, and parses the footer through ParseYearlyRule. OffsetAt binary-searches that
 * list and passes instants after the last change to RuleOffsetAt, which finds each year's summer
 * bounds with DayOf. OffsetsForLocal tests candidate offsets against OffsetAt to find gaps and
 * repeated readings.
 */
#include "core/sky/time_zone.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "core/base/files.h"

namespace orbilune {

namespace {

// No TZif file of the database comes near this; a larger one is not a zone file.
constexpr std::size_t kMaxZoneFileBytes = 1 << 20;

// Returned both for a name IsZoneName refuses and for a file that cannot be read.
Failed UnknownZone(std::string_view name)
{
    return Failed{"Часовой пояс «" + std::string(name) + "» не найден в базе часовых поясов системы (" +
                  std::string(kZoneInfoFolder) + ")."};
}

Failed DamagedZone(std::string_view name)
{
    return Failed{"Файл часового пояса «" + std::string(name) + "» в базе системы повреждён или имеет " +
                  "незнакомый формат; переустановите пакет tzdata."};
}

// A zone name as the database spells it: parts of letters, digits and "_-+" between single
// slashes, none of them "." or "..", no slash at either end.
bool IsZoneName(std::string_view name)
{
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/')
        return false;
    std::size_t partStart = 0;
    // Runs one step past the end so the last part is checked as if a slash followed it:
    // "Europe/Moscow" checks "Europe" at the slash and "Moscow" at the end.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(partStart, i - partStart);
            // Refuses "a//b" and any part naming the current or parent folder; dots inside a part
            // pass.
            if (part.empty() || part == "." || part == "..")
                return false;
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '+' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

// Big-endian reading of a TZif file; every read checks the bounds and sets `bad` past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool bad() const { return m_bad; }
    std::size_t position() const { return m_position; }
    // Past the end nothing is read, the position stays, and 0 comes back with the flag set. The
    // flag is never cleared, so one check after a batch of reads covers them all.
    std::int64_t Signed(int width)
    {
        if (m_position + static_cast<std::size_t>(width) > m_bytes.size()) {
            m_bad = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[m_position++]);
        // Two's complement of `width` bytes: moved to the top of 64 bits, converted (modular since
        // C++20) and shifted back, which carries the sign down (arithmetic since C++20).
        const int unused = 64 - 8 * width;
        // E.g. width 1 and byte 0xff give -1, which is why type indexes are masked back to 0..255
        // below.
        return static_cast<std::int64_t>(value << unused) >> unused;
    }
    void Skip(std::size_t count)
    {
        if (m_position + count > m_bytes.size())
            m_bad = true;
        else
            m_position += count;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_bad = false;
};

struct Counts {
    std::int64_t utc, standard, leap, changes, types, letters;
};

// A header is 44 bytes: the magic, the version byte and 15 reserved bytes (the 20 skipped), then
// six 4-byte counts in the order of Counts. At least one type is required, and no count may be
// negative.
bool ReadHeader(Reader& in, std::string_view bytes, Counts& counts, char& version)
{
    const std::size_t at = in.position();
    if (bytes.size() < at + 44 || bytes.substr(at, 4) != "TZif")
        return false;
    version = bytes[at + 4];
    in.Skip(20);
    counts = {in.Signed(4), in.Signed(4), in.Signed(4), in.Signed(4), in.Signed(4), in.Signed(4)};
    return !in.bad() && counts.types > 0 && counts.changes >= 0 && counts.leap >= 0 && counts.letters >= 0 &&
           counts.utc >= 0 && counts.standard >= 0;
}

// [+-]hh[:mm[:ss]] at `text`, in seconds; advances past it. Hours up to 167, as TZif allows.
bool ParseClock(std::string_view& text, int& seconds)
{
    // Fields after the hours are optional, with at most three digits read for each and minutes and
    // seconds 0..59: "5" gives 18000, "-3:30" gives -12600.
    int sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    int parts[3] = {0, 0, 0};
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != ':')
                break;
            text.remove_prefix(1);
        }
        int digits = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < 3) {
            parts[part] = parts[part] * 10 + (text.front() - '0');
            text.remove_prefix(1);
            ++digits;
        }
        if (digits == 0 || (part > 0 && parts[part] > 59) || parts[0] > 167)
            return false;
    }
    seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
}

// Either "<...>" taken whole up to '>', or a run of letters that must be at least three long; a
// run that is too short is still skipped.
bool SkipZoneAbbreviation(std::string_view& text)
{
    if (!text.empty() && text.front() == '<') {
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos)
            return false;
        text.remove_prefix(end + 1);
        return true;
    }
    std::size_t length = 0;
    while (length < text.size() &&
           ((text[length] >= 'A' && text[length] <= 'Z') || (text[length] >= 'a' && text[length] <= 'z')))
        ++length;
    text.remove_prefix(length);
    return length >= 3;
}

bool ParseNumber(std::string_view& text, int& value, int low, int high)
{
    int digits = 0;
    value = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < 3) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0 && value >= low && value <= high;
}

// Takes "Jn", "Mm.w.d" or a bare day number, then an optional "/time"; without one the moment
// keeps the time it holds. "M10.5.0/3" gives month 10, week 5, Sunday, 10800 s.
bool ParseMoment(std::string_view& text, YearlyRule::Moment& moment)
{
    using Form = YearlyRule::Moment::Form;
    if (text.empty())
        return false;
    if (text.front() == 'J') {
        text.remove_prefix(1);
        moment.form = Form::JulianNoLeap;
        if (!ParseNumber(text, moment.day, 1, 365))
            return false;
    } else if (text.front() == 'M') {
        text.remove_prefix(1);
        moment.form = Form::MonthWeekDay;
        if (!ParseNumber(text, moment.month, 1, 12) || text.empty() || text.front() != '.')
            return false;
        text.remove_prefix(1);
        if (!ParseNumber(text, moment.week, 1, 5) || text.empty() || text.front() != '.')
            return false;
        text.remove_prefix(1);
        if (!ParseNumber(text, moment.weekday, 0, 6))
            return false;
    } else {
        moment.form = Form::ZeroBasedDay;
        if (!ParseNumber(text, moment.day, 0, 365))
            return false;
    }
    if (!text.empty() && text.front() == '/') {
        text.remove_prefix(1);
        return ParseClock(text, moment.time);
    }
    return true;
}

using Days = std::chrono::sys_days;

// The local day of a yearly moment, as days since 1970-01-01.
std::int64_t DayOf(const YearlyRule::Moment& moment, int year)
{
    using namespace std::chrono;
    using Form = YearlyRule::Moment::Form;
    const Days newYear{std::chrono::year{year} / January / 1};
    const std::int64_t first = newYear.time_since_epoch().count();
    switch (moment.form) {
    case Form::JulianNoLeap:
        // Jn skips February 29, so in a leap year the days from 60 on move up by one. J60 is March
        // 1 either way (first+59, or first+60).
        return first + moment.day - 1 + (std::chrono::year{year}.is_leap() && moment.day >= 60 ? 1 : 0);
    case Form::ZeroBasedDay: return first + moment.day;
    case Form::MonthWeekDay: break;
    }
    const auto month = std::chrono::month{static_cast<unsigned>(moment.month)};
    const Days start{std::chrono::year{year} / month / 1};
    const int startWeekday = static_cast<int>(weekday{start}.c_encoding());
    // Finds the first matching weekday, then goes w−1 weeks on; a week 5 past the month's end
    // steps back to the last one. M3.5.0 in a March that starts on a Thursday (4): 1+(0−4+7)%7 =
    // 4, +28 = 32 > 31, so the 25th.
    int day = 1 + (moment.weekday - startWeekday + 7) % 7 + 7 * (moment.week - 1);
    const int length = static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / last).day()));
    while (day > length)
        day -= 7;
    return start.time_since_epoch().count() + day - 1;
}

}  // namespace

// POSIX offsets count west of Greenwich and are negated to the stored east-positive ones. Summer
// time without its own offset is an hour ahead. "CET-1CEST,M3.5.0,M10.5.0/3" gives 3600 and 7200.
// A summer part needs both moments, and leftover text fails.
Result<YearlyRule> ParseYearlyRule(std::string_view text)
{
    const Failed bad{"Правило часового пояса «" + std::string(text) + "» не разобрано."};
    YearlyRule rule;
    int westOffset = 0;
    if (!SkipZoneAbbreviation(text) || !ParseClock(text, westOffset))
        return bad;
    rule.standardOffset = -westOffset;
    if (text.empty())
        return rule;
    if (!SkipZoneAbbreviation(text))
        return bad;
    rule.hasSummer = true;
    rule.summerOffset = rule.standardOffset + 3600;
    if (!text.empty() && text.front() != ',') {
        if (!ParseClock(text, westOffset))
            return bad;
        rule.summerOffset = -westOffset;
    }
    if (text.empty() || text.front() != ',')
        return bad;
    text.remove_prefix(1);
    if (!ParseMoment(text, rule.summerStart) || text.empty() || text.front() != ',')
        return bad;
    text.remove_prefix(1);
    if (!ParseMoment(text, rule.summerEnd) || !text.empty())
        return bad;
    return rule;
}

// The year comes from the local standard-time day. Start times are read on the standard clock and
// end times on the summer clock, so each offset is subtracted to reach UT. When the start falls
// after the end within the year, summer is everything outside [end, start).
int RuleOffsetAt(const YearlyRule& rule, std::int64_t utcSeconds)
{
    if (!rule.hasSummer)
        return rule.standardOffset;
    using namespace std::chrono;
    const Days localDay = floor<days>(sys_seconds{seconds{utcSeconds + rule.standardOffset}});
    const int year = static_cast<int>(year_month_day{localDay}.year());
    const std::int64_t start = DayOf(rule.summerStart, year) * 86400 + rule.summerStart.time - rule.standardOffset;
    const std::int64_t end = DayOf(rule.summerEnd, year) * 86400 + rule.summerEnd.time - rule.summerOffset;
    const bool summer =
        start < end ? (utcSeconds >= start && utcSeconds < end) : !(utcSeconds >= end && utcSeconds < start);
    return summer ? rule.summerOffset : rule.standardOffset;
}

// The name is checked before any file is touched; any failed read counts as an unknown zone.
Result<TimeZone> TimeZone::Load(std::string_view name)
{
    if (!IsZoneName(name))
        return UnknownZone(name);
    const std::string path = std::string(kZoneInfoFolder) + "/" + std::string(name);
    Result<std::string> bytes = ReadFileLimited(path, kMaxZoneFileBytes);
    if (!bytes)
        return UnknownZone(name);
    return FromTzif(name, *bytes);
}

// Only the 64-bit block after the second header is kept; version 1 files have none and are
// refused.
Result<TimeZone> TimeZone::FromTzif(std::string_view name, std::string_view bytes)
{
    Reader in(bytes);
    Counts counts{};
    char version = 0;
    if (!ReadHeader(in, bytes, counts, version) || version < '2')
        return DamagedZone(name);
    // The first block, with 32-bit times, is there for old readers; the second has 64-bit ones.
    in.Skip(static_cast<std::size_t>(counts.changes * 5 + counts.types * 6 + counts.letters + counts.leap * 8 +
                                     counts.standard + counts.utc));
    if (in.bad() || !ReadHeader(in, bytes, counts, version))
        return DamagedZone(name);

    TimeZone zone;
    zone.m_name = std::string(name);
    // The times come first, then one type index per time, then the types: each is a 4-byte offset
    // followed by 2 skipped bytes.
    std::vector<std::int64_t> changes(static_cast<std::size_t>(counts.changes));
    for (auto& change : changes)
        change = in.Signed(8);
    std::vector<std::size_t> typeOf(changes.size());
    for (auto& type : typeOf)
        type = static_cast<std::size_t>(in.Signed(1) & 0xff);
    std::vector<int> offsets(static_cast<std::size_t>(counts.types));
    for (auto& offset : offsets) {
        offset = static_cast<int>(in.Signed(4));
        in.Skip(2);
    }
    // The abbreviation letters, the leap records (8-byte time, 4-byte correction) and the
    // indicator bytes go unused.
    in.Skip(static_cast<std::size_t>(counts.letters + counts.leap * 12 + counts.standard + counts.utc));
    // The binary search in OffsetAt needs the times in ascending order, and each type index must
    // name a listed type.
    if (in.bad() || !std::is_sorted(changes.begin(), changes.end()))
        return DamagedZone(name);
    for (std::size_t type : typeOf)
        if (type >= offsets.size())
            return DamagedZone(name);
    zone.m_changes = std::move(changes);
    for (std::size_t type : typeOf)
        zone.m_offsetAfter.push_back(offsets[type]);
    zone.m_offsetBefore = offsets[0];

    // The footer: the rule after the last change, between two newlines; empty when there is none.
    const std::string_view rest = bytes.substr(in.position());
    // No footer, or one that does not open with a newline, leaves the zone without a rule; an
    // opening newline with no closing one is damage.
    if (rest.size() >= 2 && rest.front() == '\n') {
        const std::size_t end = rest.find('\n', 1);
        if (end == std::string_view::npos)
            return DamagedZone(name);
        const std::string_view text = rest.substr(1, end - 1);
        if (!text.empty()) {
            Result<YearlyRule> rule = ParseYearlyRule(text);
            if (!rule)
                return DamagedZone(name);
            zone.m_rule = *rule;
            zone.m_hasRule = true;
        }
    }
    return zone;
}

// upper_bound finds the first change after the instant, so a change holds from its own instant on.
// Past every change the rule answers when there is one, otherwise the last change's offset. Before
// the first change, or with no changes and no rule, type 0's offset holds.
int TimeZone::OffsetAt(std::int64_t utcSeconds) const
{
    const auto after = std::upper_bound(m_changes.begin(), m_changes.end(), utcSeconds);
    if (after == m_changes.end() && m_hasRule)
        return RuleOffsetAt(m_rule, utcSeconds);
    if (after == m_changes.begin())
        return m_offsetBefore;
    return m_offsetAfter[static_cast<std::size_t>(after - m_changes.begin()) - 1];
}

// Candidates come from a day before, at and after the reading, so both sides of a nearby change
// are seen. Each is kept only when the instant it implies lies under it. Take a zone going from
// 3600 to 7200 at 01:00 UT: 02:30 local under 3600 is 01:30 UT, where 7200 holds, and under 7200
// it is 00:30 UT, where 3600 holds, so the gap gives none.
std::vector<int> TimeZone::OffsetsForLocal(std::int64_t localSeconds) const
{
    constexpr std::int64_t kDay = 86400;
    std::vector<int> readings;
    for (int offset : {OffsetAt(localSeconds - kDay), OffsetAt(localSeconds), OffsetAt(localSeconds + kDay)})
        if (OffsetAt(localSeconds - offset) == offset)
            readings.push_back(offset);
    // A larger offset means an earlier instant for the same reading; equal candidates collapse to
    // one.
    std::sort(readings.begin(), readings.end(), std::greater<>());
    readings.erase(std::unique(readings.begin(), readings.end()), readings.end());
    return readings;
}

}  // namespace orbilune
