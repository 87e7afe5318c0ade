#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/windows1251_fit.h"

#include "core/report/report_content.h"

namespace orbilune {

// A report is two texts written one after the other: the general information and the
// descriptions. Both are UTF-8 here; WriteReportFile turns them into Windows-1251.
struct ReportParts {
    std::string first;
    std::string second;
    // The characters of the user's own text that a text report for a Windows-1251 file had to
    // replace, each once; the HTML keeps them all as references.
    std::vector<Windows1251Replacement> replaced = {};

    std::string whole() const { return first + second; }
};

// The HTML and text reports of the content ComposeReportContent gives for their format, with the
// same marks left on the profile. The user's own text (the people compared) is escaped in the
// HTML; for a Windows-1251 file (context.toWindows1251) the HTML refers to the characters that
// encoding lacks by number, and the text report puts their nearest form in their place and lists
// them in `replaced`.
ReportParts ComposeTextReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context);
ReportParts ComposeHtmlReport(const ReportSelection& selection, BirthProfile& profile, const ReportContext& context);

// Every LF replaced by "<br>", nothing else changed.
std::string HtmlLineBreaks(std::string_view text);

}  // namespace orbilune
