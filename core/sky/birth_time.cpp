#include "core/sky/birth_time.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/sky/ephemeris.h"
#include "core/sky/time_zone.h"

namespace orbilune {

namespace {

std::int64_t LocalSeconds(const CivilDate& date, const ClockTime& time)
{
    using namespace std::chrono;
    const sys_days day{year{date.year()} / month{static_cast<unsigned>(date.month())} /
                       std::chrono::day{static_cast<unsigned>(date.day())}};
    return std::int64_t{day.time_since_epoch().count()} * 86400 + time.hours * 3600 + time.minutes * 60;
}

Result<UniversalTime> Reading(std::int64_t localSeconds, int offsetSeconds, OffsetSource source)
{
    using namespace std::chrono;
    const std::int64_t utc = localSeconds - offsetSeconds;
    const sys_days day = floor<days>(sys_seconds{seconds{utc}});
    const year_month_day civil{day};
    const std::int64_t inDay = utc - std::int64_t{day.time_since_epoch().count()} * 86400;
    Result<double> julianDay = ephemeris::JulianDayUt(static_cast<int>(civil.year()),
                                                      static_cast<int>(static_cast<unsigned>(civil.month())),
                                                      static_cast<int>(static_cast<unsigned>(civil.day())),
                                                      static_cast<int>(inDay / 3600),
                                                      static_cast<int>(inDay % 3600 / 60),
                                                      static_cast<double>(inDay % 60));
    if (!julianDay)
        return Failed{julianDay.reason()};
    return UniversalTime{*julianDay, offsetSeconds, source};
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string FormatClockTime(const ClockTime& time) { return TwoDigits(time.hours) + ":" + TwoDigits(time.minutes); }

int LocalMeanTimeOffsetMinutes(double longitude) { return static_cast<int>(std::lround(longitude * 4)); }

std::string FormatOffset(int offsetSeconds)
{
    const int whole = std::abs(offsetSeconds);
    std::string text = std::string("UTC") + (offsetSeconds < 0 ? "-" : "+") + std::to_string(whole / 3600);
    if (whole % 3600 != 0)
        text += ":" + TwoDigits(whole % 3600 / 60);
    if (whole % 60 != 0)
        text += ":" + TwoDigits(whole % 60);
    return text;
}

Result<LocalTimeReading> ToUniversalTime(const CivilDate& date, const ClockTime& time, const BirthPlace& place)
{
    if (!IsBirthYear(date.year()))
        return Failed{"Карта неба строится для годов с " + std::to_string(kFirstBirthYear) + " по " +
                      std::to_string(kLastBirthYear) + "; год " + std::to_string(date.year()) + " вне этих лет."};
    const std::int64_t local = LocalSeconds(date, time);
    LocalTimeReading result;
    if (place.offsetMinutes) {
        Result<UniversalTime> reading = Reading(local, *place.offsetMinutes * 60, OffsetSource::Override);
        if (!reading)
            return Failed{reading.reason()};
        result.readings.push_back(*reading);
        return result;
    }
    Result<TimeZone> zone = TimeZone::Load(place.zone);
    if (!zone)
        return Failed{zone.reason()};
    std::vector<int> offsets = zone->OffsetsForLocal(local);
    if (offsets.empty()) {
        // The clocks jumped over this reading: the offset in force a day before, then a day after.
        constexpr std::int64_t kDay = 86400;
        offsets = {zone->OffsetAt(local - kDay), zone->OffsetAt(local + kDay)};
        result.kind = LocalTimeKind::Skipped;
    } else if (offsets.size() > 1) {
        result.kind = LocalTimeKind::Repeated;
    }
    for (int offset : offsets) {
        Result<UniversalTime> reading = Reading(local, offset, OffsetSource::Zone);
        if (!reading)
            return Failed{reading.reason()};
        result.readings.push_back(*reading);
    }
    return result;
}

std::string DescribeReading(const CivilDate& date, const ClockTime& time, const LocalTimeReading& reading)
{
    if (reading.kind == LocalTimeKind::Unique || reading.readings.size() < 2)
        return {};
    const std::string when = FormatDate(date) + " " + FormatClockTime(time);
    const std::string first = FormatOffset(reading.readings[0].offsetSeconds);
    const std::string second = FormatOffset(reading.readings[1].offsetSeconds);
    if (reading.kind == LocalTimeKind::Skipped)
        return "Времени " + when + " на местных часах не было: стрелки перевели вперёд. Это время можно " +
               "понять по прежнему счёту (" + first + ") или по новому (" + second + ").";
    return "Время " + when + " на местных часах было дважды: стрелки перевели назад. Взято первое (" + first +
           "); второе – " + second + ".";
}

}  // namespace orbilune
