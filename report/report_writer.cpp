#include "report/report_writer.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/pages.h"
#include "horoscope/druid.h"
#include "horoscope/eastern.h"
#include "horoscope/egypt.h"
#include "horoscope/flower.h"
#include "horoscope/gastro_professions.h"
#include "horoscope/korean.h"
#include "horoscope/text_corpus.h"
#include "horoscope/zodiac.h"
#include "horoscope/zoroastrian.h"
#include "numerology/kabbalah.h"
#include "numerology/name_dictionary.h"
#include "numerology/pythagoras.h"

namespace orbilune {

namespace {

// Every section flag but the biorhythms, which decide alone whether "Описания: " is written.
constexpr bool ReportSelection::* kSectionsButBiorhythms[] = {
    &ReportSelection::zodiac,  &ReportSelection::druid,      &ReportSelection::eastern,
    &ReportSelection::egypt,   &ReportSelection::nameNumber, &ReportSelection::professions,
    &ReportSelection::zoro,    &ReportSelection::korean,     &ReportSelection::gastro,
    &ReportSelection::flower,  &ReportSelection::element,    &ReportSelection::faults,
    &ReportSelection::rakes,   &ReportSelection::colours,    &ReportSelection::kabbalah,
    &ReportSelection::pythagoras, &ReportSelection::famous,  &ReportSelection::picture,
};

}  // namespace

ReportSelection ReportSelection::All()
{
    ReportSelection s;
    for (bool ReportSelection::*flag : kSectionsButBiorhythms)
        s.*flag = true;
    s.biorhythms = true;
    return s;
}

bool ReportSelection::anyButBiorhythms() const
{
    return std::any_of(std::begin(kSectionsButBiorhythms), std::end(kSectionsButBiorhythms),
                       [this](bool ReportSelection::*flag) { return this->*flag; });
}

bool ReportSelection::any() const { return anyButBiorhythms() || biorhythms; }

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

// One item of the general information: its label and value, in the order both formats write them.
struct Item {
    std::string label;
    std::string value;
};

bool Typed(std::string_view text) { return !text.empty(); }

std::string Str(std::string_view s) { return std::string(s); }

// The general information, item by item; `refreshKabbalah` makes the HTML report run the Kabbalah
// reading first, so that it writes the sum of the names as they are now.
std::vector<Item> GeneralItems(const ReportSelection& s, BirthProfile& p, const ReportContext& c, bool refreshKabbalah,
                               bool html)
{
    std::vector<Item> items;
    if (s.zodiac)
        items.push_back({"Знак зодиака: ", Str(ZodiacTitle(p.zodiacIndex))});
    if (s.druid)
        items.push_back({"Друидов: ", Str(DruidTreeName(p.druidIndex))});
    if (s.eastern)
        items.push_back({"Японский: ", EasternYearTitle(p.easternIndex, p.year)});
    if (s.egypt)
        items.push_back({"Египетский: ", Str(EgyptGodName(p.egyptIndex))});
    if (s.nameNumber) {
        if (p.nameNumber > 0)
            items.push_back({"Число имени: ", std::to_string(p.nameNumber)});
        else
            items.push_back({html ? "Описание имени: " : "Число имени: ", Str(kNoName)});
    }
    if (s.professions)
        items.push_back({"Профессии: ", Str(ProfessionsSummary(p.zodiacIndex))});
    if (s.zoro)
        items.push_back({"Зороастрийский: ", Str(ZoroTotemName(p.zoroIndex))});
    if (s.korean)
        items.push_back({"Корейский: ", Str(KoreanBreedName(p.koreanIndex))});
    if (s.gastro)
        items.push_back({"Гастрономический: ", Str(GastroProducts(p.zodiacIndex))});
    if (s.flower)
        items.push_back({"Цветочный: ", Str(FlowerName(p.flowerIndex))});
    if (s.element)
        items.push_back({"Стихия: ", Str(ElementName(p.elementIndex))});
    if (s.faults)
        items.push_back({"Недостатки: ", Str(FaultsText(p.day, p.month, p.year))});
    if (s.rakes)
        items.push_back({"Шуточный гороскоп по граблям: ", Str(RakesJoke(p.zodiacIndex))});
    if (s.colours)
        items.push_back({"Наиболее подходящие цвета: ", Str(SignColours(p.zodiacIndex))});
    if (s.kabbalah) {
        if (Typed(c.name) && Typed(c.surname)) {
            if (refreshKabbalah)
                p.kabbalahText = KabbalahReading(c.name, c.surname).sumText;
            items.push_back({"Каббала: ", p.kabbalahText});
        } else {
            items.push_back({"Каббала: ", Str(kNoNameOrSurname)});
        }
    }
    if (s.pythagoras)
        items.push_back({"Система Пифагора: ", p.pythagorasText});
    if (s.famous)
        items.push_back({"В год " + Str(EasternAnimalGenitive(p.easternIndex)) + " родились:",
                         Str(EasternFamousPeople(p.easternIndex))});
    return items;
}

// One biorhythm row of the current month.
struct BiorhythmRow {
    CivilDate date;
    BiorhythmValues values;
};

// The days of today's month from the birth day of month to the month's end; none when the month
// is shorter than the birth day. Each row leaves its values in the profile.
std::vector<BiorhythmRow> BiorhythmRows(BirthProfile& p, const CivilDate& today)
{
    std::vector<BiorhythmRow> rows;
    const int last = MonthLength(today.month, today.year);
    for (int d = p.day; d <= last; ++d) {
        const CivilDate date{d, today.month, today.year};
        p.biorhythm = ComputeBiorhythms(p.birthDate(), date);
        rows.push_back({date, p.biorhythm});
    }
    return rows;
}

std::string Trend(bool rising) { return rising ? " (повышение) " : " (понижение) "; }

// "Физический: 63,1% (повышение) " and the other two, each followed by `lineEnd`.
std::string RowBody(const BiorhythmRow& row, std::string_view sep, std::string_view lineEnd)
{
    const BiorhythmValues& v = row.values;
    const std::string date = std::to_string(row.date.day) + "." + std::to_string(row.date.month) + "." +
                             std::to_string(row.date.year);
    std::string out = "Дата: " + date + Str(lineEnd);
    out += "Прожитых дней: " + std::to_string(v.daysLived) + Str(lineEnd);
    const char* names[3] = {"Физический: ", "Эмоциональный: ", "Интеллектуальный: "};
    for (Cycle c : kCycles) {
        out += names[static_cast<int>(c)];
        out += FormatPercent(v.percentOf(c), sep) + "%" + Trend(v.risingOf(c)) + Str(lineEnd);
    }
    return out;
}

std::string GastroText(const BirthProfile& p, std::string_view lineBreak)
{
    const std::string twice = Str(lineBreak) + Str(lineBreak);
    return "Общий:" + twice + Str(GastroElementArticles(p.elementIndex)) + twice + "Индивидуальный:" + twice +
           Str(GastroSignArticles(p.zodiacIndex));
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

std::string HtmlSection(std::string_view heading, std::string_view content)
{
    return Str(kHtmlTableOpen) + "<B>" + Str(heading) + "</B></td>\n</tr>\n<tr>\n" + Str(kHtmlContentCell) +
           Str(content) + "\n</td>\n</tr>\n</table><br>\n";
}

}  // namespace

ReportParts ComposeTextReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c)
{
    ReportParts parts;
    for (const Item& item : GeneralItems(s, p, c, false, false))
        parts.first += item.label + item.value + "\n";

    std::string& out = parts.second;
    if (s.anyButBiorhythms())
        out += "\nОписания: \n";
    auto article = [&](bool on, std::string_view label, std::string_view text) {
        if (on)
            out += Str(label) + Str(text) + "\n\n";
    };
    article(s.zodiac, "Зодиакальный: ", ZodiacArticles(p.zodiacIndex));
    article(s.druid, "Друидов: ", DruidTreeArticles(p.druidIndex));
    article(s.eastern, "Японский: ", EasternYearArticles(p.easternIndex));
    article(s.egypt, "Египетский: ", EgyptGodArticles(p.egyptIndex));
    if (s.nameNumber) {
        if (Typed(c.name))
            out += DescribeName(c.name);
        if (p.nameNumber > 0)
            out += "\n\n" + Str(NameNumberArticle(p.nameNumber)) + "\n";
        else
            out += Str(kNoName) + "\n\n";
    }
    if (s.professions)
        out += "Профессии: " + Str(ProfessionArticles(p.zodiacIndex)) + "\n";
    article(s.zoro, "Зороастрийский: ", ZoroTotemArticles(p.zoroIndex));
    article(s.korean, "Корейский: ", KoreanBreedArticles(p.koreanIndex));
    if (s.gastro)
        out += "Гастрономический: \n" + GastroText(p, "\n") + "\n\n";
    article(s.flower, "Цветочный: ", FlowerArticles(p.flowerIndex));
    article(s.element, "Стихия: ", ElementArticles(p.elementIndex));
    if (s.kabbalah) {
        if (Typed(c.name) && Typed(c.surname))
            out += "Каббала: " + KabbalahReading(c.name, c.surname).reading + "\n\n";
        else
            out += Str(kNoNameOrSurname) + "\n\n";
    }
    if (s.pythagoras)
        out += "Система Пифагора: " + PythagorasReading(p.day, p.month, p.year).reading + "\n\n";
    if (s.biorhythms) {
        out += "Биоритмы: ";
        for (const BiorhythmRow& row : BiorhythmRows(p, c.today))
            out += RowBody(row, c.decimalSeparator, "\n") + "\n";
    }
    return parts;
}

ReportParts ComposeHtmlReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c)
{
    ReportParts parts;
    std::string& first = parts.first;
    first = kHtmlHead;
    if (s.picture)
        first += "<img src=\"" + Str(SignFileName(p.zodiacIndex)) + ".jpg\"><br>";
    for (const Item& item : GeneralItems(s, p, c, true, true))
        first += "<b>" + item.label + "</b>" + item.value + "<br>";
    first += "</td>\n</tr>\n</table><br>";

    std::string& out = parts.second;
    auto section = [&](bool on, std::string_view heading, std::string_view text) {
        if (on)
            out += HtmlSection(heading, HtmlLineBreaks(text));
    };
    section(s.zodiac, "Зодиакальный:", ZodiacArticles(p.zodiacIndex));
    section(s.druid, "Друидов:", DruidTreeArticles(p.druidIndex));
    section(s.eastern, "Японский:", EasternYearArticles(p.easternIndex));
    section(s.egypt, "Египетский:", EgyptGodArticles(p.egyptIndex));
    if (s.nameNumber) {
        std::string content = Typed(c.name) ? HtmlLineBreaks(DescribeName(c.name)) : std::string();
        content += p.nameNumber > 0 ? "<br><br>" + HtmlLineBreaks(NameNumberArticle(p.nameNumber)) : Str(kNoName);
        out += HtmlSection("Описание имени:", content);
    }
    section(s.professions, "Профессии:", ProfessionArticles(p.zodiacIndex));
    section(s.zoro, "Зороастрийский:", ZoroTotemArticles(p.zoroIndex));
    section(s.korean, "Корейский:", KoreanBreedArticles(p.koreanIndex));
    if (s.gastro)
        out += HtmlSection("Гастрономический:", HtmlLineBreaks(GastroText(p, "\n")));
    section(s.flower, "Цветочный:", FlowerArticles(p.flowerIndex));
    section(s.element, "Стихия:", ElementArticles(p.elementIndex));
    if (s.kabbalah) {
        const bool typed = Typed(c.name) && Typed(c.surname);
        out += HtmlSection("Каббала:", typed ? HtmlLineBreaks(KabbalahReading(c.name, c.surname).reading)
                                             : Str(kNoNameOrSurname));
    }
    if (s.pythagoras)
        out += HtmlSection("Система Пифагора:", HtmlLineBreaks(PythagorasReading(p.day, p.month, p.year).reading));
    if (s.biorhythms) {
        out += Str(kHtmlTableOpen) + "<B>Биоритмы:</B></td>\n</tr>\n";
        for (const BiorhythmRow& row : BiorhythmRows(p, c.today))
            out += "<tr>\n" + Str(kHtmlContentCell) + RowBody(row, c.decimalSeparator, "<br>") + "</td>\n</tr>";
        out += "</table><br>\n";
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
