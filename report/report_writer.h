#pragma once

#include <string>
#include <string_view>

#include "app/calculation_pass.h"

namespace orbilune {

// Which readings go into a report: one flag per check box of the report dialog.
struct ReportSelection {
    bool zodiac = false;       // CBZod
    bool druid = false;        // CBDruid
    bool eastern = false;      // CBJap
    bool egypt = false;        // CBEgypt
    bool nameNumber = false;   // CBNumName
    bool professions = false;  // CBProf
    bool zoro = false;         // CBZor
    bool korean = false;       // CBKoreisk
    bool gastro = false;       // CBGastr
    bool flower = false;       // CBFlower
    bool element = false;      // CBElem
    bool faults = false;       // CBMinus
    bool rakes = false;        // CBJoke
    bool colours = false;      // CBColor
    bool kabbalah = false;     // CBKab
    bool pythagoras = false;   // CBPif
    bool famous = false;       // CBFam
    bool picture = false;      // CBPic
    bool biorhythms = false;   // CBBio

    static ReportSelection All();
    bool any() const;
    bool anyButBiorhythms() const;
};

enum class ReportFormat { Html, Text };

// What a report reads besides the profile: the name fields as they are now, today's date, and
// the locale's decimal separator for the percents.
struct ReportContext {
    std::string_view name;
    std::string_view surname;
    CivilDate today;
    std::string_view decimalSeparator;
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
