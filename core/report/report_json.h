#pragma once

#include <string>
#include <string_view>

#include "core/report/report_content.h"

namespace orbilune {

// The version of the JSON report's layout, written as its "schema". It changes only when a
// member is removed or changes its meaning; new members and new sections keep it.
inline constexpr std::string_view kJsonReportSchema = "orbilune-report/1";

// What the JSON report says beyond the content: the program that wrote it and the file name of
// the sign's picture when one was written beside the report (empty: none, and no "picture").
struct JsonReportExtras {
    std::string_view programVersion;
    std::string_view pictureFile;
};

// The report as one JSON document in UTF-8 (docs/report-json.md describes every member): the
// person, the day the report is for and, for each selected section, its stable keys and numbers
// beside the Russian texts the HTML report shows, without markup. It reads the content
// ComposeReportContent gives for the HTML report and leaves the same marks on the profile.
std::string ComposeJsonReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context,
                              const JsonReportExtras& extras);

// The stable key of a sign: "aries" … "pisces".
std::string_view SignKey(ZodiacSign sign);

// The date as ISO 8601 writes it: "1985-03-15".
std::string IsoDate(const CivilDate& date);

}  // namespace orbilune
