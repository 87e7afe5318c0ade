#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sky/moon_calendar.h"
#include "core/sky/natal_chart.h"

namespace orbilune {

// One article of the chart's readings: its heading ("Луна в Раке") and its text, paragraphs
// parted by an empty line.
struct Reading {
    std::string_view heading;
    std::string_view text;
};

// The three readings an aspect can have: a conjunction, a harmonious aspect (sextile, trine) and a
// tense one (square, opposition).
enum class AspectTone : std::uint8_t { Conjunction, Harmonious, Tense };
AspectTone ToneOf(AspectKind kind);

// "в Овне", "во Льве", … "в Рыбах".
std::string_view SignLocative(ZodiacSign sign);

// The headings the articles carry: "Солнце в Овне", "Марс в 5-м доме", "Асцендент в Деве",
// "Венера и Марс: секстиль и трин" (the bodies in the chart's order).
std::string BodyInSignHeading(SkyBody body, ZodiacSign sign);
std::string BodyInHouseHeading(SkyBody body, int house);
std::string AscendantHeading(ZodiacSign sign);
std::string AspectHeading(SkyBody first, SkyBody second, AspectTone tone);

// The articles of the ten planets; none for the Node or a house outside 1..12. An aspect's bodies
// may come in either order.
std::optional<Reading> BodyInSignReading(SkyBody body, ZodiacSign sign);
std::optional<Reading> BodyInHouseReading(SkyBody body, int house);
Reading AscendantReading(ZodiacSign sign);
std::optional<Reading> AspectReading(SkyBody first, SkyBody second, AspectKind kind);

// The readings of a chart in the order a report prints them: each planet in its sign, the
// Ascendant (with houses), each planet in its house (with houses), then the aspects in the
// chart's order.
std::vector<Reading> ChartReadings(const NatalChart& chart);

// The Moon calendar's articles. A lunar day's text opens with its symbol on a line of its own
// ("Символ: светильник"), which `symbol` holds apart ("светильник"); `text` is the rest.
struct LunarDayReading {
    std::string_view heading;  // "1-й лунный день"
    std::string_view symbol;
    std::string_view text;
};
// Lunar day 1..30.
std::optional<LunarDayReading> LunarDayArticle(int number);
std::string LunarDayHeading(int number);
// "Луна в Овне" …
Reading MoonSignReading(ZodiacSign sign);
// The eight phases, each under its MoonPhaseName.
Reading MoonPhaseReading(MoonPhase phase);

}  // namespace orbilune
