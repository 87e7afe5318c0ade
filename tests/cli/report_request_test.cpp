// orbilune-report's arguments read into a request, without starting the program.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_request.h"
#include "core/base/utf8.h"

namespace orbilune {
namespace {

using Args = std::vector<std::string>;

// Sets each listed section on a freshly made ReportSelection, so an expected request can be given
// a selection to compare with the parser's.
ReportSelection Sections(std::initializer_list<ReportSection> sections)
{
    ReportSelection selection;
    for (ReportSection section : sections)
        selection.set(section);
    return selection;
}

// Each case parses its arguments and compares the whole request with a default ReportRequest
// changed by its lambda, so every field the lambda leaves alone must still hold its default after
// parsing.
TEST(ReportRequest, ValidArgumentsGiveTheRequest)
{
    const struct {
        Args args;
        std::function<void(ReportRequest&)> expect;  // applied to a request of defaults
    } cases[] = {
        {{"--birth", "7.3.1985"},
         [](ReportRequest& r) {
             // A day and month without leading zeros are read the same as the padded "07.03.1985"
             // of the next case.
             r.birth = CivilDate{7, 3, 1985};
         }},
        {{"--birth=07.03.1985", "--name=Иван", "--surname", "Петров"},
         [](ReportRequest& r) {
             // The "--opt=value" and "--opt value" forms can be mixed in one command line.
             r.birth = CivilDate{7, 3, 1985};
             r.name = "Иван";
             r.surname = "Петров";
         }},
        // The years' edges, the leap day of 2000 and a first name as long as the field allows.
        {{"--birth", "1.1.1900", "--name", "Абвгдежзийклмноп"},
         [](ReportRequest& r) {
             // The length is counted in characters: these 16 Cyrillic letters take 32 bytes in
             // UTF-8 and are accepted, while the 17-letter name in the refusal test is not.
             r.birth = CivilDate{1, 1, 1900};
             r.name = "Абвгдежзийклмноп";
         }},
        {{"--birth", "29.02.2000"},
         [](ReportRequest& r) {
             // 2000 is a leap year because it divides by 400, while 29.02.1900 and 29.02.2100 are
             // refused below.
             r.birth = CivilDate{29, 2, 2000};
         }},
        {{"--birth", "31.12.2100"},
         [](ReportRequest& r) {
             r.birth = CivilDate{31, 12, 2100};
         }},
        // Every option at once; --today may lie outside the birth years.
        {{"--birth",
          "15.3.1985",
          "--format",
          "text",
          "--sections",
          "zodiac,compatibility",
          "--today",
          "1.1.0001",
          "--cycles",
          "classic",
          "--output",
          "отчет.txt",
          "--partner-birth",
          "31.1.1990",
          "--partner-name",
          "Мария",
          "--partner-surname",
          "Сидорова"},
         [](ReportRequest& r) {
             // Naming compatibility in --sections sets compatibilityNamed, and a second person is
             // given, so the refusal for compatibility without --partner-birth does not apply.
             r.birth = CivilDate{15, 3, 1985};
             r.format = OutputFormat::Text;
             r.selection = Sections({ReportSection::Zodiac, ReportSection::Compatibility});
             r.compatibilityNamed = true;
             // Year 1 is accepted for --today, although 1.1.0000 is refused in the next test.
             r.today = CivilDate{1, 1, 1};
             r.cycles = CycleSet::Classic;
             r.output = "отчет.txt";
             r.partnerBirth = CivilDate{31, 1, 1990};
             r.partnerName = "Мария";
             r.partnerSurname = "Сидорова";
         }},
        // A repeated option: the last one counts, --sections included.
        {{"--format",
          "text",
          "--birth",
          "1.1.1990",
          "--format",
          "pdf",
          "--sections",
          "compatibility",
          "--sections",
          "druid,picture",
          "--cycles",
          "classic",
          "--cycles",
          "program"},
         [](ReportRequest& r) {
             // The last --cycles is "program" and the lambda leaves cycles alone, so program is
             // the default; compatibilityNamed stays false because the last --sections drops
             // compatibility.
             r.birth = CivilDate{1, 1, 1990};
             r.format = OutputFormat::Pdf;
             r.selection = Sections({ReportSection::Druid, ReportSection::Picture});
         }},
        {{"--birth", "1.1.1990", "--format=json"},
         [](ReportRequest& r) {
             r.birth = CivilDate{1, 1, 1990};
             r.format = OutputFormat::Json;
         }},
        // "all" takes everything, and without a second person leaves compatibility to the report.
        {{"--birth", "1.1.1990", "--sections", "druid,all", "--format", "html"},
         [](ReportRequest& r) {
             // Only the birth changes, so html must be the default format and "druid,all" must
             // give the default selection.
             r.birth = CivilDate{1, 1, 1990};
         }},
        {{"--birth", "1.1.1990", "--sections", "all,compatibility", "--partner-birth", "2.2.1992"},
         [](ReportRequest& r) {
             // Selection stays at its default because "all" already takes compatibility, yet
             // naming it still sets compatibilityNamed, and the partner's birth satisfies it.
             r.birth = CivilDate{1, 1, 1990};
             r.partnerBirth = CivilDate{2, 2, 1992};
             r.compatibilityNamed = true;
         }},
        // The person's name is kept as typed: the book compares it in its own way.
        {{"--person", " семён  ЁЛКИН ", "--today=29.02.2024"},
         [](ReportRequest& r) {
             // Leading, trailing and doubled spaces and the capitals survive as typed; --today in
             // the "=" form takes the 2024 leap day.
             r.person = " семён  ЁЛКИН ";
             r.today = CivilDate{29, 2, 2024};
         }},
        {{"--person=Ёлкин", "--name", "", "--partner-birth", "1.1.1990"},
         [](ReportRequest& r) {
             // An empty --name with --person is not refused, unlike "--name Иван" in the next
             // test, and the name stays at its default; --partner-birth is allowed beside
             // --person.
             r.person = "Ёлкин";
             r.partnerBirth = CivilDate{1, 1, 1990};
         }},
        // --help and --version end the reading: what follows them is not looked at.
        {{"--help", "--birth", "31.02.1985"}, [](ReportRequest& r) { r.help = true; }},
        {{"--format", "text", "-h"},
         [](ReportRequest& r) {
             // The short -h counts as --help, and the --format read before it is kept.
             r.format = OutputFormat::Text;
             r.help = true;
         }},
        {{"--version", "--colour"}, [](ReportRequest& r) { r.version = true; }},
    };
    for (const auto& c : cases) {
        // The arguments are printed once per case, so a failure names the command line that broke.
        const std::string shown = ::testing::PrintToString(c.args);
        const Result<ReportRequest> parsed = ParseReportRequest(c.args);
        // ASSERT stops at the first case that fails to parse and shows the parser's reason.
        ASSERT_TRUE(parsed.ok()) << shown << ": " << parsed.reason();
        ReportRequest expected;
        c.expect(expected);
        // The whole request is compared at once through its operator==, not field by field.
        EXPECT_TRUE(*parsed == expected) << shown;
    }
}

// Every case must fail with exactly the given text, which is the reason for the first bad argument
// in the order they are read.
TEST(ReportRequest, BadArgumentsAreRefusedWithTheFirstReason)
{
    // This hint follows the --today errors too, although their wording differs from that for a
    // birth date.
    const std::string badBirth = " (нужно ДД.ММ.ГГГГ)";
    const std::string years = "год рождения должен быть от 1900 до 2100";
    const std::string longName = "имя длиннее 16 знаков";
    const std::string blankPerson = "пустое имя в --person";
    const struct {
        Args args;
        std::string reason;
    } cases[] = {
        {{}, "не задана дата рождения (--birth ДД.ММ.ГГГГ или --person)"},
        {{"--name", "Иван", "--today", "1.1.2026"}, "не задана дата рождения (--birth ДД.ММ.ГГГГ или --person)"},
        {{"--birth"}, "у параметра --birth нет значения"},
        {{"--birth", "1.1.1990", "--output"}, "у параметра --output нет значения"},
        {{"--birth", "15.3.1985", "--colour", "red"}, "неизвестный параметр \"--colour\""},
        {{"--foo=1", "--birth", "1.1.1990"}, "неизвестный параметр \"--foo\""},
        {{"--birth", "1.1.1990", "--foo"}, "неизвестный параметр \"--foo\""},
        {{"--birth", "1.1.1990", "report.html"}, "непонятный аргумент \"report.html\""},
        {{"-b", "1.1.1990"}, "непонятный аргумент \"-b\""},
        {{"--birth", "31.02.1985"}, "такой даты рождения нет: \"31.02.1985\"" + badBirth},
        {{"--birth", "29.02.1900"}, "такой даты рождения нет: \"29.02.1900\"" + badBirth},
        {{"--birth", "29.02.2100"}, "такой даты рождения нет: \"29.02.2100\"" + badBirth},
        {{"--birth", "1985-03-15"}, "такой даты рождения нет: \"1985-03-15\"" + badBirth},
        {{"--birth", "15.3.85"}, "такой даты рождения нет: \"15.3.85\"" + badBirth},
        {{"--birth", "015.3.1985"}, "такой даты рождения нет: \"015.3.1985\"" + badBirth},
        {{"--birth", "1.1.1990\n"}, "такой даты рождения нет: \"1.1.1990\\n\"" + badBirth},
        {{"--birth", "+1.1.1990"}, "такой даты рождения нет: \"+1.1.1990\"" + badBirth},
        {{"--birth", "31.12.1899"}, years},
        {{"--birth", "1.1.2101"}, years},
        {{"--birth", "1.1.1990", "--partner-birth", "1.1.1899"}, years},
        {{"--birth", "15.3.1985", "--name", "Абвгдежзийклмнопр"}, longName},
        {{"--birth", "15.3.1985", "--partner-name", "Абвгдежзийклмнопр"}, longName},
        {{"--birth", "15.3.1985", "--sections", "zodiac,stars"}, "неизвестный раздел \"stars\" в --sections"},
        {{"--birth", "15.3.1985", "--sections", "zodiac,"}, "неизвестный раздел \"\" в --sections"},
        {{"--birth", "15.3.1985", "--sections="}, "неизвестный раздел \"\" в --sections"},
        {{"--birth", "15.3.1985", "--format", "doc"}, "формат бывает html, text, pdf, json или ics, а не \"doc\""},
        {{"--birth", "15.3.1985", "--format", "HTML"}, "формат бывает html, text, pdf, json или ics, а не \"HTML\""},
        {{"--birth", "15.3.1985", "--cycles", "23"}, "циклы бывают program или classic, а не \"23\""},
        {{"--birth", "15.3.1985", "--today", "30.02.2026"}, "такой даты нет: \"30.02.2026\"" + badBirth},
        {{"--birth", "15.3.1985", "--today", "1.1.0000"}, "такой даты нет: \"1.1.0000\"" + badBirth},
        {{"--birth", "15.3.1985", "--output", ""}, "пустое имя файла в --output"},
        {{"--birth", "15.3.1985", "--output="}, "пустое имя файла в --output"},
        // A blank name would find everyone in the book.
        {{"--person", ""}, blankPerson},
        {{"--person=   "}, blankPerson},
        {{"--person", "\t \xC2\xA0\n"}, blankPerson},
        {{"--person", "Ёлкин", "--person", " "}, blankPerson},
        {{"--person", "Ёлкин", "--birth", "1.1.1990"},
         "--person уже задает дату, имя и фамилию: --birth, --name и --surname с ним не нужны"},
        {{"--person", "Ёлкин", "--name", "Иван"},
         "--person уже задает дату, имя и фамилию: --birth, --name и --surname с ним не нужны"},
        {{"--surname", "Ёлкин", "--person", "Семён"},
         "--person уже задает дату, имя и фамилию: --birth, --name и --surname с ним не нужны"},
        {{"--birth", "15.3.1985", "--partner-name", "Мария"},
         "не задана дата рождения второго человека (--partner-birth ДД.ММ.ГГГГ)"},
        {{"--person", "Ёлкин", "--partner-surname", "Сидорова"},
         "не задана дата рождения второго человека (--partner-birth ДД.ММ.ГГГГ)"},
        {{"--birth", "15.3.1985", "--sections", "compatibility"},
         "для раздела compatibility нужен второй человек (--partner-birth)"},
        {{"--birth", "15.3.1985", "--sections", "all,compatibility"},
         "для раздела compatibility нужен второй человек (--partner-birth)"},
        // The first bad argument is the one named; a later --help does not hide it.
        {{"--birth", "31.02.1985", "--format", "doc", "--help"}, "такой даты рождения нет: \"31.02.1985\"" + badBirth},
    };
    // Each case is checked independently; a case that parses stops the loop, since a reason would
    // mean nothing then.
    for (const auto& c : cases) {
        const Result<ReportRequest> parsed = ParseReportRequest(c.args);
        ASSERT_FALSE(parsed.ok()) << ::testing::PrintToString(c.args);
        // The reason must match exactly, including the quoted argument and any escaped newline.
        EXPECT_EQ(parsed.reason(), c.reason) << ::testing::PrintToString(c.args);
    }
    // A long value is cut in the message, not echoed whole.
    const Result<ReportRequest> longValue =
        ParseReportRequest({"--birth", "1.1.1990", "--format", std::string(1000, 'x')});
    ASSERT_FALSE(longValue.ok());
    // size() counts bytes, so the message stays under 150 bytes although the bad value alone is
    // 1000.
    EXPECT_LT(longValue.reason().size(), 150U);
}

// Checks that the usage text names every entry of kReportSections and that the lines of the
// sections list fit 80 characters.
TEST(ReportRequest, TheHelpListsEverySectionWithinEightyColumns)
{
    const std::string usage = ReportUsage();
    for (const ReportSectionInfo& section : kReportSections) {
        // A leading space and a following comma or semicolon make the check find the option as a
        // whole word, not as part of a longer one.
        const std::string word = " " + std::string(section.option);
        EXPECT_TRUE(usage.find(word + ",") != std::string::npos || usage.find(word + ";") != std::string::npos)
            << section.option;
    }
    // The list's lines, from "--sections" to the default's note.
    const std::size_t first = usage.find("  --sections");
    // If "  --sections" is missing, first is npos, this find from npos also gives npos, and the
    // next ASSERT stops the test.
    const std::size_t last = usage.find("(по умолчанию)\n", first);
    ASSERT_NE(last, std::string::npos);
    // The note "(по умолчанию)" itself is left out; only the part of its line before it is
    // measured.
    std::istringstream lines(usage.substr(first, last - first));
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(Utf8Length(line), 80U) << line;
}

}  // namespace
}  // namespace orbilune
