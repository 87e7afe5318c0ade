#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orbilune {

// The sections a report can hold, in the order the report writes them.
enum class ReportSection {
    Zodiac,
    Druid,
    Eastern,
    Egypt,
    NameNumber,
    Professions,
    Zoroastrian,
    Korean,
    Gastronomic,
    Flower,
    Element,
    Faults,
    Rakes,
    Colours,
    Kabbalah,
    Pythagoras,
    Famous,
    Picture,
    Biorhythms,
    Compatibility,  // written only when a report has two people to compare
    Natal,          // written only when a report has a birth place to chart
};

inline constexpr std::size_t kReportSectionCount = 21;

// Where a section's check box stands in the report dialog: three columns of six (the third with a
// seventh row for the natal chart), and the picture and compatibility boxes beside the hint;
// kNotInDialog for a section the dialog does not offer (it has no box there, and the dialog never
// selects it).
struct DialogPlace {
    int column;  // 0..2; -1 for the boxes beside the hint
    int row;     // 0..5 (0..6 in the third column); beside the hint 0..1
};
inline constexpr DialogPlace kNotInDialog = {-2, 0};
constexpr bool InDialog(const DialogPlace& place) { return place.column >= -1; }

// Everything the program says of one section: the name orbilune-report takes in --sections, the
// check box of the report dialog (object name and caption) and its place there.
struct ReportSectionInfo {
    ReportSection section;
    std::string_view option;
    std::string_view boxName;
    std::string_view caption;
    DialogPlace place;
};

// The one table of sections, in report order (the order of ReportSection).
// clang-format off
inline constexpr std::array<ReportSectionInfo, kReportSectionCount> kReportSections = {{
    {ReportSection::Zodiac, "zodiac", "CBZod", "Зодиакальный", {0, 0}},
    {ReportSection::Druid, "druid", "CBDruid", "Друидов", {0, 1}},
    {ReportSection::Eastern, "eastern", "CBJap", "Японский", {0, 2}},
    {ReportSection::Egypt, "egyptian", "CBEgypt", "Египетский", {0, 3}},
    {ReportSection::NameNumber, "name", "CBNumName", "Описание имени", {0, 4}},
    {ReportSection::Professions, "professions", "CBProf", "Профессии", {0, 5}},
    {ReportSection::Zoroastrian, "zoroastrian", "CBZor", "Зороастрийский", {1, 0}},
    {ReportSection::Korean, "korean", "CBKoreisk", "Корейский", {1, 1}},
    {ReportSection::Gastronomic, "gastronomic", "CBGastr", "Гастрономия", {1, 2}},
    {ReportSection::Flower, "flower", "CBFlower", "Цветочный", {1, 3}},
    {ReportSection::Element, "element", "CBElem", "Стихия", {1, 4}},
    {ReportSection::Faults, "faults", "CBMinus", "Недостатки", {1, 5}},
    {ReportSection::Rakes, "rakes", "CBJoke", "Гороскоп по граблям", {2, 1}},
    {ReportSection::Colours, "colours", "CBColor", "Подходящие цвета", {2, 2}},
    {ReportSection::Kabbalah, "kabbalah", "CBKab", "Каббала", {2, 3}},
    {ReportSection::Pythagoras, "pythagoras", "CBPif", "Система Пифагора", {2, 4}},
    {ReportSection::Famous, "famous", "CBFam", "Известные люди", {2, 0}},
    {ReportSection::Picture, "picture", "CBPic", "Изображение", {-1, 0}},
    {ReportSection::Biorhythms, "biorhythms", "CBBio", "Биоритмы", {2, 5}},
    {ReportSection::Compatibility, "compatibility", "CBComp", "Совместимость", {-1, 1}},
    {ReportSection::Natal, "natal", "CBNatal", "Натальная карта", {2, 6}},
}};
// clang-format on

constexpr bool SectionsInReportOrder()
{
    for (std::size_t i = 0; i < kReportSections.size(); ++i) {
        if (static_cast<std::size_t>(kReportSections[i].section) != i)
            return false;
    }
    return true;
}
static_assert(SectionsInReportOrder(), "kReportSections lists every section once, in report order");

constexpr const ReportSectionInfo& SectionInfo(ReportSection section)
{
    return kReportSections[static_cast<std::size_t>(section)];
}

// The section of an orbilune-report name ("zodiac", "egyptian"…), if there is one.
constexpr std::optional<ReportSection> SectionOfOption(std::string_view option)
{
    for (const ReportSectionInfo& info : kReportSections) {
        if (info.option == option)
            return info.section;
    }
    return std::nullopt;
}

// Which sections go into a report.
class ReportSelection {
public:
    static ReportSelection All()
    {
        ReportSelection s;
        s.m_sections.set();
        return s;
    }

    bool has(ReportSection section) const { return m_sections.test(static_cast<std::size_t>(section)); }
    ReportSelection& set(ReportSection section, bool on = true)
    {
        m_sections.set(static_cast<std::size_t>(section), on);
        return *this;
    }

    bool any() const { return m_sections.any(); }
    // The biorhythms alone decide nothing about the "Описания" part of the text report.
    bool anyButBiorhythms() const
    {
        ReportSelection rest = *this;
        rest.set(ReportSection::Biorhythms, false);
        return rest.any();
    }

    friend bool operator==(const ReportSelection&, const ReportSelection&) = default;

private:
    std::bitset<kReportSectionCount> m_sections;
};

}  // namespace orbilune
