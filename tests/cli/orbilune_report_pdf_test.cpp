// orbilune-report --format pdf: the file read back with poppler's tools, as a PDF viewer reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/profile/calculation_pass.h"
#include "core/report/report_content.h"
#include "tests/cli/report_program.h"

namespace orbilune {
namespace {

using testing::Compact;
using testing::FirstPieceOutOfOrder;
using testing::ProgramRun;
using testing::RunProgram;
using testing::RunReport;

class PdfReport : public testing::ReportProgramTest {
protected:
    static ReportContent Expected(const ReportSelection& selection, const CivilDate& birth, const std::string& name,
                                  const std::string& surname)
    {
        BirthProfile profile =
            RunCalculationPass({}, birth, PassNames::Plain(name, surname), {12, 12, 2026}, ".").profile;
        return ComposeReportContent(ReportFormat::Pdf, selection, profile, {name, surname, {12, 12, 2026}, "."});
    }
};

// Every page ends with its number; the text of the pages without those footers, in order.
std::string TextWithoutFooters(const testing::PdfReading& pdf)
{
    std::string text;
    for (std::size_t i = 0; i < pdf.pageTexts.size(); ++i) {
        const std::string footer = "Страница" + std::to_string(i + 1) + "из" + std::to_string(pdf.pageTexts.size());
        std::string page = Compact(pdf.pageTexts[i]);
        EXPECT_TRUE(page.ends_with(footer)) << "page " << i + 1 << ": " << pdf.pageTexts[i];
        text += page.substr(0, page.size() - std::min(page.size(), footer.size()));
    }
    return text;
}

TEST_F(PdfReport, TheWholeReportReadsBackInOrderOnA4WithItsFontsAndPicture)
{
    const std::filesystem::path path = m_folder / "Отчет Ивана.pdf";
    const ProgramRun run = report({"--birth",
                                   "15.03.1985",
                                   "--name",
                                   "Иван",
                                   "--surname",
                                   "Петров",
                                   "--today",
                                   "12.12.2026",
                                   "--format",
                                   "pdf",
                                   "--output",
                                   path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // The picture is inside: nothing is written beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);

    const testing::PdfReading pdf = testing::ReadPdf(path);
    ASSERT_TRUE(pdf.read);
    EXPECT_NE(pdf.pageSize.find("(A4)"), std::string::npos) << pdf.pageSize;
    EXPECT_EQ(pdf.title, "Orbilune: Иван Петров, 15.03.1985");
    EXPECT_GE(pdf.pages, 5);
    EXPECT_EQ(pdf.pageTexts.size(), static_cast<std::size_t>(pdf.pages));
    ASSERT_FALSE(pdf.fonts.empty());
    for (const testing::PdfFont& font : pdf.fonts)
        EXPECT_TRUE(font.embedded) << font.name;
    ASSERT_EQ(pdf.images.size(), 1U);
    EXPECT_EQ(pdf.images[0].page, 1);
    EXPECT_EQ(pdf.images[0].width, 123);
    EXPECT_EQ(pdf.images[0].height, 92);

    const ReportContent content = Expected(ReportSelection::All(), {15, 3, 1985}, "Иван", "Петров");
    EXPECT_EQ(FirstPieceOutOfOrder(testing::ExpectedPdfPieces(content), TextWithoutFooters(pdf)), "");
    // Page 1 is the summary at a glance; the descriptions start on page 2.
    const std::string first = Compact(pdf.pageTexts[0]);
    EXPECT_NE(first.find(Compact(content.summary.back().label + content.summary.back().value)), std::string::npos);
    EXPECT_EQ(first.find("Зодиакальный"), std::string::npos);
    EXPECT_TRUE(Compact(pdf.pageTexts[1]).starts_with("Зодиакальный")) << pdf.pageTexts[1];
}

TEST_F(PdfReport, ChosenSectionsWithoutNamesOrPicture)
{
    struct Case {
        std::string sections;
        ReportSelection selection;
        std::size_t descriptionsFrom;  // the page the first description starts on
    };
    const std::vector<Case> cases = {
        // The summary on page 1, the two descriptions after it.
        {"druid,kabbalah", ReportSelection().set(ReportSection::Druid).set(ReportSection::Kabbalah), 2},
        // No summary: the rows right under the title, on one page.
        {"biorhythms", ReportSelection().set(ReportSection::Biorhythms), 1},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = m_folder / (c.sections + ".pdf");
        const ProgramRun run = report({"--birth",
                                       "7.1.1920",
                                       "--today",
                                       "12.12.2026",
                                       "--sections",
                                       c.sections,
                                       "--format",
                                       "pdf",
                                       "--output",
                                       path});
        ASSERT_EQ(run.status, 0) << c.sections << ": " << run.err;
        const testing::PdfReading pdf = testing::ReadPdf(path);
        ASSERT_TRUE(pdf.read) << c.sections;
        ASSERT_GE(pdf.pages, static_cast<int>(c.descriptionsFrom)) << c.sections;
        EXPECT_EQ(pdf.pageTexts.size(), static_cast<std::size_t>(pdf.pages));
        EXPECT_TRUE(pdf.images.empty()) << c.sections;
        EXPECT_EQ(pdf.title, "Orbilune: 07.01.1920");
        const ReportContent content = Expected(c.selection, {7, 1, 1920}, "", "");
        EXPECT_EQ(FirstPieceOutOfOrder(testing::ExpectedPdfPieces(content), TextWithoutFooters(pdf)), "") << c.sections;
        // The description's heading and text, not the summary's line of the same name.
        const ReportArticle& article = content.articles.front();
        const std::string start = Compact(
            article.heading + (article.rows.empty() ? article.text.substr(0, article.text.find('\n')) : "Дата"));
        const std::string page = Compact(pdf.pageTexts[c.descriptionsFrom - 1]);
        EXPECT_NE(page.find(start), std::string::npos) << c.sections;
        if (c.descriptionsFrom > 1) {
            EXPECT_EQ(Compact(pdf.pageTexts[0]).find(start), std::string::npos) << c.sections;
        }
    }
    EXPECT_EQ(testing::ReadPdf(m_folder / "biorhythms.pdf").pages, 1);
    const std::string kabbalah = Compact(testing::ReadPdf(m_folder / "druid,kabbalah.pdf").pageTexts.back());
    EXPECT_NE(kabbalah.find("Каббала"), std::string::npos);
    EXPECT_NE(kabbalah.find(Compact(kNoNameOrSurname)), std::string::npos);
}

// A paragraph running over a page break has each of its lines on one page only: the text a PDF
// viewer finds and copies has no line twice, with or without names, the biorhythms' table on one
// page or on two.
TEST_F(PdfReport, NoLineIsWrittenOutTwice)
{
    struct Case {
        std::string birth;
        CivilDate date;
        std::string name;
        std::string surname;
    };
    const std::vector<Case> cases = {
        {"15.03.1985", {15, 3, 1985}, "Иван", "Петров"},
        {"31.01.1990", {31, 1, 1990}, "", ""},
        // From the first of the month: the table runs over onto a page of its own, header and all.
        {"01.01.1920", {1, 1, 1920}, "Мария", ""},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = m_folder / (c.birth + ".pdf");
        std::vector<std::string> arguments = {
            "--birth", c.birth, "--today", "12.12.2026", "--format", "pdf", "--output", path};
        if (!c.name.empty())
            arguments.insert(arguments.end(), {"--name", c.name});
        if (!c.surname.empty())
            arguments.insert(arguments.end(), {"--surname", c.surname});
        const ProgramRun run = report(arguments);
        ASSERT_EQ(run.status, 0) << c.birth << ": " << run.err;
        const testing::PdfReading pdf = testing::ReadPdf(path);
        ASSERT_TRUE(pdf.read) << c.birth;
        const ReportContent content = Expected(ReportSelection::All(), c.date, c.name, c.surname);
        EXPECT_EQ(testing::FirstLineReadTwice(pdf, content), "") << c.birth;
        EXPECT_EQ(FirstPieceOutOfOrder(testing::ExpectedPdfPieces(content), TextWithoutFooters(pdf)), "") << c.birth;
    }
}

TEST_F(PdfReport, WithoutOutputToAPipeButNotToATerminal)
{
    const std::vector<std::string> arguments = {"--birth", "1.1.2000", "--sections", "zodiac", "--format", "pdf"};
    const ProgramRun piped = report(arguments);
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(piped.out.starts_with("%PDF-"));
    EXPECT_NE(piped.out.find("%%EOF"), std::string::npos);

    const ProgramRun screen = RunProgram(ORBILUNE_REPORT_PROGRAM, arguments, m_folder, {}, true);
    EXPECT_EQ(screen.status, 2);
    EXPECT_NE(screen.err.find("--output"), std::string::npos) << screen.err;
}

TEST_F(PdfReport, FileErrorsKeepTheOldFile)
{
    const std::filesystem::path path = m_folder / "report.pdf";
    std::ofstream(path) << "old";
    const ProgramRun folder = report({"--birth", "1.1.2000", "--format", "pdf", "--output", m_folder});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("по этому пути находится папка"), std::string::npos) << folder.err;
    const ProgramRun missing =
        report({"--birth", "1.1.2000", "--format", "pdf", "--output", m_folder / "no" / "report.pdf"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("нет такой папки"), std::string::npos) << missing.err;
    std::ifstream old(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
}

// The HTML and text reports load no Qt library, which takes longer to load than they take to
// write: Qt Core only for a locale name the program's table does not cover, Qt Gui only for a PDF.
// A program copied away from its modules still writes them, and says what a PDF lacks.
TEST_F(PdfReport, QtLoadsOnlyWhenNeeded)
{
    const std::vector<std::string> html = {"--birth", "1.1.2000", "--sections", "zodiac,biorhythms"};
    const ProgramRun plain = report(html, {"LD_DEBUG=files"});
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err.find("libQt6"), std::string::npos);
    EXPECT_NE(plain.out.find("Физический: "), std::string::npos);

    // Serbian in Latin letters: a modifier, so Qt Core is asked, and gives its comma.
    const ProgramRun latin = report(html, {"LC_ALL=sr_RS@latin", "LD_DEBUG=files"});
    ASSERT_EQ(latin.status, 0);
    EXPECT_NE(latin.err.find("libQt6Core"), std::string::npos);
    EXPECT_EQ(latin.err.find("libQt6Gui"), std::string::npos);
    const std::string percent = latin.out.substr(latin.out.find("Физический: ") + std::string("Физический: ").size());
    EXPECT_EQ(percent.substr(percent.find_first_not_of("0123456789"), 1), ",") << percent.substr(0, 20);

    const ProgramRun pdfLoads =
        report({"--birth", "1.1.2000", "--format", "pdf", "--output", "r.pdf"}, {"LD_DEBUG=files"});
    ASSERT_EQ(pdfLoads.status, 0);
    EXPECT_NE(pdfLoads.err.find("libQt6Gui"), std::string::npos);

    const std::filesystem::path alone = m_folder / "orbilune-report";
    std::filesystem::copy_file(ORBILUNE_REPORT_PROGRAM, alone);
    EXPECT_EQ(RunReport(html, m_folder, {}, alone).status, 0);
    const ProgramRun pdf =
        RunReport({"--birth", "1.1.2000", "--format", "pdf", "--output", "r2.pdf"}, m_folder, {}, alone);
    EXPECT_EQ(pdf.status, 1);
    EXPECT_NE(pdf.err.find("orbilune-report-pdf.so"), std::string::npos) << pdf.err;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "r2.pdf"));
    const ProgramRun unusual = RunReport(html, m_folder, {"LC_ALL=sr_RS@latin"}, alone);
    EXPECT_EQ(unusual.status, 1);
    EXPECT_NE(unusual.err.find("orbilune-report-locale.so"), std::string::npos) << unusual.err;
}

}  // namespace
}  // namespace orbilune
