/*
 * Turns a birth into the natal section of a report. ChartBirth settles the date, clock and place,
 * then computes the chart, falling back to noon UT at Greenwich when the place is unknown.
 * NatalLines and NatalText turn that chart into Russian lines, in groups parted by empty lines.
 * WriteNatalJson writes the same chart as JSON members with stable English keys, taken from tables
 * indexed by the chart's enumerations, and embeds those same text lines. Every writer here emits
 * only keys and values, so the caller must already have an object open in the JsonWriter.
 */
#include "core/report/natal_section.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/report/json_writer.h"
#include "core/report/report_json.h"
#include "core/sky/chart_text.h"

namespace orbilune {
namespace {

using std::string;

// Looked up by Index(body), so the order must follow the body enumeration; an initializer list
// shorter than kSkyBodyCount would still compile and leave the trailing keys empty.
constexpr std::array<std::string_view, kSkyBodyCount> kBodyKeys = {
    "sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto", "north_node"};
// Indexed by the numeric value of an aspect's kind, so the order must follow that enumeration.
constexpr std::array<std::string_view, kAspectKindCount> kAspectKeys = {
    "conjunction", "sextile", "square", "trine", "opposition"};
// Indexed by position in the chart balance's elements array, and the next table by position in its
// crosses array.
constexpr std::array<std::string_view, kElementCount> kElementKeys = {"fire", "earth", "air", "water"};
constexpr std::array<std::string_view, kCrossCount> kCrossKeys = {"cardinal", "fixed", "mutable"};

}  // namespace

std::string_view HouseSystemKey(HouseSystem system)
{
    switch (system) {
    case HouseSystem::Placidus: return "placidus";
    case HouseSystem::Koch: return "koch";
    case HouseSystem::Equal: return "equal";
    // WholeSign falls out of the switch, so the return below covers it and also any value outside
    // the enumerators, while the switch still lists every case.
    case HouseSystem::WholeSign: break;
    }
    return "whole";
}

namespace {

// "55,7558° с. ш.": a coordinate to four decimals, trailing zeros dropped, with its hemisphere.
string Coordinate(double degrees, std::string_view positive, std::string_view negative, std::string_view separator)
{
    char digits[32];
    // The sign is dropped here and shown by the hemisphere word instead: -37.6 prints as
    // "37.6000", loses its zeros to "37.6", becomes "37,6" with a comma separator and ends as
    // "37,6° з. д.".
    std::snprintf(digits, sizeof digits, "%.4f", std::fabs(degrees));
    string text = digits;
    while (text.back() == '0')
        text.pop_back();
    // A whole value such as 12.0 is left as "12." by the loop, which always stops at the point,
    // and this drops the point to give "12".
    if (text.back() == '.')
        text.pop_back();
    if (const std::size_t point = text.find('.'); point != string::npos)
        text.replace(point, 1, separator);
    return text + "° " + string(degrees < 0 ? negative : positive);
}

// Without a birth time the clock shown is noon, the same moment the chart was computed for.
string LocalTimeText(const NatalBirth& b) { return FormatDate(b.date) + " " + FormatClockTime(b.time.value_or(kNoon)); }

// Where the offset came from: the zone's rules for that day, or the user's own figure.
string OffsetOrigin(const NatalBirth& b)
{
    if (b.chart.moment.source == OffsetSource::Override)
        return "задано вручную";
    return "часовой пояс " + b.place.zone;
}

void Append(std::vector<string>& into, const std::vector<string>& more)
{
    into.insert(into.end(), more.begin(), more.end());
}

}  // namespace

// The time and the place name are kept only when a place is given, so a clock reading with no
// place is discarded.
Result<NatalBirth> ChartBirth(const CivilDate& date, std::optional<ClockTime> time, std::optional<BirthPlace> place,
                              std::string placeName)
{
    NatalBirth birth;
    birth.date = date;
    if (place) {
        birth.time = time;
        birth.place = std::move(*place);
        birth.placeName = std::move(placeName);
    } else {
        birth.placeKnown = false;
        birth.place.offsetMinutes = 0;  // Greenwich: noon there is noon UT
    }
    // Uses birth.time rather than `time`, so with an unknown place the chart is computed as if no
    // time had been given. A failure from the chart keeps its reason.
    Result<NatalChart> chart = CalculateChart({date, birth.time, birth.place});
    if (!chart)
        return Failed{chart.reason()};
    birth.chart = std::move(*chart);
    return birth;
}

namespace {

// The first group of a chart whose place nobody knows: the moment in UT and why there are no houses.
// NoteLines opens with its own remark on a missing time, which speaks of local time: it gives way.
std::vector<string> UnknownPlaceLines(const NatalBirth& b)
{
    std::vector<string> lines = NoteLines(b.chart);
    // Drops the first remark only when the time is unknown, on the understanding that NoteLines
    // then leads with its missing-time remark; the two UT lines below take its place at the top.
    if (!lines.empty() && !b.chart.timeKnown)
        lines.erase(lines.begin());
    lines.insert(lines.begin(),
                 {"Время: " + FormatDate(b.date) + " " + FormatClockTime(kNoon) + " UT (место рождения не указано)",
                  "Место рождения не указано: положения светил даны на 12:00 по всемирному времени (UT), без "
                  "домов, Асцендента и MC."});
    return lines;
}

// The first group of a chart at a known place: the local moment, its offset, the place, the house
// system and the chart's remarks.
std::vector<string> PlaceLines(const NatalBirth& b, std::string_view separator)
{
    const NatalChart& chart = b.chart;
    std::vector<string> lines;
    // The suffix appears only when no time was given, although the clock still reads 12:00.
    lines.push_back("Местное время: " + LocalTimeText(b) + (b.time ? "" : " (время рождения не указано)"));
    lines.push_back("Смещение от UT: " + FormatOffset(chart.moment.offsetSeconds) + " (" + OffsetOrigin(b) + ")");
    const string coordinates = Coordinate(b.place.latitude, "с. ш.", "ю. ш.", separator) + ", " +
                               Coordinate(b.place.longitude, "в. д.", "з. д.", separator);
    // A named place carries its coordinates in parentheses; a place given only by coordinates
    // shows them alone.
    lines.push_back("Место: " + (b.placeName.empty() ? coordinates : b.placeName + " (" + coordinates + ")"));
    if (chart.houses) {
        string system = "Система домов: " + string(HouseSystemName(chart.houses->system));
        // Names the requested system when the chart fell back to equal houses in its place.
        if (chart.houses->equalInstead)
            system += " (вместо системы " + string(HouseSystemName(chart.houses->requested)) + ")";
        lines.push_back(system);
    }
    Append(lines, NoteLines(chart));
    return lines;
}

}  // namespace

std::vector<std::string> NatalHeadLines(const NatalBirth& b, std::string_view separator)
{
    std::vector<string> lines = b.placeKnown ? PlaceLines(b, separator) : UnknownPlaceLines(b);
    // Added after either first group. It appears only when the time is unknown and the chart found
    // the Moon's sign the same all day.
    if (!b.chart.timeKnown && !b.chart.moonUncertain)
        lines.push_back("Луна весь этот день оставалась в одном знаке: её знак точен и без времени рождения.");
    return lines;
}

std::vector<std::string> NatalLines(const NatalBirth& b, std::string_view separator)
{
    const NatalChart& chart = b.chart;
    // The balance closes the head group; the angles and cusps appear only when the chart has
    // houses, and the aspect group only when there are aspects.
    std::vector<string> lines = NatalHeadLines(b, separator);
    Append(lines, BalanceLines(chart));
    lines.emplace_back();
    Append(lines, BodyLines(chart));
    if (chart.houses) {
        lines.emplace_back();
        Append(lines, AngleLines(chart));
        Append(lines, HouseLines(chart));
    }
    if (!chart.aspects.empty()) {
        lines.emplace_back();
        Append(lines, AspectLines(chart));
    }
    return lines;
}

std::string NatalText(const NatalBirth& b, std::string_view separator)
{
    string text;
    for (const string& line : NatalLines(b, separator))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::vector<std::string_view> ReadingParagraphs(const Reading& reading)
{
    static constexpr std::string_view kBreak = "\n\n";
    std::vector<std::string_view> paragraphs;
    std::string_view rest = reading.text;
    // Splits on each "\n\n": "a\n\nb" gives "a" and "b", "a\n\n\nb" gives "a" and "\nb", and an
    // empty text gives one empty paragraph. The views point into reading.text, which must outlive
    // them.
    for (std::size_t end; (end = rest.find(kBreak)) != std::string_view::npos; rest.remove_prefix(end + kBreak.size()))
        paragraphs.push_back(rest.substr(0, end));
    paragraphs.push_back(rest);
    return paragraphs;
}

namespace {

// A longitude with its sign, as the bodies, the angles and the cusps give it.
void WriteLongitude(JsonWriter& json, double longitude)
{
    // Writes four members into the object the caller has opened: the raw longitude, then its sign
    // key and its degrees and minutes within that sign.
    const SignPlace place = PlaceInSign(longitude);
    json.key("longitude").number(longitude);
    json.key("sign").string(SignKey(place.sign));
    json.key("degrees").number(place.degrees);
    json.key("minutes").number(place.minutes);
}

void WriteMoment(JsonWriter& json, const NatalBirth& b)
{
    const UniversalTime& moment = b.chart.moment;
    json.key("moment").beginObject();
    json.key("julian_day_ut").number(moment.julianDayUt);
    // The local clock in ISO form, for example "2026-12-09T03:52", with noon standing in when
    // there is no birth time.
    json.key("local_time").string(IsoDate(b.date) + "T" + FormatClockTime(b.time.value_or(kNoon)));
    json.key("time_known").boolean(b.chart.timeKnown);
    json.key("offset_minutes").number(moment.offsetMinutes());
    json.key("offset_source").string(moment.source == OffsetSource::Override ? "override" : "zone");
    // An empty zone name, which is the case for an unknown place or an offset entered by hand, is
    // written as null.
    json.key("zone");
    if (b.place.zone.empty())
        json.null();
    else
        json.string(b.place.zone);
    json.key("repeated_time").boolean(b.chart.repeatedTime);
    json.endObject();
}

void WriteHouses(JsonWriter& json, const ChartHouses& houses)
{
    json.key("house_system").beginObject();
    json.key("requested").string(HouseSystemKey(houses.requested));
    json.key("used").string(HouseSystemKey(houses.system));
    json.key("equal_instead").boolean(houses.equalInstead);
    json.endObject();
    json.key("ascendant").beginObject();
    WriteLongitude(json, houses.ascendant);
    json.endObject();
    json.key("mc").beginObject();
    WriteLongitude(json, houses.mc);
    json.endObject();
    json.key("houses").beginArray();
    for (std::size_t i = 0; i < houses.cusps.size(); ++i) {
        json.beginObject();
        // Cusps are stored from index 0 but numbered from 1 in the output.
        json.key("house").number(static_cast<int>(i + 1));
        WriteLongitude(json, houses.cusps[i]);
        json.endObject();
    }
    json.endArray();
}

}  // namespace

void WriteNatalJson(JsonWriter& json, const NatalBirth& b, std::string_view separator)
{
    const NatalChart& chart = b.chart;
    json.key("heading").string(kNatalHeading);
    WriteMoment(json, b);
    json.key("place");
    // An unknown place is written as null rather than as an object of empty fields.
    if (b.placeKnown) {
        json.beginObject();
        json.key("name");
        if (b.placeName.empty())
            json.null();
        else
            json.string(b.placeName);
        json.key("latitude").number(b.place.latitude);
        json.key("longitude").number(b.place.longitude);
        json.endObject();
    } else {
        json.null();
    }

    json.key("bodies").beginArray();
    for (const BodyPosition& body : chart.bodies) {
        json.beginObject();
        json.key("body").string(kBodyKeys[Index(body.body)]);
        json.key("name").string(SkyBodyName(body.body));
        WriteLongitude(json, body.longitude);
        json.key("latitude").number(body.latitude);
        json.key("speed").number(body.speed);
        json.key("retrograde").boolean(body.retrograde);
        json.key("house");
        // A house of zero or less means the body has no house, which happens in a chart without
        // houses, and is written as null.
        if (body.house > 0)
            json.number(body.house);
        else
            json.null();
        json.endObject();
    }
    json.endArray();

    if (chart.houses) {
        WriteHouses(json, *chart.houses);
    } else {
        // Without houses the four keys are still written, as nulls, so the document keeps the same
        // members either way.
        for (std::string_view key : {"house_system", "ascendant", "mc", "houses"})
            json.key(key).null();
    }

    json.key("aspects").beginArray();
    for (const Aspect& aspect : chart.aspects) {
        json.beginObject();
        json.key("kind").string(kAspectKeys[static_cast<std::size_t>(aspect.kind)]);
        json.key("first").string(kBodyKeys[Index(aspect.first)]);
        json.key("second").string(kBodyKeys[Index(aspect.second)]);
        json.key("orb").number(aspect.orb);
        json.key("applying").boolean(aspect.applying);
        json.endObject();
    }
    json.endArray();

    json.key("balance").beginObject();
    json.key("elements").beginObject();
    for (std::size_t i = 0; i < kElementCount; ++i)
        json.key(kElementKeys[i]).number(chart.balance.elements[i]);
    json.endObject();
    json.key("crosses").beginObject();
    for (std::size_t i = 0; i < kCrossCount; ++i)
        json.key(kCrossKeys[i]).number(chart.balance.crosses[i]);
    json.endObject();
    json.endObject();

    json.key("moon_uncertain").boolean(chart.moonUncertain);
    json.key("lines").beginArray();
    // The lines are the same ones the text report prints, with coordinates written using the
    // caller's separator.
    for (const string& line : NatalLines(b, separator))
        json.string(line);
    json.endArray();
    json.key("readings").beginArray();
    for (const Reading& reading : ChartReadings(chart)) {
        json.beginObject();
        json.key("heading").string(reading.heading);
        json.key("text").string(reading.text);
        json.endObject();
    }
    json.endArray();
}

}  // namespace orbilune
