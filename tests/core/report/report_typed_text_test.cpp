// The user's own text in reports: the people of the compatibility section go into the HTML as
// text, into a Windows-1251 file with every letter kept or nearly kept, and under one caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/windows1251.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_writer.h"

namespace orbilune {
namespace {

struct Pair {
    ComparedPerson first;
    ComparedPerson second;
};

ReportParts Compose(ReportFormat format, const Pair& pair, bool toWindows1251)
{
    BirthProfile profile =
        RunCalculationPass(
            {}, pair.first.birth, PassNames::Plain(pair.first.name, pair.first.surname), {12, 12, 2026}, ",")
            .profile;
    ReportContext context{pair.first.name, pair.first.surname, {12, 12, 2026}, ","};
    context.first = &pair.first;
    context.second = &pair.second;
    context.toWindows1251 = toWindows1251;
    const ReportSelection s = ReportSelection::All();
    return format == ReportFormat::Html ? ComposeHtmlReport(s, profile, context)
                                        : ComposeTextReport(s, profile, context);
}

// Each of the four names with `mark` after it; marks that count nothing leave every reading as it is.
Pair Marked(const std::string& mark)
{
    return {{{15, 3, 1985}, "Анна" + mark, "Ли" + mark}, {{1, 1, 1990}, "Иван" + mark, "Ким" + mark}};
}

std::string People(const std::string& mark)
{
    return "Анна" + mark + " Ли" + mark + ", 15.03.1985 – Иван" + mark + " Ким" + mark + ", 01.01.1990";
}

// `whole` with the first `from` replaced by `to`.
std::string Replaced(std::string whole, const std::string& from, const std::string& to)
{
    const std::size_t at = whole.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? whole : whole.replace(at, from.size(), to);
}

std::size_t Count(const std::string& text, const std::string& word)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

TEST(ReportTypedText, MarkupCharactersInNamesAreEscapedInHtmlAndKeptInText)
{
    const std::string plainHtml = Compose(ReportFormat::Html, Marked(""), false).whole();
    const std::string plainText = Compose(ReportFormat::Text, Marked(""), false).whole();
    const struct {
        std::string typed;
        std::string escaped;
    } cases[] = {{"<", "&lt;"}, {">", "&gt;"}, {"&", "&amp;"}, {"\"", "&quot;"}, {"</>", "&lt;/&gt;"}};
    for (const auto& c : cases) {
        for (bool toWindows1251 : {false, true}) {
            EXPECT_EQ(Compose(ReportFormat::Html, Marked(c.typed), toWindows1251).whole(),
                      Replaced(plainHtml, People(""), People(c.escaped)))
                << c.typed;
            EXPECT_EQ(Compose(ReportFormat::Text, Marked(c.typed), toWindows1251).whole(),
                      Replaced(plainText, People(""), People(c.typed)))
                << c.typed;
        }
    }
}

TEST(ReportTypedText, TheCompatibilitySectionHasOneCaptionInEveryFormat)
{
    const Pair pair = Marked("");
    const Compatibility c = ComposeCompatibility(pair.first, pair.second, CycleSet::Program, ",");
    const std::string text = Compose(ReportFormat::Text, pair, false).second;
    EXPECT_NE(text.find("Совместимость: " + People("") + "\n\n" + CompatibilityPartsText(c) + "\n\n"),
              std::string::npos);
    EXPECT_EQ(Count(text, "Совместимость"), 1U);
    const std::string html = Compose(ReportFormat::Html, pair, false).second;
    EXPECT_NE(html.find("<B>Совместимость:</B>"), std::string::npos);
    EXPECT_NE(html.find(">\n" + People("") + "<br><br>Знаки Зодиака: "), std::string::npos);
    EXPECT_EQ(Count(html, "Совместимость"), 1U);

    BirthProfile profile =
        RunCalculationPass({}, pair.first.birth, PassNames::Plain("", ""), {12, 12, 2026}, ",").profile;
    ReportContext context{"", "", {12, 12, 2026}, ","};
    context.first = &pair.first;
    context.second = &pair.second;
    const ReportContent pdf =
        ComposeReportContent(ReportFormat::Pdf, ReportSelection().set(ReportSection::Compatibility), profile, context);
    ASSERT_EQ(pdf.articles.size(), 1U);
    EXPECT_EQ(pdf.articles[0].heading, "Совместимость");
    EXPECT_EQ(pdf.articles[0].typed, People(""));
    EXPECT_EQ(pdf.articles[0].text, CompatibilityPartsText(c));
}

TEST(ReportTypedText, LettersWindows1251LacksAreKeptInHtmlAndNearlyKeptInText)
{
    const Pair pair{{{15, 3, 1985}, "José", "Straße"}, {{1, 1, 1990}, "漢", "Ελένη"}};
    const std::string people = "José Straße, 15.03.1985 – 漢 Ελένη, 01.01.1990";

    // In UTF-8 nothing needs replacing.
    const ReportParts utf8Html = Compose(ReportFormat::Html, pair, false);
    const ReportParts utf8Text = Compose(ReportFormat::Text, pair, false);
    EXPECT_NE(utf8Html.second.find(people), std::string::npos);
    EXPECT_NE(utf8Text.second.find(people), std::string::npos);
    EXPECT_TRUE(utf8Html.replaced.empty());
    EXPECT_TRUE(utf8Text.replaced.empty());

    // The HTML file refers to each by number; everything else is the same page.
    const ReportParts html = Compose(ReportFormat::Html, pair, true);
    EXPECT_EQ(html.whole(),
              Replaced(utf8Html.whole(),
                       people,
                       "Jos&#233; Stra&#223;e, 15.03.1985 – &#28450; &#917;&#955;&#941;&#957;&#951;, 01.01.1990"));
    EXPECT_TRUE(EncodeWindows1251(html.whole()).ok());
    EXPECT_TRUE(html.replaced.empty());

    // The text file takes the nearest forms, lists them, and reads the names as typed: the name
    // numbers of "José" and "漢" stay what they are in UTF-8.
    const ReportParts text = Compose(ReportFormat::Text, pair, true);
    EXPECT_EQ(text.whole(), Replaced(utf8Text.whole(), people, "Jose Strasse, 15.03.1985 – ? ?????, 01.01.1990"));
    EXPECT_TRUE(EncodeWindows1251(text.whole()).ok());
    const std::vector<Windows1251Replacement> replaced = {
        {U'é', "e"}, {U'ß', "ss"}, {U'漢', "?"}, {U'Ε', "?"}, {U'λ', "?"}, {U'έ', "?"}, {U'ν', "?"}, {U'η', "?"}};
    EXPECT_EQ(text.replaced, replaced);
}

}  // namespace
}  // namespace orbilune
