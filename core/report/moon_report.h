#pragma once

#include <string>
#include <string_view>

#include "core/sky/birth_time.h"
#include "core/sky/moon_calendar.h"

namespace orbilune {

// The Moon calendar of a month as a report: the text, the HTML page, the JSON document and the
// iCalendar file orbilune-report writes, all in UTF-8.

// Where the month was computed: the name shown («Москва», or the coordinates) and the place.
struct MoonReportPlace {
    std::string name;
    BirthPlace where;
};

// «Лунный календарь: декабрь 2026, Москва».
std::string MoonReportTitle(const MoonMonth& month, const MoonReportPlace& place);

// «Новолуние: 09.12.2026 03:52», «1-й лунный день: 09.12.2026 03:52», «Луна в Козероге: …»,
// «Лунное затмение (полное): …»: the principal phases, the lunar days, the passages into the
// signs and the eclipses of the month, merged in one list by time (at one moment, in that order).
// A lunar day that lasts on beyond the polar circle says so after its time.
std::vector<std::string> MoonEventLines(const MoonMonth& month);

// «01.12.2026: лунные дни 22, 23 (с 00:42); Луна в Деве → в Весах с 14:20; Убывающая Луна,
// освещено 49 %»: a day's lunar days (the time each begins when it begins that day), its sign
// and passages, its phase and the illuminated fraction at noon.
std::string MoonDayLine(const MoonDay& day);

// The title, the events, an empty line, then the days; each line ended by LF.
std::string MoonTextReport(const MoonMonth& month, const MoonReportPlace& place);

// A page of its own: the title, the events as a list, the days as a table.
std::string MoonHtmlReport(const MoonMonth& month, const MoonReportPlace& place);

// The document of docs/report-json.md («orbilune-moon/1»).
std::string MoonJsonReport(const MoonMonth& month, const MoonReportPlace& place, std::string_view version);

// An iCalendar file (RFC 5545): an event for every lunar day of the month, from its start to the
// next one's, in UTC. `stamp` is the moment the file is made, as «20261201T120000Z».
std::string MoonIcsReport(const MoonMonth& month, const MoonReportPlace& place, std::string_view stamp);

// A text as an iCalendar TEXT value: backslash, comma, semicolon and line breaks escaped.
std::string IcsText(std::string_view text);

// A content line folded as RFC 5545 asks: at most 75 octets a line, never inside a UTF-8
// character, every line after the first starting with a space; each ended by CRLF.
std::string IcsFolded(std::string_view line);

}  // namespace orbilune
