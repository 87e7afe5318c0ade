/*
 * Checks the plain-text and HTML report writers against fixed strings, against each other and
 * against reference files kept in the source tree. Each test runs one calculation pass for a
 * person and builds a report context from the names, a "today" date and the decimal comma. It then
 * composes a report whose two parts, the summary (`first`) and the descriptions (`second`), are
 * checked separately. A selection of one section isolates that section's output, while the full
 * selection checks label order, the PDF content model and whole files in Windows-1251. Some
 * composers write back into the profile, so inside a test the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/base/windows1251.h"
#include "core/horoscope/text_corpus.h"
#include "core/horoscope/zodiac.h"
#include "core/numerology/name_dictionary.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_file.h"
#include "core/report/report_writer.h"

namespace orbilune {
namespace {

// Everything an HTML report holds before its first summary line: the page head with the bordered
// cell style, then the "general information" caption row and the opening of the cell that the
// summary fills.
const std::string kHead =
    "<html>\n<head>\n<title>Отчет программы Orbilune</title>\n<style>\n"
    ".dnews {BORDER-RIGHT: #455F6A 1px solid; BORDER-TOP: #455F6A 1px solid; BORDER-LEFT: #455F6A 1px solid; "
    "BORDER-BOTTOM: #455F6A 1px solid}\n"
    "</style>\n</head>\n<body bgcolor=\"#c7cace\" >\n<table border=\"0\" width=\"95%\" align=\"center\">\n<tr>\n"
    "<td width=\"65%\" bgcolor=\"#B3B8C8\" class=\"dnews\"><FONT face=\"Tahoma\" color=\"#505050\">\n"
    "<B>Общая информация:</B></td>\n</tr>\n<tr>\n<td colspan=\"2\" class=\"dnews\" bgcolor=\"#BCBEC2\">\n";
// Closes the outer table and the page; a second part whose sections print nothing consists of this
// alone.
const std::string kPageEnd = "</table>\n</body>\n</html>";

// A person as typed into the form; an empty name or surname string is the "not entered" case.
struct Person {
    CivilDate birth;
    std::string name;
    std::string surname;
};

// Runs one pass with today fixed at 12.12.2026 and a comma as decimal separator, and keeps only
// the profile.
BirthProfile ProfileOf(const Person& person)
{
    return RunCalculationPass({}, person.birth, PassNames::Plain(person.name, person.surname), {12, 12, 2026}, ",")
        .profile;
}

// Any format other than Html goes to the text composer. The pass is always dated 12.12.2026;
// `today` reaches only the context, so it moves the biorhythm rows but not what the pass computed.
ReportParts Compose(ReportFormat format, const ReportSelection& selection, const Person& person,
                    const CivilDate& today = {12, 12, 2026})
{
    BirthProfile profile = ProfileOf(person);
    const ReportContext context{person.name, person.surname, today, ","};
    return format == ReportFormat::Html ? ComposeHtmlReport(selection, profile, context)
                                        : ComposeTextReport(selection, profile, context);
}

// Born 15.03.1985, so the sign is Pisces; the tests below expect name number 2 and a Kabbalah sum
// of 332 for him.
const Person kIvan{{15, 3, 1985}, "Иван", "Петров"};

TEST(ReportWriter, OnlyThePicture)
{
    ReportSelection s;
    s.set(ReportSection::Picture);
    const ReportParts text = Compose(ReportFormat::Text, s, kIvan);
    EXPECT_EQ(text.first, "");
    // With only the picture, the text summary is empty and the second part is the descriptions
    // heading with nothing under it.
    EXPECT_EQ(text.second, "\nОписания: \n");
    const ReportParts html = Compose(ReportFormat::Html, s, kIvan);
    // The HTML puts the sign's image, named by its Latin name, into the summary cell.
    EXPECT_EQ(html.first, kHead + "<img src=\"Pisces.jpg\"><br></td>\n</tr>\n</table><br>");
    EXPECT_EQ(html.second, kPageEnd);
}

// One row of the text format, written out from the biorhythm values.
std::string TextRow(const CivilDate& birth, const CivilDate& day)
{
    // Builds the row from the biorhythm values rather than from the writer's row code; day and
    // month are printed without leading zeros, e.g. 1.2.2024.
    const BiorhythmValues v = ComputeBiorhythms(birth, day);
    auto line = [&](const char* name, Cycle c) {
        return std::string(name) + FormatPercent(v.percentOf(c), ",") + "%" +
               (v.risingOf(c) ? " (повышение) " : " (понижение) ") + "\n";
    };
    return "Дата: " + std::to_string(day.day()) + "." + std::to_string(day.month()) + "." + std::to_string(day.year()) +
           "\nПрожитых дней: " + std::to_string(v.daysLived) + "\n" + line("Физический: ", Cycle::Physical) +
           line("Эмоциональный: ", Cycle::Emotional) + line("Интеллектуальный: ", Cycle::Intellectual) + "\n";
}

TEST(ReportWriter, OnlyTheBiorhythms)
{
    ReportSelection s;
    s.set(ReportSection::Biorhythms);
    const CivilDate birth{30, 11, 2026};
    const ReportParts text = Compose(ReportFormat::Text, s, {birth, "", ""}, {12, 12, 2026});
    EXPECT_EQ(text.first, "");
    // Birth 30.11.2026, today 12.12.2026: rows start at the birth day of the month within today's
    // month and run to its end, so only 30.12 and 31.12 follow the heading.
    EXPECT_EQ(text.second, "Биоритмы: " + TextRow(birth, {30, 12, 2026}) + TextRow(birth, {31, 12, 2026}));
    // Checks the helper itself: from 30.11 to 31.12 is 31 days lived, and the date is unpadded.
    EXPECT_EQ(TextRow(birth, {31, 12, 2026}).rfind("Дата: 31.12.2026\nПрожитых дней: 31\nФизический: ", 0), 0U);
}

TEST(ReportWriter, BiorhythmRowsByTheBirthDayOfMonth)
{
    ReportSelection s;
    s.set(ReportSection::Biorhythms);
    // Born on the 31st, today in a 30-day month: the heading alone.
    const Person born31{{31, 1, 1990}, "", ""};
    // November has no 31st, so no row exists and the text is the heading alone; the HTML still
    // writes the caption table before the page end.
    EXPECT_EQ(Compose(ReportFormat::Text, s, born31, {15, 11, 2026}).second, "Биоритмы: ");
    EXPECT_EQ(Compose(ReportFormat::Html, s, born31, {15, 11, 2026}).second,
              "<table border=\"0\" width=\"95%\" align=\"center\">\n<tr>\n"
              "<td width=\"65%\" bgcolor=\"#B3B8C8\" class=\"dnews\"><FONT face=\"Tahoma\" color=\"#505050\">\n"
              "<B>Биоритмы:</B></td>\n</tr>\n</table><br>\n" +
                  kPageEnd);
    // Born on the 1st: every day of the month, whatever today's day is.
    const Person born1{{1, 7, 1990}, "", ""};
    const std::string rows = Compose(ReportFormat::Text, s, born1, {15, 2, 2024}).second;
    std::size_t count = 0;
    // Starts the next search one past each match; "Дата: " cannot overlap itself, so this counts
    // rows exactly.
    for (std::size_t at = 0; (at = rows.find("Дата: ", at)) != std::string::npos; ++at)
        ++count;
    // February 2024 is a leap month: 1.2 to 29.2 gives 29 rows, even though today is the 15th.
    EXPECT_EQ(count, 29U);
    EXPECT_NE(rows.find("Дата: 1.2.2024\n"), std::string::npos);
    EXPECT_NE(rows.find("Дата: 29.2.2024\n"), std::string::npos);
    const std::string html = Compose(ReportFormat::Html, s, born1, {15, 2, 2024}).second;
    // In HTML one row's closing tags and the next row's opening tags share a line.
    EXPECT_NE(html.find("</td>\n</tr><tr>\n<td colspan"), std::string::npos);  // rows follow on one line
    EXPECT_NE(html.find("Дата: 1.2.2024<br>Прожитых дней: "), std::string::npos);
}

TEST(ReportWriter, NameNumberZero)
{
    ReportSelection s;
    s.set(ReportSection::NameNumber);
    const Person noName{{15, 3, 1985}, "", ""};
    const ReportParts text = Compose(ReportFormat::Text, s, noName);
    // An empty name gives the not-entered text both as the name-number value and as its
    // description.
    EXPECT_EQ(text.first, "Число имени: Имя не введено\n");
    EXPECT_EQ(text.second, "\nОписания: \nИмя не введено\n\n");
    const ReportParts html = Compose(ReportFormat::Html, s, noName);
    // The HTML summary labels the same entry as the name description.
    EXPECT_EQ(html.first, kHead + "<b>Описание имени: </b>Имя не введено<br></td>\n</tr>\n</table><br>");
    EXPECT_NE(html.second.find("<B>Описание имени:</B></td>"), std::string::npos);
    EXPECT_NE(html.second.find("align=\"left\">\nИмя не введено\n</td>"), std::string::npos);
}

TEST(ReportWriter, NameEntryAndArticle)
{
    ReportSelection s;
    s.set(ReportSection::NameNumber);
    const std::string entry(FindNameEntry("Иван"));
    const ReportParts text = Compose(ReportFormat::Text, s, kIvan);
    EXPECT_EQ(text.first, "Число имени: 2\n");
    // The description is the dictionary entry for the name as typed, a blank line, then the
    // article for number 2.
    EXPECT_EQ(text.second, "\nОписания: \n" + entry + "\n\n" + std::string(NameNumberArticle(2)) + "\n");
    const ReportParts html = Compose(ReportFormat::Html, s, kIvan);
    EXPECT_NE(html.second.find(HtmlLineBreaks(entry) + "<br><br>" + HtmlLineBreaks(NameNumberArticle(2)) + "\n</td>"),
              std::string::npos);
}

TEST(ReportWriter, KabbalahWithAnEmptySurname)
{
    ReportSelection s;
    s.set(ReportSection::Kabbalah);
    const Person noSurname{{15, 3, 1985}, "Иван", ""};
    const ReportParts text = Compose(ReportFormat::Text, s, noSurname);
    // Kabbalah needs both names; an empty surname is enough for the not-entered text.
    EXPECT_EQ(text.first, "Каббала: Имя или фамилия не введены\n");
    EXPECT_EQ(text.second, "\nОписания: \nИмя или фамилия не введены\n\n");
    const ReportParts html = Compose(ReportFormat::Html, s, noSurname);
    EXPECT_NE(html.first.find("<b>Каббала: </b>Имя или фамилия не введены<br>"), std::string::npos);
    EXPECT_NE(html.second.find("align=\"left\">\nИмя или фамилия не введены\n</td>"), std::string::npos);
}

TEST(ReportWriter, HtmlKabbalahReadsTheNamesNowTextKeepsTheLastSum)
{
    ReportSelection s;
    s.set(ReportSection::Kabbalah);
    BirthProfile profile = ProfileOf(kIvan);  // the pass left 332
    const ReportContext edited{"Иван", "Сидоров", {12, 12, 2026}, ","};
    // The text writer prints the sum stored in the profile, 332 from Петров, although the context
    // now says Сидоров.
    EXPECT_EQ(ComposeTextReport(s, profile, edited).first, "Каббала: 332\n");
    // The HTML writer recomputes from the context's names and gets 320.
    EXPECT_EQ(ComposeHtmlReport(s, profile, edited).first, kHead + "<b>Каббала: </b>320<br></td>\n</tr>\n</table><br>");
    // It also stores 320 back into the profile, which is why the profile here is not const.
    EXPECT_EQ(profile.kabbalahText, "320");
    // A text report composed after an HTML one therefore shows 320; swapping the first two calls
    // would change what they expect.
    EXPECT_EQ(ComposeTextReport(s, profile, edited).first, "Каббала: 320\n");
}

TEST(ReportWriter, ManyLineArticlesKeepEveryBreakInHtml)
{
    ReportSelection s;
    s.set(ReportSection::Zodiac);
    const std::string html = Compose(ReportFormat::Html, s, kIvan).second;
    const std::string article(ZodiacArticles(ZodiacSign::Pisces));
    EXPECT_NE(html.find("align=\"left\">\n" + HtmlLineBreaks(article) + "\n</td>"), std::string::npos);
    // Each newline becomes one <br>, blank lines included.
    EXPECT_EQ(HtmlLineBreaks("a\n\nb\n"), "a<br><br>b<br>");
    // Markup characters pass through unchanged; this helper does no escaping.
    EXPECT_EQ(HtmlLineBreaks("<&>"), "<&>");
}

TEST(ReportWriter, FirstPartLabelsInOrder)
{
    // The summary holds 17 lines in a fixed order, ending with the famous people of the eastern
    // year.
    const ReportParts text = Compose(ReportFormat::Text, ReportSelection::All(), kIvan);
    const std::string expected =
        "Знак зодиака: Рыбы( лат. \"Pisces\" )\n"
        "Друидов: Липа\n"
        "Японский: Год Синего Вола(Быка)\n"
        "Египетский: Озирис\n"
        "Число имени: 2\n"
        "Профессии: Писатели, актеры, музыканты\n"
        "Зороастрийский: Барсук\n"
        "Корейский: Пудель\n"
        "Гастрономический: Виноград, яблоки, гранаты\n"
        "Цветочный: Лилия\n"
        "Стихия: Вода\n"
        "Недостатки: Неверие в себя. Доверяйте своим оценкам, иначе станете жертвой манипуляторов.\n"
        "Шуточный гороскоп по граблям: " +
        std::string(RakesJoke(ZodiacSign::Pisces)) +
        "\n"
        "Наиболее подходящие цвета: Цвет морской волны, бледно-лиловый, синий, стальной, красно-фиолетовый.\n"
        "Каббала: 332\n"
        "Система Пифагора: 13\n"
        "В год Вола(Быка) родились:" +
        std::string(EasternFamousPeople(EasternAnimal::Ox)) + "\n";
    EXPECT_EQ(text.first, expected);
}

TEST(ReportContent, ThePdfSpeaksAsTheHtmlAndEveryFormatHasTheSameDescriptions)
{
    ReportSelection s = ReportSelection::All();
    const ReportContext edited{"Иван", "Сидоров", {12, 12, 2026}, ","};
    // Two profiles, because composing the PDF writes the recomputed sum back; with one shared
    // profile the text summary would show 320 too.
    BirthProfile forText = ProfileOf(kIvan);
    BirthProfile forPdf = ProfileOf(kIvan);
    const ReportContent text = ComposeReportContent(ReportFormat::Text, s, forText, edited);
    const ReportContent pdf = ComposeReportContent(ReportFormat::Pdf, s, forPdf, edited);
    // Seventeen entries, one per text summary line; index 14 is the Kabbalah line.
    ASSERT_EQ(text.summary.size(), 17U);
    ASSERT_EQ(pdf.summary.size(), 17U);
    EXPECT_EQ(text.summary[14].value, "332");  // the last pass's sum
    EXPECT_EQ(pdf.summary[14].value, "320");   // the names as they are now
    EXPECT_EQ(forPdf.kabbalahText, "320");

    std::vector<std::string> headings;
    for (const ReportArticle& article : pdf.articles)
        headings.push_back(article.heading);
    // Fourteen articles for seventeen summary lines: not every summary line has a description.
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Зодиакальный",
                                        "Друидов",
                                        "Японский",
                                        "Египетский",
                                        "Описание имени",
                                        "Профессии",
                                        "Зороастрийский",
                                        "Корейский",
                                        "Гастрономический",
                                        "Цветочный",
                                        "Стихия",
                                        "Каббала",
                                        "Система Пифагора",
                                        "Биоритмы"}));
    for (std::size_t i = 0; i < pdf.articles.size(); ++i) {
        // Text and PDF share each article's body and lead; they differ only in how the text around
        // those is laid out.
        EXPECT_EQ(pdf.articles[i].text, text.articles[i].text) << headings[i];
        EXPECT_EQ(pdf.articles[i].lead, text.articles[i].lead) << headings[i];
    }
    EXPECT_EQ(pdf.articles[4].lead, FindNameEntry("Иван"));
    // Born on the 15th with today 12.12.2026: rows 15.12 to 31.12, 17 in all.
    EXPECT_EQ(pdf.articles.back().rows.size(), 17U);  // 15.12 .. 31.12
    EXPECT_TRUE(pdf.picture);
    EXPECT_EQ(pdf.sign, ZodiacSign::Pisces);
    EXPECT_EQ(pdf.birth, (CivilDate{15, 3, 1985}));

    // The cells are formatted with the comma separator. The row text joins the labelled cells with
    // the given separator, and each cycle cell is followed by a space.
    const BiorhythmRowCells cells = BiorhythmCells(pdf.articles.back().rows[0], ",");
    EXPECT_EQ(cells.date, "15.12.2026");
    EXPECT_EQ(BiorhythmRowText(pdf.articles.back().rows[0], ",", "|"),
              "Дата: 15.12.2026|Прожитых дней: " + cells.daysLived + "|Физический: " + cells.cycles[0] +
                  " |Эмоциональный: " + cells.cycles[1] + " |Интеллектуальный: " + cells.cycles[2] + " |");
}

// Whole reports against files kept beside this test (Windows-1251, as written). With
// ORBILUNE_UPDATE_GOLDEN=1 the files are written anew instead and the test fails, so that a run
// that compared nothing is never taken for a pass; read the change before committing.
void ExpectGolden(const std::string& name, const ReportParts& parts)
{
    // The reference files are read from the source tree, not the build directory.
    const std::string path = std::string(ORBILUNE_SOURCE_DIR) + "/tests/core/report/golden/" + name;
    // If encoding fails, the check stops before any file is read or written.
    const Windows1251Result bytes = EncodeWindows1251(parts.whole());
    ASSERT_TRUE(bytes.ok()) << bytes.errorMessage();
    // Only the presence of the variable is tested, so any value, even 0, rewrites the files.
    if (std::getenv("ORBILUNE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << bytes.bytes;
        ADD_FAILURE() << name << " written anew; run again without ORBILUNE_UPDATE_GOLDEN to compare";
        return;
    }
    std::ifstream file(path, std::ios::binary);
    // A missing reference file is a fatal failure that names the path.
    ASSERT_TRUE(file) << path;
    std::ostringstream expected;
    expected << file.rdbuf();
    // Compared byte for byte, so line endings and encoding count too.
    EXPECT_EQ(bytes.bytes, expected.str()) << name;
}

TEST(ReportWriter, GoldenReports)
{
    // In November this person has no biorhythm rows, so these files cover that case in both
    // formats.
    const Person born31{{31, 1, 1990}, "Мария", "Сидорова"};
    // Empty names with a birth year of 1920; checked in text only.
    const Person noNames{{1, 1, 1920}, "", ""};
    ExpectGolden("all-15.03.1985.html", Compose(ReportFormat::Html, ReportSelection::All(), kIvan));
    ExpectGolden("all-15.03.1985.txt", Compose(ReportFormat::Text, ReportSelection::All(), kIvan));
    ExpectGolden("all-31.01.1990-november.txt",
                 Compose(ReportFormat::Text, ReportSelection::All(), born31, {15, 11, 2026}));
    ExpectGolden("all-31.01.1990-november.html",
                 Compose(ReportFormat::Html, ReportSelection::All(), born31, {15, 11, 2026}));
    ExpectGolden("all-01.01.1920-no-names.txt", Compose(ReportFormat::Text, ReportSelection::All(), noNames));
}

}  // namespace
}  // namespace orbilune
