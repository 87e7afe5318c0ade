/*
 * Gathers what a birth profile report shows for the chosen sections. ComposeReportContent walks
 * kReportSections twice, in table order. The first pass collects a one-line summary item for each
 * selected section, and the second collects the longer articles. Both passes take the profile by
 * non-const reference and write into it: the Kabbalah summary may store kabbalahText, and the
 * biorhythm article leaves p.biorhythm at its last row. The order of the passes is therefore
 * significant. The remaining functions build the compatibility article and turn a biorhythm row
 * into cells or plain text.
 */
#include "core/report/report_content.h"

#include <optional>

#include "core/horoscope/druid.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/egypt.h"
#include "core/horoscope/flower.h"
#include "core/horoscope/gastro_professions.h"
#include "core/horoscope/korean.h"
#include "core/horoscope/text_corpus.h"
#include "core/horoscope/zodiac.h"
#include "core/horoscope/zoroastrian.h"
#include "core/numerology/kabbalah.h"
#include "core/numerology/name_dictionary.h"
#include "core/numerology/pythagoras.h"
#include "core/profile/pages.h"

namespace orbilune {
namespace {

using std::string;

}  // namespace

// typedNames is true for every format except plain text. Sections with no summary line (the
// picture, biorhythms, compatibility and the natal chart) return none.
std::optional<ReportItem> SummaryItem(ReportSection section, BirthProfile& p, const ReportContext& c, bool typedNames)
{
    switch (section) {
    case ReportSection::Zodiac: return ReportItem{"Знак зодиака: ", string(ZodiacTitle(p.zodiac))};
    case ReportSection::Druid: return ReportItem{"Друидов: ", string(DruidTreeName(p.druidIndex))};
    case ReportSection::Eastern: return ReportItem{"Японский: ", EasternYearTitle(p.eastern, p.birth.year())};
    case ReportSection::Egypt: return ReportItem{"Египетский: ", string(EgyptGodName(p.egyptIndex))};
    case ReportSection::NameNumber:
        if (p.nameNumber > 0)
            return ReportItem{"Число имени: ", std::to_string(p.nameNumber)};
        // Without a name number the value is the no-name notice, and only the label changes with
        // typedNames.
        return ReportItem{typedNames ? "Описание имени: " : "Число имени: ", string(kNoName)};
    case ReportSection::Professions: return ReportItem{"Профессии: ", string(ProfessionsSummary(p.zodiac))};
    case ReportSection::Zoroastrian: return ReportItem{"Зороастрийский: ", string(ZoroTotemName(p.zoroIndex))};
    case ReportSection::Korean: return ReportItem{"Корейский: ", string(KoreanBreedName(p.koreanIndex))};
    case ReportSection::Gastronomic: return ReportItem{"Гастрономический: ", string(GastroProducts(p.zodiac))};
    case ReportSection::Flower: return ReportItem{"Цветочный: ", string(FlowerName(p.flowerIndex))};
    case ReportSection::Element: return ReportItem{"Стихия: ", string(ElementName(p.element))};
    case ReportSection::Faults: return ReportItem{"Недостатки: ", string(FaultsText(p.birthDate()))};
    case ReportSection::Rakes: return ReportItem{"Шуточный гороскоп по граблям: ", string(RakesJoke(p.zodiac))};
    case ReportSection::Colours: return ReportItem{"Наиболее подходящие цвета: ", string(SignColours(p.zodiac))};
    case ReportSection::Kabbalah: {
        // Without a reading, whatever the cause, the item carries the no-name-or-surname notice.
        const auto reading = KabbalahReadingOfTypedNames(c.name, c.surname);
        if (!reading)
            return ReportItem{"Каббала: ", string(kNoNameOrSurname)};
        // Only with typedNames is the fresh sum stored. In the text format the item shows whatever
        // kabbalahText the profile already held.
        if (typedNames)
            p.kabbalahText = reading->sumText;
        return ReportItem{"Каббала: ", p.kabbalahText};
    }
    case ReportSection::Pythagoras: return ReportItem{"Система Пифагора: ", p.pythagorasText};
    case ReportSection::Famous:
        // The label itself names the year's animal in the genitive and ends in a colon with no
        // space, unlike the other labels.
        return ReportItem{"В год " + string(EasternAnimalGenitive(p.eastern)) + " родились:",
                          string(EasternFamousPeople(p.eastern))};
    case ReportSection::Picture:
    case ReportSection::Biorhythms:
    case ReportSection::Compatibility:
    // These fall to the nullopt return, as does any value outside the enumerators.
    case ReportSection::Natal: break;
    }
    return std::nullopt;
}

namespace {

// The days of today's month from the birth day of month to the month's end; none when the month
// is shorter than the birth day. Each row leaves its values in the profile.
std::vector<BiorhythmRow> BiorhythmRows(BirthProfile& p, const CivilDate& today, CycleSet cycles)
{
    std::vector<BiorhythmRow> rows;
    // A birth on the 31st gives no rows in a 30-day month. A birth on the 5th in a 31-day month
    // gives 27 rows, the 5th through the 31st.
    const int last = MonthLength(today.month(), today.year());
    for (int d = p.birth.day(); d <= last; ++d) {
        const CivilDate date{d, today.month(), today.year()};
        // Each pass overwrites p.biorhythm, so afterwards it holds the last day's values; with no
        // rows it is left untouched.
        p.biorhythm = ComputeBiorhythms(p.birthDate(), date, cycles);
        rows.push_back({date, p.biorhythm});
    }
    return rows;
}

// The description of one section; none for the sections the general information alone speaks of.
std::optional<ReportArticle> Article(ReportSection section, BirthProfile& p, const ReportContext& c)
{
    // Fills only the section, heading and text. The other members start empty and the notice flag
    // false, for each case to set as it needs.
    auto plain = [section](std::string_view heading, string text) {
        return ReportArticle{section, string(heading), {}, {}, std::move(text), false, {}};
    };
    switch (section) {
    case ReportSection::Zodiac: return plain("Зодиакальный", string(ZodiacArticles(p.zodiac)));
    case ReportSection::Druid: return plain("Друидов", string(DruidTreeArticles(p.druidIndex)));
    case ReportSection::Eastern: return plain("Японский", string(EasternYearArticles(p.eastern)));
    case ReportSection::Egypt: return plain("Египетский", string(EgyptGodArticles(p.egyptIndex)));
    case ReportSection::NameNumber: {
        // Starts from the no-name notice; a typed name adds its description as the lead, a
        // positive name number replaces the text, and the notice flag marks the placeholder.
        ReportArticle article = plain("Описание имени", string(kNoName));
        if (!c.name.empty())
            article.lead = DescribeName(c.name);
        if (p.nameNumber > 0)
            article.text = NameNumberArticle(p.nameNumber);
        article.notice = p.nameNumber <= 0;
        return article;
    }
    case ReportSection::Professions: return plain("Профессии", string(ProfessionArticles(p.zodiac)));
    case ReportSection::Zoroastrian: return plain("Зороастрийский", string(ZoroTotemArticles(p.zoroIndex)));
    case ReportSection::Korean: return plain("Корейский", string(KoreanBreedArticles(p.koreanIndex)));
    case ReportSection::Gastronomic: return plain("Гастрономический", GastronomicPageText(p));
    case ReportSection::Flower: return plain("Цветочный", string(FlowerArticles(p.flowerIndex)));
    case ReportSection::Element: return plain("Стихия", string(ElementArticles(p.element)));
    case ReportSection::Kabbalah: {
        const auto reading = KabbalahReadingOfTypedNames(c.name, c.surname);
        // Computes the reading again from the typed names rather than reusing the profile's
        // kabbalahText, so the summary and the article can differ in the text format.
        ReportArticle article = plain("Каббала", reading ? reading->reading : string(kNoNameOrSurname));
        article.notice = !reading;
        return article;
    }
    case ReportSection::Pythagoras: return plain("Система Пифагора", PythagorasReading(p.birthDate()).reading);
    case ReportSection::Biorhythms: {
        // The biorhythm article has no text of its own; its content is the rows.
        ReportArticle article = plain("Биоритмы", {});
        article.rows = BiorhythmRows(p, c.today, c.cycles);
        return article;
    }
    case ReportSection::Compatibility:
        // Both people must be supplied, else the section has no article.
        if (c.first == nullptr || c.second == nullptr)
            break;
        return CompatibilityArticle(*c.first, *c.second, c.cycles, c.decimalSeparator);
    case ReportSection::Natal: {
        if (c.natal == nullptr)
            break;
        // Copies the birth into the article alongside its text, so later formats can lay out the
        // chart themselves.
        ReportArticle article = plain(kNatalHeading, NatalText(*c.natal, c.decimalSeparator));
        article.natal = *c.natal;
        return article;
    }
    case ReportSection::Faults:
    case ReportSection::Rakes:
    case ReportSection::Colours:
    case ReportSection::Famous:
    case ReportSection::Picture: break;
    }
    return std::nullopt;
}

}  // namespace

ReportContent ComposeReportContent(ReportFormat format, const ReportSelection& s, BirthProfile& p,
                                   const ReportContext& c)
{
    ReportContent content;
    content.name = c.name;
    content.surname = c.surname;
    content.birth = p.birthDate();
    content.sign = p.zodiac;
    content.picture = s.has(ReportSection::Picture);
    content.decimalSeparator = c.decimalSeparator;
    // The general information first: the HTML's Kabbalah item refreshes the profile before the
    // descriptions read it.
    for (const ReportSectionInfo& info : kReportSections) {
        if (!s.has(info.section))
            continue;
        // Passes whether the format is other than text, which decides the name-number label and
        // whether Kabbalah refreshes the profile.
        if (std::optional<ReportItem> item = SummaryItem(info.section, p, c, format != ReportFormat::Text))
            content.summary.push_back(std::move(*item));
    }
    // Runs only after every summary item, so the articles read the profile as the summaries left
    // it.
    for (const ReportSectionInfo& info : kReportSections) {
        if (!s.has(info.section))
            continue;
        if (std::optional<ReportArticle> article = Article(info.section, p, c))
            content.articles.push_back(std::move(*article));
    }
    return content;
}

ReportArticle CompatibilityArticle(const ComparedPerson& first, const ComparedPerson& second, CycleSet cycles,
                                   std::string_view sep)
{
    const Compatibility compatibility = ComposeCompatibility(first, second, cycles, sep);
    // The people's details and the parts' text both come from one ComposeCompatibility result.
    return ReportArticle{ReportSection::Compatibility,
                         string(kCompatibilityCaption),
                         {},
                         compatibility.people,
                         CompatibilityPartsText(compatibility),
                         false,
                         {}};
}

BiorhythmRowCells BiorhythmCells(const BiorhythmRow& row, std::string_view sep)
{
    const BiorhythmValues& v = row.values;
    BiorhythmRowCells cells;
    // The date has no zero padding: the 5th of March 2026 reads "5.3.2026".
    cells.date =
        std::to_string(row.date.day()) + "." + std::to_string(row.date.month()) + "." + std::to_string(row.date.year());
    cells.daysLived = std::to_string(v.daysLived);
    for (Cycle cycle : kCycles) {
        // The percentage uses the caller's decimal separator, followed by the sign and the trend
        // word, as in "42,5% (повышение)".
        cells.cycles[Index(cycle)] =
            FormatPercent(v.percentOf(cycle), sep) + (v.risingOf(cycle) ? "% (повышение)" : "% (понижение)");
    }
    return cells;
}

string BiorhythmRowText(const BiorhythmRow& row, std::string_view sep, std::string_view lineEnd)
{
    const BiorhythmRowCells cells = BiorhythmCells(row, sep);
    const string end(lineEnd);
    // Each column label from kBiorhythmColumns is paired with its value on its own line, the date
    // first, then the days lived, then one line per cycle in order.
    string out = string(kBiorhythmColumns[0]) + ": " + cells.date + end;
    out += string(kBiorhythmColumns[1]) + ": " + cells.daysLived + end;
    for (std::size_t i = 0; i < cells.cycles.size(); ++i)  // the trend keeps a space after it
        out += string(kBiorhythmColumns[2 + i]) + ": " + cells.cycles[i] + " " + end;
    return out;
}

}  // namespace orbilune
