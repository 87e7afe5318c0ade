#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/calendar.h"
#include "core/base/result.h"
#include "core/biorhythm/biorhythm.h"
#include "core/report/report_content.h"
#include "core/report/report_sections.h"
#include "core/sky/birth_time.h"
#include "core/sky/natal_chart.h"

namespace orbilune {

// The formats orbilune-report writes: the report's own three and the JSON document for scripts.
enum class OutputFormat { Html, Text, Pdf, Json, Ics };

// What orbilune-report's arguments ask for, as they were given: nothing here comes from the
// people book, the clock or the locale. The caller looks the person up, takes today's date when
// none was given and decides what depends on where the output goes.
struct ReportRequest {
    bool help = false;     // --help or -h came before any bad argument: nothing else was read
    bool version = false;  // likewise --version

    // The first person: either a birth date (a real day in the birth years) with its names, or
    // a name to find in the book, never blank, given alone.
    std::optional<CivilDate> birth;
    std::string name;  // at most kFirstNameMaxLength characters
    std::string surname;
    std::optional<std::string> person;

    // The second person: a partner's names come only with the partner's birth date.
    std::optional<CivilDate> partnerBirth;
    std::string partnerName;
    std::string partnerSurname;

    OutputFormat format = OutputFormat::Html;
    ReportSelection selection = ReportSelection::All();
    // Compatibility was named in --sections rather than taken with "all"; then partnerBirth is set.
    bool compatibilityNamed = false;
    std::optional<CivilDate> today;  // a real day of year 1 or later
    CycleSet cycles = CycleSet::Program;
    std::optional<std::string> output;  // never empty

    // The natal chart: the birth's clock time; its place, either a name for the atlas or
    // coordinates (both, in range) with a zone or an offset; a zone or an offset from UT (in
    // minutes, east positive) overriding the place's clock; the house system. With --person they
    // stand in for what the book holds.
    std::optional<ClockTime> birthTime;
    std::optional<std::string> place;  // never blank
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<std::string> zone;  // never empty; checked against the system's zones later
    std::optional<int> utcOffsetMinutes;
    bool localMeanTime = false;  // "--utc-offset lmt": the offset of the place's longitude
    HouseSystem houses = HouseSystem::Placidus;
    // Natal was named in --sections rather than taken with "all"; then a place must be known.
    bool natalNamed = false;

    // --moon ММ.ГГГГ: the Moon calendar of that month at the place, instead of a person's report.
    struct MoonMonthRequest {
        int month = 1;
        int year = 0;
        friend bool operator==(const MoonMonthRequest&, const MoonMonthRequest&) = default;
    };
    std::optional<MoonMonthRequest> moon;

    // A place is given by the options themselves (the book may give one too).
    bool placeGiven() const { return place.has_value() || latitude.has_value(); }

    friend bool operator==(const ReportRequest&, const ReportRequest&) = default;
};

// Reads the arguments after the program's name in order: an option's value is the next argument
// or follows "=" in the same one (--birth=7.3.1985), and a later option repeated wins. The first
// bad argument gives the reason, one line in Russian that quotes the value as it was typed
// (QuotedValue); --help and --version end the reading where they stand.
Result<ReportRequest> ParseReportRequest(const std::vector<std::string>& args);

// The text of --help: every option, the section names wrapped at 80 columns, the exit statuses.
std::string ReportUsage();

}  // namespace orbilune
