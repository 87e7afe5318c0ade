#include "core/report/report_writer.h"

#include <vector>

#include "core/horoscope/druid.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/egypt.h"
#include "core/horoscope/flower.h"
#include "core/horoscope/gastro_professions.h"
#include "core/horoscope/korean.h"
#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/text_corpus.h"
#include "core/horoscope/zodiac.h"
#include "core/horoscope/zoroastrian.h"
#include "core/numerology/kabbalah.h"
#include "core/numerology/name_dictionary.h"
#include "core/numerology/pythagoras.h"
#include "core/profile/pages.h"

namespace orbilune {

std::string HtmlLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

namespace {

using std::string;

// One item of the general information: its label and value, in the order both formats write them.
struct Item {
    string label;
    string value;
};

// The item of one section in the general information; none for the picture and the biorhythms.
// `html` makes the HTML report run the Kabbalah reading first, so that it writes the sum of the
// names as they are now, and name the missing name number by its page.
std::optional<Item> GeneralItem(ReportSection section, BirthProfile& p, const ReportContext& c, bool html)
{
    switch (section) {
    case ReportSection::Zodiac: return Item{"Знак зодиака: ", string(ZodiacTitle(p.zodiacIndex))};
    case ReportSection::Druid: return Item{"Друидов: ", string(DruidTreeName(p.druidIndex))};
    case ReportSection::Eastern: return Item{"Японский: ", EasternYearTitle(p.easternIndex, p.year)};
    case ReportSection::Egypt: return Item{"Египетский: ", string(EgyptGodName(p.egyptIndex))};
    case ReportSection::NameNumber:
        if (p.nameNumber > 0)
            return Item{"Число имени: ", std::to_string(p.nameNumber)};
        return Item{html ? "Описание имени: " : "Число имени: ", string(kNoName)};
    case ReportSection::Professions: return Item{"Профессии: ", string(ProfessionsSummary(p.zodiacIndex))};
    case ReportSection::Zoroastrian: return Item{"Зороастрийский: ", string(ZoroTotemName(p.zoroIndex))};
    case ReportSection::Korean: return Item{"Корейский: ", string(KoreanBreedName(p.koreanIndex))};
    case ReportSection::Gastronomic: return Item{"Гастрономический: ", string(GastroProducts(p.zodiacIndex))};
    case ReportSection::Flower: return Item{"Цветочный: ", string(FlowerName(p.flowerIndex))};
    case ReportSection::Element: return Item{"Стихия: ", string(ElementName(p.elementIndex))};
    case ReportSection::Faults: return Item{"Недостатки: ", string(FaultsText(p.birthDate()))};
    case ReportSection::Rakes: return Item{"Шуточный гороскоп по граблям: ", string(RakesJoke(p.zodiacIndex))};
    case ReportSection::Colours: return Item{"Наиболее подходящие цвета: ", string(SignColours(p.zodiacIndex))};
    case ReportSection::Kabbalah: {
        const auto reading = KabbalahReadingOfTypedNames(c.name, c.surname);
        if (!reading)
            return Item{"Каббала: ", string(kNoNameOrSurname)};
        if (html)
            p.kabbalahText = reading->sumText;
        return Item{"Каббала: ", p.kabbalahText};
    }
    case ReportSection::Pythagoras: return Item{"Система Пифагора: ", p.pythagorasText};
    case ReportSection::Famous:
        return Item{"В год " + string(EasternAnimalGenitive(p.easternIndex)) + " родились:",
                    string(EasternFamousPeople(p.easternIndex))};
    case ReportSection::Picture:
    case ReportSection::Biorhythms: break;
    }
    return std::nullopt;
}

std::vector<Item> GeneralItems(const ReportSelection& s, BirthProfile& p, const ReportContext& c, bool html)
{
    std::vector<Item> items;
    for (const ReportSectionInfo& info : kReportSections) {
        if (!s.has(info.section))
            continue;
        if (std::optional<Item> item = GeneralItem(info.section, p, c, html))
            items.push_back(std::move(*item));
    }
    return items;
}

// The article of a section that the descriptions give as one heading and one text; none for the
// sections written in their own way (name, Kabbalah, biorhythms) or not described at all.
struct Article {
    std::string_view heading;  // without the colon
    string text;
};

std::optional<Article> PlainArticle(ReportSection section, const BirthProfile& p)
{
    switch (section) {
    case ReportSection::Zodiac: return Article{"Зодиакальный", string(ZodiacArticles(p.zodiacIndex))};
    case ReportSection::Druid: return Article{"Друидов", string(DruidTreeArticles(p.druidIndex))};
    case ReportSection::Eastern: return Article{"Японский", string(EasternYearArticles(p.easternIndex))};
    case ReportSection::Egypt: return Article{"Египетский", string(EgyptGodArticles(p.egyptIndex))};
    case ReportSection::Professions: return Article{"Профессии", string(ProfessionArticles(p.zodiacIndex))};
    case ReportSection::Zoroastrian: return Article{"Зороастрийский", string(ZoroTotemArticles(p.zoroIndex))};
    case ReportSection::Korean: return Article{"Корейский", string(KoreanBreedArticles(p.koreanIndex))};
    case ReportSection::Gastronomic: return Article{"Гастрономический", GastronomicPageText(p)};
    case ReportSection::Flower: return Article{"Цветочный", string(FlowerArticles(p.flowerIndex))};
    case ReportSection::Element: return Article{"Стихия", string(ElementArticles(p.elementIndex))};
    case ReportSection::Pythagoras: return Article{"Система Пифагора", PythagorasReading(p.birthDate()).reading};
    default: return std::nullopt;
    }
}

// One biorhythm row of the current month.
struct BiorhythmRow {
    CivilDate date;
    BiorhythmValues values;
};

// The days of today's month from the birth day of month to the month's end; none when the month
// is shorter than the birth day. Each row leaves its values in the profile.
std::vector<BiorhythmRow> BiorhythmRows(BirthProfile& p, const CivilDate& today, CycleSet cycles)
{
    std::vector<BiorhythmRow> rows;
    const int last = MonthLength(today.month, today.year);
    for (int d = p.day; d <= last; ++d) {
        const CivilDate date{d, today.month, today.year};
        p.biorhythm = ComputeBiorhythms(p.birthDate(), date, cycles);
        rows.push_back({date, p.biorhythm});
    }
    return rows;
}

string Trend(bool rising) { return rising ? " (повышение) " : " (понижение) "; }

// "Физический: 63,1% (повышение) " and the other two, each followed by `lineEnd`.
string RowBody(const BiorhythmRow& row, std::string_view sep, std::string_view lineEnd)
{
    const BiorhythmValues& v = row.values;
    const string end(lineEnd);
    const string date =
        std::to_string(row.date.day) + "." + std::to_string(row.date.month) + "." + std::to_string(row.date.year);
    string out = "Дата: " + date + end;
    out += "Прожитых дней: " + std::to_string(v.daysLived) + end;
    const char* names[3] = {"Физический: ", "Эмоциональный: ", "Интеллектуальный: "};
    for (Cycle c : kCycles) {
        out += names[static_cast<int>(c)];
        out += FormatPercent(v.percentOf(c), sep) + "%" + Trend(v.risingOf(c)) + end;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

constexpr std::string_view kHtmlHead =
    "<html>\n"
    "<head>\n"
    "<title>Отчет программы Orbilune</title>\n"
    "<style>\n"
    ".dnews {BORDER-RIGHT: #455F6A 1px solid; BORDER-TOP: #455F6A 1px solid; BORDER-LEFT: #455F6A 1px solid; "
    "BORDER-BOTTOM: #455F6A 1px solid}\n"
    "</style>\n"
    "</head>\n"
    "<body bgcolor=\"#c7cace\" >\n"
    "<table border=\"0\" width=\"95%\" align=\"center\">\n"
    "<tr>\n"
    "<td width=\"65%\" bgcolor=\"#B3B8C8\" class=\"dnews\"><FONT face=\"Tahoma\" color=\"#505050\">\n"
    "<B>Общая информация:</B></td>\n"
    "</tr>\n"
    "<tr>\n"
    "<td colspan=\"2\" class=\"dnews\" bgcolor=\"#BCBEC2\">\n";

constexpr std::string_view kHtmlTableOpen =
    "<table border=\"0\" width=\"95%\" align=\"center\">\n"
    "<tr>\n"
    "<td width=\"65%\" bgcolor=\"#B3B8C8\" class=\"dnews\"><FONT face=\"Tahoma\" color=\"#505050\">\n";

constexpr std::string_view kHtmlContentCell = "<td colspan=\"2\" class=\"dnews\" bgcolor=\"#BCBEC2\" align=\"left\">\n";

string HtmlSection(std::string_view heading, std::string_view content)
{
    return string(kHtmlTableOpen) + "<B>" + string(heading) + ":</B></td>\n</tr>\n<tr>\n" + string(kHtmlContentCell) +
           string(content) + "\n</td>\n</tr>\n</table><br>\n";
}

}  // namespace

ReportParts ComposeTextReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c)
{
    ReportParts parts;
    for (const Item& item : GeneralItems(s, p, c, false))
        parts.first += item.label + item.value + "\n";

    string& out = parts.second;
    if (s.anyButBiorhythms())
        out += "\nОписания: \n";
    for (const ReportSectionInfo& info : kReportSections) {
        if (!s.has(info.section))
            continue;
        switch (info.section) {
        case ReportSection::NameNumber:
            if (!c.name.empty())
                out += DescribeName(c.name);
            if (p.nameNumber > 0)
                out += "\n\n" + string(NameNumberArticle(p.nameNumber)) + "\n";
            else
                out += string(kNoName) + "\n\n";
            break;
        case ReportSection::Professions:  // one line break less than the others
            out += "Профессии: " + string(ProfessionArticles(p.zodiacIndex)) + "\n";
            break;
        case ReportSection::Gastronomic:  // the heading on a line of its own
            out += "Гастрономический: \n" + GastronomicPageText(p) + "\n\n";
            break;
        case ReportSection::Kabbalah:
            if (const auto reading = KabbalahReadingOfTypedNames(c.name, c.surname))
                out += "Каббала: " + reading->reading + "\n\n";
            else
                out += string(kNoNameOrSurname) + "\n\n";
            break;
        case ReportSection::Biorhythms:
            out += "Биоритмы: ";
            for (const BiorhythmRow& row : BiorhythmRows(p, c.today, c.cycles))
                out += RowBody(row, c.decimalSeparator, "\n") + "\n";
            break;
        default:
            if (const std::optional<Article> article = PlainArticle(info.section, p))
                out += string(article->heading) + ": " + article->text + "\n\n";
            break;
        }
    }
    return parts;
}

ReportParts ComposeHtmlReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c)
{
    ReportParts parts;
    string& first = parts.first;
    first = kHtmlHead;
    if (s.has(ReportSection::Picture))
        first += "<img src=\"" + string(SignFileName(p.zodiacIndex)) + ".jpg\"><br>";
    for (const Item& item : GeneralItems(s, p, c, true))
        first += "<b>" + item.label + "</b>" + item.value + "<br>";
    first += "</td>\n</tr>\n</table><br>";

    string& out = parts.second;
    for (const ReportSectionInfo& info : kReportSections) {
        if (!s.has(info.section))
            continue;
        switch (info.section) {
        case ReportSection::NameNumber: {
            string content = c.name.empty() ? string() : HtmlLineBreaks(DescribeName(c.name));
            content +=
                p.nameNumber > 0 ? "<br><br>" + HtmlLineBreaks(NameNumberArticle(p.nameNumber)) : string(kNoName);
            out += HtmlSection("Описание имени", content);
            break;
        }
        case ReportSection::Kabbalah: {
            const auto reading = KabbalahReadingOfTypedNames(c.name, c.surname);
            out += HtmlSection("Каббала", reading ? HtmlLineBreaks(reading->reading) : string(kNoNameOrSurname));
            break;
        }
        case ReportSection::Biorhythms:
            out += string(kHtmlTableOpen) + "<B>Биоритмы:</B></td>\n</tr>\n";
            for (const BiorhythmRow& row : BiorhythmRows(p, c.today, c.cycles))
                out += "<tr>\n" + string(kHtmlContentCell) + RowBody(row, c.decimalSeparator, "<br>") + "</td>\n</tr>";
            out += "</table><br>\n";
            break;
        default:
            if (const std::optional<Article> article = PlainArticle(info.section, p))
                out += HtmlSection(article->heading, HtmlLineBreaks(article->text));
            break;
        }
    }
    out += "</table>\n</body>\n</html>";
    return parts;
}

ReportParts ComposeReport(ReportFormat format, const ReportSelection& selection, BirthProfile& profile,
                          const ReportContext& context)
{
    return format == ReportFormat::Html ? ComposeHtmlReport(selection, profile, context)
                                        : ComposeTextReport(selection, profile, context);
}

}  // namespace orbilune
