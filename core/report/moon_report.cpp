#include "core/report/moon_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "core/base/calendar.h"
#include "core/base/typed_text.h"
#include "core/report/json_writer.h"
#include "core/report/report_json.h"
#include "core/sky/readings.h"

namespace orbilune {
namespace {

std::string Clock(const LocalMoment& at)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", at.hours % 24, at.minutes % 60);
    return text;
}

std::string DateAndClock(const LocalMoment& at) { return FormatDate(at.date) + " " + Clock(at); }

std::string PrincipalName(PrincipalPhase phase) { return std::string(MoonPhaseName(PhaseOf(phase))); }

std::string InSign(ZodiacSign sign) { return "Луна " + std::string(SignLocative(sign)); }

std::string EclipseName(const MoonEclipse& eclipse)
{
    return std::string(eclipse.solar ? "Солнечное" : "Лунное") + " затмение (" +
           std::string(EclipseKindName(eclipse.kind)) + ")";
}

std::string NoMoonrise(const LunarDay& day)
{
    return "Луна не восходит с " + FormatDate(day.noMoonriseFrom) + " по " + FormatDate(day.noMoonriseTo);
}

// Our own lines and the place's name as HTML text.
std::string HtmlEscaped(std::string_view text) { return TypedTextAsHtml(text, false); }

// «2026-12-09T03:52+03:00».
std::string IsoLocal(const LocalMoment& at)
{
    const int offset = at.offsetSeconds / 60;
    const int size = std::abs(offset);
    char text[40];
    std::snprintf(text,
                  sizeof text,
                  "%04d-%02d-%02dT%02d:%02d%c%02d:%02d",
                  at.date.year(),
                  at.date.month(),
                  at.date.day(),
                  at.hours,
                  at.minutes,
                  offset < 0 ? '-' : '+',
                  size / 60,
                  size % 60);
    return text;
}

constexpr std::string_view kPhaseKeys[] = {"new-moon",
                                           "waxing-crescent",
                                           "first-quarter",
                                           "waxing-gibbous",
                                           "full-moon",
                                           "waning-gibbous",
                                           "last-quarter",
                                           "waning-crescent"};
constexpr std::string_view kEclipseKeys[] = {"total", "annular", "hybrid", "partial", "penumbral"};

// A passage into a sign as the JSON gives it: {"sign": "capricorn", "time": "…"}.
void WriteIngress(JsonWriter& json, const SignIngress& ingress)
{
    json.beginObject()
        .key("sign")
        .string(std::string(SignKey(ingress.sign)))
        .key("time")
        .string(IsoLocal(ingress.at))
        .endObject();
}

}  // namespace

std::string MoonReportTitle(const MoonMonth& month, const MoonReportPlace& place)
{
    return "Лунный календарь: " + std::string(MonthNameInText(month.month)) + " " + std::to_string(month.year) + ", " +
           place.name;
}

std::vector<std::string> MoonEventLines(const MoonMonth& month)
{
    // (moment, order at one moment, line)
    std::vector<std::tuple<double, int, std::string>> events;
    for (const PhaseMoment& phase : month.phases)
        events.emplace_back(phase.at.julianDayUt, 0, PrincipalName(phase.phase) + ": " + DateAndClock(phase.at));
    for (const LunarDay& day : month.lunarDays) {
        // The lines list the lunar days that begin in the month; the one already running when it
        // begins is told by the first day's line.
        if (day.start.date.year() != month.year || day.start.date.month() != month.month)
            continue;
        std::string line = std::to_string(day.number) + "-й лунный день: " + DateAndClock(day.start);
        if (day.noMoonrise)
            line += " (" + NoMoonrise(day) + ")";
        events.emplace_back(day.start.julianDayUt, 1, line);
    }
    for (const SignIngress& ingress : month.ingresses)
        events.emplace_back(ingress.at.julianDayUt, 2, InSign(ingress.sign) + ": " + DateAndClock(ingress.at));
    for (const MoonEclipse& eclipse : month.eclipses)
        events.emplace_back(eclipse.at.julianDayUt, 3, EclipseName(eclipse) + ": " + DateAndClock(eclipse.at));
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<std::string> lines;
    for (auto& event : events)
        lines.push_back(std::move(std::get<2>(event)));
    return lines;
}

std::string MoonDayLine(const MoonDay& day)
{
    std::string line = FormatDate(day.date) + ": " + (day.lunarDays.size() == 1 ? "лунный день " : "лунные дни ");
    for (std::size_t i = 0; i < day.lunarDays.size(); ++i) {
        line += (i == 0 ? "" : ", ") + std::to_string(day.lunarDays[i].number);
        if (day.lunarDays[i].start)
            line += " (с " + Clock(*day.lunarDays[i].start) + ")";
    }
    line += "; " + InSign(day.sign);
    for (const SignIngress& ingress : day.ingresses)
        line += " → " + std::string(SignLocative(ingress.sign)) + " с " + Clock(ingress.at);
    return line + "; " + std::string(MoonPhaseName(day.phase)) + ", освещено " +
           std::to_string(IlluminatedPercent(day)) + " %";
}

std::string MoonTextReport(const MoonMonth& month, const MoonReportPlace& place)
{
    std::string out = MoonReportTitle(month, place) + "\n";
    for (const std::string& line : MoonEventLines(month))
        out += line + "\n";
    out += "\n";
    for (const MoonDay& day : month.days)
        out += MoonDayLine(day) + "\n";
    return out;
}

std::string MoonHtmlReport(const MoonMonth& month, const MoonReportPlace& place)
{
    const std::string title = HtmlEscaped(MoonReportTitle(month, place));
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
        "</title>\n<style>\nbody { font-family: sans-serif; margin: 2em; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #999; padding: 0.25em 0.6em; text-align: left; vertical-align: top; }\n"
        "th { background: #eee; }\n</style>\n</head>\n<body>\n<h1>" +
        title + "</h1>\n<h2>События месяца</h2>\n<ul>\n";
    for (const std::string& line : MoonEventLines(month))
        out += "<li>" + HtmlEscaped(line) + "</li>\n";
    out += "</ul>\n<h2>Дни месяца</h2>\n<table>\n<tr><th>Дата</th><th>Лунные дни</th><th>Знак</th><th>Фаза</th>"
           "<th>Освещено</th></tr>\n";
    for (const MoonDay& day : month.days) {
        std::string lunar;
        for (std::size_t i = 0; i < day.lunarDays.size(); ++i) {
            lunar += (i == 0 ? "" : ", ") + std::to_string(day.lunarDays[i].number);
            if (day.lunarDays[i].start)
                lunar += " (с " + Clock(*day.lunarDays[i].start) + ")";
        }
        std::string sign = InSign(day.sign);
        for (const SignIngress& ingress : day.ingresses)
            sign += " → " + std::string(SignLocative(ingress.sign)) + " с " + Clock(ingress.at);
        out += "<tr><td>" + FormatDate(day.date) + "</td><td>" + HtmlEscaped(lunar) + "</td><td>" + HtmlEscaped(sign) +
               "</td><td>" + std::string(MoonPhaseName(day.phase)) + "</td><td>" +
               std::to_string(IlluminatedPercent(day)) + " %</td></tr>\n";
    }
    return out + "</table>\n</body>\n</html>\n";
}

std::string MoonJsonReport(const MoonMonth& month, const MoonReportPlace& place, std::string_view version)
{
    JsonWriter json;
    json.beginObject().key("schema").string("orbilune-moon/1").key("program").string(version);
    char monthText[16];
    std::snprintf(monthText, sizeof monthText, "%04d-%02d", month.year, month.month);
    json.key("month").string(monthText);
    json.key("place").beginObject().key("name").string(place.name);
    json.key("latitude").number(place.where.latitude).key("longitude").number(place.where.longitude);
    if (place.where.offsetMinutes)
        json.key("zone").null().key("utcOffsetMinutes").number(*place.where.offsetMinutes);
    else
        json.key("zone").string(place.where.zone).key("utcOffsetMinutes").null();
    json.endObject();
    json.key("phases").beginArray();
    for (const PhaseMoment& phase : month.phases)
        json.beginObject()
            .key("phase")
            .string(kPhaseKeys[static_cast<std::size_t>(PhaseOf(phase.phase))])
            .key("name")
            .string(PrincipalName(phase.phase))
            .key("time")
            .string(IsoLocal(phase.at))
            .endObject();
    json.endArray().key("lunarDays").beginArray();
    for (const LunarDay& day : month.lunarDays) {
        json.beginObject().key("number").number(day.number).key("start").string(IsoLocal(day.start));
        json.key("end").string(IsoLocal(day.end)).key("noMoonrise");
        if (day.noMoonrise)
            json.beginObject()
                .key("from")
                .string(IsoDate(day.noMoonriseFrom))
                .key("to")
                .string(IsoDate(day.noMoonriseTo))
                .endObject();
        else
            json.null();
        json.endObject();
    }
    json.endArray().key("ingresses").beginArray();
    for (const SignIngress& ingress : month.ingresses)
        WriteIngress(json, ingress);
    json.endArray().key("eclipses").beginArray();
    for (const MoonEclipse& eclipse : month.eclipses)
        json.beginObject()
            .key("body")
            .string(eclipse.solar ? "sun" : "moon")
            .key("kind")
            .string(kEclipseKeys[static_cast<std::size_t>(eclipse.kind)])
            .key("name")
            .string(EclipseName(eclipse))
            .key("time")
            .string(IsoLocal(eclipse.at))
            .endObject();
    json.endArray().key("days").beginArray();
    for (const MoonDay& day : month.days) {
        json.beginObject().key("date").string(IsoDate(day.date)).key("lunarDays").beginArray();
        for (const RunningLunarDay& running : day.lunarDays) {
            json.beginObject().key("number").number(running.number).key("start");
            running.start ? json.string(IsoLocal(*running.start)) : json.null();
            json.endObject();
        }
        json.endArray().key("sign").string(std::string(SignKey(day.sign))).key("ingresses").beginArray();
        for (const SignIngress& ingress : day.ingresses)
            WriteIngress(json, ingress);
        json.endArray()
            .key("phase")
            .string(kPhaseKeys[static_cast<std::size_t>(day.phase)])
            .key("phaseName")
            .string(MoonPhaseName(day.phase))
            .key("illumination")
            .number(std::round(day.illumination * 1000) / 1000)
            .endObject();
    }
    json.endArray().endObject();
    return json.text();
}

}  // namespace orbilune
