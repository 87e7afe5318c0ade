#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/calendar.h"
#include "core/sky/natal_chart.h"
#include "core/sky/readings.h"

namespace orbilune {

class JsonWriter;

// The birth a report charts, as its caller settled it: the chart, and what the report says of
// how it was reached (the local date and clock, the place as named, its coordinates and clock).
struct NatalBirth {
    NatalChart chart;
    CivilDate date;
    std::optional<ClockTime> time;  // none: the chart is for 12:00 and has no houses
    std::string placeName;          // empty when the place was given by its coordinates
    BirthPlace place;
    // False when nobody knows where the birth was: the chart is then for 12:00 UT, without houses,
    // and `time` and `place` say nothing.
    bool placeKnown = true;
};

// The birth of a person as the window knows it: at `place` when it is known (at `time`, or at noon
// without houses when the time is not known), else at noon UT without houses, the place marked
// unknown and the time left out, since a clock reading means nothing without its place. Fails, with
// the reason in Russian, when the chart cannot be built (a time the clocks jumped over, a zone the
// system does not know).
Result<NatalBirth> ChartBirth(const CivilDate& date, std::optional<ClockTime> time, std::optional<BirthPlace> place,
                              std::string placeName);

inline constexpr std::string_view kNatalHeading = "Натальная карта";

// The key of a house system in the JSON report and in orbilune-report's --houses: "placidus",
// "koch", "equal", "whole".
std::string_view HouseSystemKey(HouseSystem system);

// The lines of the section, groups parted by an empty line: the birth moment used (local time,
// the offset and where it came from, the place, the house system) with the chart's remarks and
// its balance; then the bodies; then the Ascendant, the MC and the cusps (with a birth time);
// then the aspects. Without a known place the first group says so instead of naming a place and
// an offset. Coordinates are written with `decimalSeparator`.
std::vector<std::string> NatalLines(const NatalBirth& birth, std::string_view decimalSeparator);

// The first group of NatalLines without the balance: the moment, the place, the house system and
// the chart's remarks. The printed report sets the rest out in tables.
std::vector<std::string> NatalHeadLines(const NatalBirth& birth, std::string_view decimalSeparator);

// The same lines in one text, each ended by a line break but the last.
std::string NatalText(const NatalBirth& birth, std::string_view decimalSeparator);

// The paragraphs of a reading's text, in order (the text parts them by an empty line).
std::vector<std::string_view> ReadingParagraphs(const Reading& reading);

// The members of the "natal" object of the JSON report (docs/report-json.md): numbers in decimal
// degrees, stable keys, the moment and the place, the lines as the text report has them, and the
// chart's readings.
void WriteNatalJson(JsonWriter& json, const NatalBirth& birth, std::string_view decimalSeparator);

}  // namespace orbilune
