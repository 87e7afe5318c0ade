#pragma once

#include <string>
#include <string_view>

#include "core/profile/calculation_pass.h"
#include "core/report/report_sections.h"

namespace orbilune {

enum class ReportFormat { Html, Text };

// What a report reads besides the profile: the name fields as they are now, today's date, the
// locale's decimal separator for the percents, and the cycles the biorhythms follow.
struct ReportContext {
    std::string_view name;
    std::string_view surname;
    CivilDate today;
    std::string_view decimalSeparator;
    CycleSet cycles = CycleSet::Program;
};

// A report is two texts written one after the other: the general information and the
// descriptions. Both are UTF-8 here; WriteReportFile turns them into Windows-1251.
struct ReportParts {
    std::string first;
    std::string second;

    std::string whole() const { return first + second; }
};

// Compose a report for the profile of the last pass. Like the window's own pages they leave their
// marks on the profile: the biorhythm rows overwrite its biorhythm values, and the HTML report
// refreshes kabbalahText from the name fields.
ReportParts ComposeTextReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context);
ReportParts ComposeHtmlReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context);
ReportParts ComposeReport(ReportFormat format, const ReportSelection& selection, BirthProfile& profile,
                          const ReportContext& context);

// Every LF replaced by "<br>", nothing else changed.
std::string HtmlLineBreaks(std::string_view text);

}  // namespace orbilune
