// The Moon calendar as an iCalendar file: one event a lunar day.

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/report/moon_report.h"
#include "core/sky/readings.h"

namespace orbilune {
namespace {

// «20261209T005200Z»: the moment in UTC, to the minute the calendar shows.
std::string UtcStamp(double julianDayUt)
{
    const auto minutes = static_cast<std::int64_t>(std::floor((julianDayUt - 2440587.5) * 1440 + 0.5));
    const std::int64_t days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    const std::int64_t minute = minutes - days * 1440;
    const CivilDate date = AddDays(CivilDate{1, 1, 1970}, days);
    char text[48];
    std::snprintf(text,
                  sizeof text,
                  "%04d%02d%02dT%02d%02d00Z",
                  date.year(),
                  date.month(),
                  date.day(),
                  static_cast<int>(minute / 60),
                  static_cast<int>(minute % 60));
    return text;
}

std::string Clock(const LocalMoment& at)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", at.hours, at.minutes);
    return text;
}

}  // namespace

std::string IcsText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ',': out += "\\,"; break;
        case ';': out += "\\;"; break;
        case '\n': out += "\\n"; break;
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

std::string IcsFolded(std::string_view line)
{
    std::string out;
    std::size_t limit = 75;  // the first line; the later ones give one octet to the leading space
    std::size_t length = 0;
    for (std::size_t i = 0; i < line.size();) {
        // The length of the UTF-8 character starting here.
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        size = std::min(size, line.size() - i);
        if (length + size > limit) {
            out += "\r\n ";
            length = 1;
        }
        out.append(line.substr(i, size));
        length += size;
        i += size;
    }
    return out + "\r\n";
}

std::string MoonIcsReport(const MoonMonth& month, const MoonReportPlace& place, std::string_view stamp)
{
    std::string out = IcsFolded("BEGIN:VCALENDAR") + IcsFolded("VERSION:2.0") +
                      IcsFolded("PRODID:-//Kestrow//Orbilune//RU") + IcsFolded("CALSCALE:GREGORIAN") +
                      IcsFolded("X-WR-CALNAME:" + IcsText(MoonReportTitle(month, place)));
    for (const LunarDay& day : month.lunarDays) {
        const std::string summary = std::to_string(day.number) + "-й лунный день";
        std::string description = summary + ": с " + FormatDate(day.start.date) + " " + Clock(day.start) + " до " +
                                  FormatDate(day.end.date) + " " + Clock(day.end) + ", " + place.name + ".";
        if (day.noMoonrise)
            description +=
                "\nЛуна не восходит с " + FormatDate(day.noMoonriseFrom) + " по " + FormatDate(day.noMoonriseTo) + ".";
        // A short reading: the day's symbol and the first paragraph of its article.
        if (const std::optional<LunarDayReading> reading = LunarDayArticle(day.number)) {
            const std::string_view text = reading->text;
            description +=
                "\n\nСимвол: " + std::string(reading->symbol) + ".\n" + std::string(text.substr(0, text.find("\n\n")));
        }
        out += IcsFolded("BEGIN:VEVENT") +
               IcsFolded("UID:lunar-day-" + UtcStamp(day.start.julianDayUt) + "-" + std::to_string(day.number) +
                         "@orbilune") +
               IcsFolded("DTSTAMP:" + std::string(stamp)) + IcsFolded("DTSTART:" + UtcStamp(day.start.julianDayUt)) +
               IcsFolded("DTEND:" + UtcStamp(day.end.julianDayUt)) + IcsFolded("SUMMARY:" + IcsText(summary)) +
               IcsFolded("DESCRIPTION:" + IcsText(description)) + IcsFolded("END:VEVENT");
    }
    return out + IcsFolded("END:VCALENDAR");
}

}  // namespace orbilune
