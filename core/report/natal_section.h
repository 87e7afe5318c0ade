#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/calendar.h"
#include "core/sky/natal_chart.h"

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
};

inline constexpr std::string_view kNatalHeading = "Натальная карта";

// The key of a house system in the JSON report and in orbilune-report's --houses: "placidus",
// "koch", "equal", "whole".
std::string_view HouseSystemKey(HouseSystem system);

// The lines of the section, groups parted by an empty line: the birth moment used (local time,
// the offset and where it came from, the place, the house system) with the chart's remarks and
// its balance; then the bodies; then the Ascendant, the MC and the cusps (with a birth time);
// then the aspects. Coordinates are written with `decimalSeparator`.
std::vector<std::string> NatalLines(const NatalBirth& birth, std::string_view decimalSeparator);

// The same lines in one text, each ended by a line break but the last.
std::string NatalText(const NatalBirth& birth, std::string_view decimalSeparator);

// The members of the "natal" object of the JSON report (docs/report-json.md): numbers in decimal
// degrees, stable keys, the moment and the place, and the lines as the text report has them.
void WriteNatalJson(JsonWriter& json, const NatalBirth& birth, std::string_view decimalSeparator);

}  // namespace orbilune
