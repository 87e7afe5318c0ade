#include "cli/natal_birth.h"

#include "cli/terminal_text.h"
#include "core/atlas/atlas.h"
#include "core/sky/time_zone.h"

namespace orbilune {
namespace {

// The atlas's one place of that name, or the reason: the candidates one a line, or none.
Result<const Place*> AtlasPlace(const std::string& name)
{
    const PlaceResolution found = ResolvePlace(name);
    if (found.outcome == PlaceResolution::Outcome::Found)
        return found.places.front();
    if (found.outcome == PlaceResolution::Outcome::NotFound)
        return Failed{"места " + QuotedValue(name) + " нет в атласе программы; задайте координаты через "
                      "--latitude и --longitude и часовой пояс через --zone"};
    std::string message = "мест с названием " + QuotedValue(name) + " несколько:";
    for (const Place* place : found.places) {
        message += "\n  " + std::string(place->name);
        if (!place->region.empty())
            message += ", " + std::string(place->region);
        message += ", " + std::string(place->country);
    }
    return Failed{message + "\nУточните место после запятой областью или страной, например --place \"" +
                  std::string(found.places.front()->name) + ", " +
                  std::string(found.places.front()->region.empty() ? found.places.front()->country
                                                                   : found.places.front()->region) +
                  "\""};
}

// The hint after a time the clocks skipped: how to take one of its two readings.
std::string SkippedHint(const LocalTimeReading& reading)
{
    std::string hint = " Выберите одно смещением:";
    for (const UniversalTime& moment : reading.readings) {
        const int minutes = moment.offsetMinutes();
        const int size = minutes < 0 ? -minutes : minutes;
        hint += std::string(hint.back() == ':' ? " " : " или ") + "--utc-offset " + (minutes < 0 ? "-" : "+") +
                (size / 60 < 10 ? "0" : "") + std::to_string(size / 60) + ":" + (size % 60 < 10 ? "0" : "") +
                std::to_string(size % 60);
    }
    return hint;
}

}  // namespace

Result<std::optional<NatalBirth>> SettleNatalBirth(const ReportRequest& request, const CivilDate& birth,
                                                   const Person* person, std::string& notice)
{
    NatalBirth natal;
    natal.date = birth;
    natal.time = request.birthTime;
    if (!natal.time && person != nullptr)
        natal.time = person->birthTime;

    if (request.place) {
        const Result<const Place*> place = AtlasPlace(*request.place);
        if (!place)
            return Failed{place.reason()};
        natal.placeName = PlaceLabel(**place);
        natal.place = {(*place)->latitude, (*place)->longitude, std::string((*place)->zone), std::nullopt};
    } else if (request.latitude) {
        natal.place = {*request.latitude, *request.longitude, {}, std::nullopt};
    } else if (person != nullptr && person->birthPlace) {
        natal.placeName = person->birthPlace->name;
        natal.place = person->birthPlace->where;
    } else {
        if (request.natalNamed)
            return Failed{"для раздела natal нужно место рождения: у этого человека в книге его нет, задайте "
                          "--place \"Город\" или --latitude и --longitude"};
        return std::optional<NatalBirth>{};
    }
    // The zone and the offset of the options stand over the place's own clock.
    if (request.zone) {
        if (const Result<TimeZone> zone = TimeZone::Load(*request.zone); !zone)
            return Failed{zone.reason()};
        natal.place.zone = *request.zone;
        natal.place.offsetMinutes.reset();
    }
    if (request.utcOffsetMinutes)
        natal.place.offsetMinutes = request.utcOffsetMinutes;

    if (natal.time) {
        const Result<LocalTimeReading> reading = ToUniversalTime(birth, *natal.time, natal.place);
        if (!reading)
            return Failed{reading.reason()};
        if (reading->kind == LocalTimeKind::Skipped)
            return Failed{DescribeReading(birth, *natal.time, *reading) + SkippedHint(*reading)};
        if (reading->kind == LocalTimeKind::Repeated)
            notice = DescribeReading(birth, *natal.time, *reading) + " Чтобы взять второе, задайте --utc-offset.";
    }
    Result<NatalChart> chart = CalculateChart({birth, natal.time, natal.place}, request.houses);
    if (!chart)
        return Failed{chart.reason()};
    natal.chart = std::move(*chart);
    return std::optional<NatalBirth>(std::move(natal));
}

}  // namespace orbilune
