#pragma once

#include <string>
#include <string_view>

#include "core/report/report_content.h"

namespace orbilune {

// A report is two texts written one after the other: the general information and the
// descriptions. Both are UTF-8 here; WriteReportFile turns them into Windows-1251.
struct ReportParts {
    std::string first;
    std::string second;

    std::string whole() const { return first + second; }
};

// The HTML and text reports of the content ComposeReportContent gives for their format, with the
// same marks left on the profile.
ReportParts ComposeTextReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context);
ReportParts ComposeHtmlReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context);

// Every LF replaced by "<br>", nothing else changed.
std::string HtmlLineBreaks(std::string_view text);

}  // namespace orbilune
