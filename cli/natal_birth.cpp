#include "cli/natal_birth.h"

#include <cmath>
#include <cstdio>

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
        return Failed{"места " + QuotedValue(name) +
                      " нет в атласе программы; задайте координаты через "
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

// "--utc-offset +03:00": the option that takes this reading of the local clock.
std::string OffsetOption(const UniversalTime& moment)
{
    const int minutes = moment.offsetMinutes();
    const int size = minutes < 0 ? -minutes : minutes;
    return std::string("--utc-offset ") + (minutes < 0 ? "-" : "+") + (size / 60 < 10 ? "0" : "") +
           std::to_string(size / 60) + ":" + (size % 60 < 10 ? "0" : "") + std::to_string(size % 60);
}

// A reason from the core, made to end where the program's own ". Справка: ..." follows it.
std::string Unstopped(std::string reason)
{
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

// «55.7522° с. ш., 37.6156° в. д.».
std::string CoordinatesName(double latitude, double longitude)
{
    char text[96];
    std::snprintf(text,
                  sizeof text,
                  "%.4f° %s, %.4f° %s",
                  std::abs(latitude),
                  latitude < 0 ? "ю. ш." : "с. ш.",
                  std::abs(longitude),
                  longitude < 0 ? "з. д." : "в. д.");
    return text;
}

}  // namespace

Result<MoonReportPlace> SettleMoonPlace(const ReportRequest& request)
{
    MoonReportPlace settled;
    if (request.place) {
        const Result<const Place*> place = AtlasPlace(*request.place);
        if (!place)
            return Failed{place.reason()};
        settled.name = PlaceLabel(**place);
        settled.where = {(*place)->latitude, (*place)->longitude, std::string((*place)->zone), std::nullopt};
    } else {
        settled.name = CoordinatesName(*request.latitude, *request.longitude);
        settled.where = {*request.latitude, *request.longitude, {}, std::nullopt};
    }
    if (request.zone) {
        if (const Result<TimeZone> zone = TimeZone::Load(*request.zone); !zone)
            return Failed{Unstopped(zone.reason())};
        settled.where.zone = *request.zone;
    }
    if (request.utcOffsetMinutes)
        settled.where.offsetMinutes = request.utcOffsetMinutes;
    if (request.localMeanTime)
        settled.where.offsetMinutes = LocalMeanTimeOffsetMinutes(settled.where.longitude);
    return settled;
}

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
            return Failed{Unstopped(zone.reason())};
        natal.place.zone = *request.zone;
        natal.place.offsetMinutes.reset();
    }
    if (request.utcOffsetMinutes)
        natal.place.offsetMinutes = request.utcOffsetMinutes;
    // Local mean time: four minutes a degree of longitude, as clocks ran before standard zones.
    if (request.localMeanTime)
        natal.place.offsetMinutes = LocalMeanTimeOffsetMinutes(natal.place.longitude);

    if (natal.time) {
        const Result<LocalTimeReading> reading = ToUniversalTime(birth, *natal.time, natal.place);
        if (!reading)
            return Failed{Unstopped(reading.reason())};
        if (reading->kind == LocalTimeKind::Skipped)
            return Failed{DescribeReading(birth, *natal.time, *reading) + " Выберите одно: " +
                          OffsetOption(reading->readings[0]) + " или " + OffsetOption(reading->readings[1])};
        if (reading->kind == LocalTimeKind::Repeated)
            notice = DescribeReading(birth, *natal.time, *reading) + " Второе берется с " +
                     OffsetOption(reading->readings[1]) + ".";
    }
    Result<NatalChart> chart = CalculateChart({birth, natal.time, natal.place}, request.houses);
    if (!chart)
        return Failed{Unstopped(chart.reason())};
    natal.chart = std::move(*chart);
    return std::optional<NatalBirth>(std::move(natal));
}

}  // namespace orbilune
