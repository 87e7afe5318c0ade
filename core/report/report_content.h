#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/compatibility/compatibility.h"
#include "core/profile/calculation_pass.h"
#include "core/report/natal_section.h"
#include "core/report/report_sections.h"

namespace orbilune {

// The formats a report is written in. The core writes the bytes of the HTML and text reports;
// the PDF is laid out from the same content by the document layer.
enum class ReportFormat { Html, Text, Pdf };

// What a report reads besides the profile: the name fields as they are now, today's date, the
// locale's decimal separator for the percents, and the cycles the biorhythms follow.
struct ReportContext {
    std::string_view name;
    std::string_view surname;
    CivilDate today;
    std::string_view decimalSeparator;
    CycleSet cycles = CycleSet::Program;
    // Two people whose compatibility the report gives (both or neither).
    const ComparedPerson* first = nullptr;
    const ComparedPerson* second = nullptr;
    // The HTML or text report goes into a Windows-1251 file: the user's own text is fitted to it
    // (see ComposeHtmlReport and ComposeTextReport). Without it the report stays in UTF-8.
    bool toWindows1251 = false;
    // The birth the "natal" section charts; without it the section is left out.
    const NatalBirth* natal = nullptr;
    // The file name of the chart's wheel written beside an HTML report (ChartPictureFileName); empty
    // when none is: the report goes to no file.
    std::string_view chartPicture = {};
};

// One line of the general information: the label as written ("Знак зодиака: ") and the value.
struct ReportItem {
    std::string label;
    std::string value;
};

// One biorhythm row of the current month.
struct BiorhythmRow {
    CivilDate date;
    BiorhythmValues values;
};

// One description. Most are a heading and a reading; the name's has the dictionary entry of the
// name before it, and the biorhythms have their rows instead.
struct ReportArticle {
    ReportSection section;
    std::string heading;                   // "Зодиакальный", without the colon
    std::string lead;                      // the name's dictionary entry, empty when no name is typed
    std::string typed;                     // the user's own text opening the reading: the two people
                                           // compared. Always written as text, never as markup
    std::string text;                      // the reading, lines broken by LF; or a notice
    bool notice = false;                   // `text` says why there is no reading ("Имя не введено")
    std::vector<BiorhythmRow> rows;        // the biorhythms: the days of today's month
    std::optional<NatalBirth> natal = {};  // the natal chart's section: the birth it charts, for its tables
};

// Everything a report says, before any format's markup: the person, the general information
// (the summary of the main readings) and the descriptions, each in report order.
struct ReportContent {
    std::string name;     // the name fields as they are now
    std::string surname;  //
    CivilDate birth;
    ZodiacSign sign = ZodiacSign::Aries;  // whose picture the report shows
    bool picture = false;
    std::string decimalSeparator;
    std::vector<ReportItem> summary;
    std::vector<ReportArticle> articles;
};

// Composes the content for the profile of the last pass. Like the window's own pages it leaves
// its marks on the profile: the biorhythm rows overwrite its biorhythm values, and the HTML and
// PDF reports refresh kabbalahText from the name fields. The formats differ in the summary only:
// the text report repeats the last pass's Kabbalah sum and calls a missing name number "Число
// имени", the others work the sum out from the names as they are now and call it by its page.
ReportContent ComposeReportContent(ReportFormat format, const ReportSelection& selection, BirthProfile& profile,
                                   const ReportContext& context);

// The item of one section in the general information; none for the picture, the biorhythms and
// the compatibility. `typedNames` runs the Kabbalah reading on the names as they are now, so that
// the item gives their sum (and keeps it in the profile), and names the missing name number by its
// page.
std::optional<ReportItem> SummaryItem(ReportSection section, BirthProfile& profile, const ReportContext& context,
                                      bool typedNames);

// The compatibility of two people as a report section: its caption, the people as typed, and the
// parts.
ReportArticle CompatibilityArticle(const ComparedPerson& first, const ComparedPerson& second, CycleSet cycles,
                                   std::string_view decimalSeparator);

// A biorhythm row in words: its date ("15.3.2026"), the days lived, and for each cycle its
// percent with the trend ("63,1% (повышение)").
struct BiorhythmRowCells {
    std::string date;
    std::string daysLived;
    std::array<std::string, 3> cycles;  // in the order of kCycles
};
BiorhythmRowCells BiorhythmCells(const BiorhythmRow& row, std::string_view decimalSeparator);

// What each cell of a row is called: "Дата", "Прожитых дней", then the three cycles.
inline constexpr std::array<std::string_view, 5> kBiorhythmColumns = {
    "Дата", "Прожитых дней", "Физический", "Эмоциональный", "Интеллектуальный"};

// The row as the text and HTML reports write it: every cell after its caption and ": ", each line
// followed by `lineEnd`.
std::string BiorhythmRowText(const BiorhythmRow& row, std::string_view decimalSeparator, std::string_view lineEnd);

}  // namespace orbilune
