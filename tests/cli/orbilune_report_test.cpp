// orbilune-report run as a user runs it: its exit statuses, its messages and its files.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/report_request.h"
#include "core/base/utf8.h"
#include "core/base/windows1251.h"
#include "core/compatibility/compatibility.h"
#include "core/horoscope/sign_pictures.h"
#include "core/people/people_store.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_writer.h"
#include "tests/cli/report_program.h"

namespace orbilune {
namespace {

using testing::ProgramRun;
using testing::ReadWhole;

// The names in a folder, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    // Only the bare file names are kept, so callers compare them with plain strings; an empty
    // folder gives an empty vector.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The order of directory_iteration is not defined by the filesystem, so sorting is what lets
    // two listings compare equal.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds a Person for the people book with its first and last fields zero and the note empty
// unless given.
Person P(CivilDate birth, std::string name, std::string surname, std::string note = {})
{
    return {0, birth, std::move(name), std::move(surname), std::move(note), 0};
}

using OrbiluneReport = testing::ReportProgramTest;

// Every refusal and its reason: report_request_test.cpp. Here a few of each kind, as the user meets
// them: exit status 2, nothing on the standard output, one line with the way to the help.
TEST_F(OrbiluneReport, ArgumentErrorsExitWithTwoAndOneLine)
{
    // Each inner vector is one whole command line; the empty one leaves out every option, the
    // birth date included.
    const std::vector<std::vector<std::string>> bad = {
        {},                                                       // no birth date
        {"--birth", "31.02.1985"},                                // no such date
        {"--birth", "15.3.1985", "--colour", "red"},              // unknown option
        {"--birth"},                                              // no value
        {"--birth", "15.3.1985", "--sections", "compatibility"},  // no second person
    };
    for (const std::vector<std::string>& arguments : bad) {
        // The argument list is printed into every failure message so a failing case can be told
        // from the others.
        const std::string shown = ::testing::PrintToString(arguments);
        const ProgramRun run = report(arguments);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_TRUE(run.out.empty()) << shown;
        // Exactly one newline in the standard error means the refusal is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(". Справка: orbilune-report --help\n"), std::string::npos) << shown << ": " << run.err;
    }
    // The help is printed on the standard output with status 0 and must match ReportUsage() byte
    // for byte.
    const ProgramRun help = report({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, ReportUsage());
    const ProgramRun version = report({"--version"});
    EXPECT_EQ(version.status, 0);
    // ORBILUNE_VERSION is pasted between the two literals, so it has to be a string literal macro.
    EXPECT_EQ(version.out, "orbilune-report " ORBILUNE_VERSION "\n");
    // A sixteen-letter Cyrillic name, two bytes per letter in UTF-8, is still accepted.
    EXPECT_EQ(report({"--birth", "15.3.1985", "--name", "Абвгдежзийклмноп", "--sections", "zodiac"}).status, 0);
    // The first and last birth days the readings know, and a leap day, written whole.
    for (const char* edge : {"1.1.1900", "29.02.2000", "31.12.2100"})
        EXPECT_EQ(report({"--birth", edge, "--sections", "zodiac"}).status, 0) << edge;
}

TEST_F(OrbiluneReport, EverySectionNameSelectsItsSection)
{
    // The profile is calculated once, with the same fixed today as the program is given, so every
    // section compares against the same data.
    BirthProfile profile = RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("", ""), {12, 12, 2026}, ".").profile;
    // The loop is driven by the table of sections, so a section added there is tested here without
    // a new case.
    for (const ReportSectionInfo& section : kReportSections) {
        if (section.section == ReportSection::Compatibility || section.section == ReportSection::Natal)
            continue;  // a second person or a birth place: their own tests
        const ProgramRun run = report({"--birth",
                                       "15.3.1985",
                                       "--format",
                                       "text",
                                       "--today",
                                       "12.12.2026",
                                       "--sections",
                                       std::string(section.option)});
        ASSERT_EQ(run.status, 0) << section.option << ": " << run.err;
        // Each section gets a fresh copy of the profile, so nothing ComposeTextReport does with
        // the one it receives can carry over into the next section's expected text.
        BirthProfile copy = profile;
        // The program's whole standard output has to equal the composed text report, not merely
        // contain it.
        EXPECT_EQ(
            run.out,
            ComposeTextReport(ReportSelection().set(section.section), copy, {"", "", {12, 12, 2026}, "."}).whole())
            << section.option;
    }
}

TEST_F(OrbiluneReport, TheClassicalCyclesOnRequest)
{
    // Only the biorhythms section is selected, for both runs of the loop.
    ReportSelection bio;
    bio.set(ReportSection::Biorhythms);
    // CycleSet::Program is the case without --cycles; only Classic adds the option.
    for (CycleSet cycles : {CycleSet::Program, CycleSet::Classic}) {
        std::vector<std::string> arguments = {
            "--birth", "15.3.1985", "--format", "text", "--today", "15.6.2026", "--sections", "biorhythms"};
        if (cycles == CycleSet::Classic)
            arguments.insert(arguments.end(), {"--cycles", "classic"});
        const ProgramRun run = report(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        // The same cycle set goes into the calculation and into the composing options; the
        // expected text would differ if only one of them got it.
        BirthProfile profile =
            RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("", ""), {15, 6, 2026}, ".", cycles).profile;
        EXPECT_EQ(run.out, ComposeTextReport(bio, profile, {"", "", {15, 6, 2026}, ".", cycles}).whole());
    }
    // A separate run with the classic cycles, so the output can be searched for one known row.
    const ProgramRun classic = report({"--birth",
                                       "15.3.1985",
                                       "--format",
                                       "text",
                                       "--today",
                                       "15.6.2026",
                                       "--sections",
                                       "biorhythms",
                                       "--cycles",
                                       "classic"});
    // 15.06 is in the rows: gcal's +52 % is 75,97 % on the program's scale.
    EXPECT_NE(classic.out.find("Дата: 15.6.2026\nПрожитых дней: 15067\nФизический: 75.97%"), std::string::npos)
        << classic.out;
}

TEST_F(OrbiluneReport, WritesTheSameBytesAsTheWriterAndThePictureBesideThem)
{
    std::filesystem::create_directory(m_folder / "out");
    // The report goes into a subfolder under a Cyrillic file name, to show that the picture
    // follows the report's folder, not the current one.
    const std::filesystem::path path = m_folder / "out" / "Отчет.html";
    const ProgramRun run = report(
        {"--birth", "15.03.1985", "--name", "Иван", "--surname", "Петров", "--today", "12.12.2026", "--output", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());

    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ".").profile;
    const ReportParts parts =
        ComposeHtmlReport(ReportSelection::All(), profile, {"Иван", "Петров", {12, 12, 2026}, "."});
    // Without --format the file is the HTML report, written in Windows-1251; its bytes must equal
    // the encoded composition exactly.
    EXPECT_EQ(ReadWhole(path), EncodeWindows1251(parts.whole()).bytes);
    // A birth on 15.03.1985 is Pisces, so Pisces.jpg must appear beside the page with the very
    // bytes SignPicture gives.
    const auto picture = SignPicture(ZodiacSign::Pisces);
    EXPECT_EQ(ReadWhole(m_folder / "out" / "Pisces.jpg"),
              std::string(reinterpret_cast<const char*>(picture.data()), picture.size()));
}

// Without --output the text goes to the standard output in UTF-8, picture section included.
TEST_F(OrbiluneReport, WithoutOutputTheReportGoesOutInUtf8)
{
    const ProgramRun run = report(
        {"--birth", "1.1.2000", "--format", "text", "--sections", "druid,biorhythms,picture", "--today", "12.12.2026"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected report uses the same three sections the command line asks for, in a selection
    // built by chained set calls.
    BirthProfile profile = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain("", ""), {12, 12, 2026}, ".").profile;
    ReportSelection s;
    s.set(ReportSection::Druid).set(ReportSection::Biorhythms).set(ReportSection::Picture);
    EXPECT_EQ(run.out, ComposeTextReport(s, profile, {"", "", {12, 12, 2026}, "."}).whole());
    // Nothing is written into the current folder (the output is caught elsewhere).
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{});
}

TEST_F(OrbiluneReport, FileErrorsExitWithOneAndKeepTheOldFile)
{
    // Two missing folder levels; the message has to name the path the user gave.
    const ProgramRun missing = report({"--birth", "1.1.2000", "--output", m_folder / "no" / "such" / "report.html"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no/such/report.html"), std::string::npos);

    // /dev/full opens but every write to it fails, so the error is caught while writing, not while
    // opening.
    const ProgramRun full = report({"--birth", "1.1.2000", "--output", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("/dev/full"), std::string::npos);

    // A folder as the output is refused with status 1 and is still a folder afterwards.
    const std::filesystem::path folder = m_folder / "folder";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(report({"--birth", "1.1.2000", "--output", folder}).status, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// A message must stay one line of valid UTF-8 with no control characters, whatever was typed.
bool ShowsSafely(const std::string& message)
{
    // An empty message has no newline, so the count test returns false before back() is ever
    // called on it.
    if (std::count(message.begin(), message.end(), '\n') != 1 || message.back() != '\n')
        return false;
    // Everything before the final newline is checked byte by byte: values below 0x20 and 0x7F
    // count as control characters.
    for (char c : message.substr(0, message.size() - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    // Bytes that are not valid UTF-8 would show up in the decoded text as kReplacementCharacter,
    // which fails the check.
    return DecodeUtf8(message).find(kReplacementCharacter) == std::u32string::npos;
}

TEST_F(OrbiluneReport, BadValuesAreQuotedWithControlsAndBadBytesShown)
{
    // Each typed value and the quoted form the message must show: a newline as \n, ESC as \e,
    // other control and invalid bytes as \x with two capital hex digits, and a backslash or quote
    // escaped with a backslash.
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"1.1.1990\n", "\"1.1.1990\\n\""},
        {"\x1b]0;x\a\x1b[2J", "\"\\e]0;x\\x07\\e[2J\""},
        {"\xff\xfe"
         "1.1.1990",
         "\"\\xFF\\xFE1.1.1990\""},
        {"a\\b\"c", "\"a\\\\b\\\"c\""},
    };
    for (const auto& c : cases) {
        // The bad value is given as the birth date, so each case is an argument error with status
        // 2.
        const ProgramRun run = report({"--birth", c.value});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(ShowsSafely(run.err)) << run.err;
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
    }
    // A very long value is cut, not echoed whole.
    const ProgramRun longSection = report({"--birth", "1.1.1990", "--sections", std::string(100000, 'x')});
    EXPECT_EQ(longSection.status, 2);
    EXPECT_LT(longSection.err.size(), 300U);
    EXPECT_NE(longSection.err.find("…\""), std::string::npos);
}

TEST_F(OrbiluneReport, NamesThatAreNotOneLineOfUtf8AreRefusedWhereTheyAreTyped)
{
    // The partner's name and surname are reported with the same words as the person's own.
    const struct {
        std::string option;
        std::string value;
        std::string message;
    } cases[] = {
        {"--name", "\xff", "имя \"\\xFF\" не в кодировке UTF-8"},
        {"--surname", "Пе\xD0", "фамилия \"Пе\\xD0\" не в кодировке UTF-8"},
        {"--partner-name", "Ив\nан", "имя \"Ив\\nан\" содержит управляющий символ"},
        {"--partner-surname", "Ли\tКим", "фамилия \"Ли\\tКим\" содержит управляющий символ"},
    };
    for (const auto& c : cases) {
        // A partner birth is given so the partner options are accepted, and each run reaches the
        // check of the name itself.
        const ProgramRun run = report({"--birth", "1.1.1990", "--partner-birth", "1.1.1991", c.option, c.value});
        EXPECT_EQ(run.status, 2) << c.option;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Every message begins with the program's name and a colon.
        EXPECT_NE(run.err.find("orbilune-report: " + c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(OrbiluneReport, ForeignLettersInNamesAreKeptOrReplacedWithANotice)
{
    // The names mix HTML special characters with letters that Windows-1251 has no code for.
    const std::vector<std::string> pair = {"--birth",
                                           "15.03.1985",
                                           "--name",
                                           "Пе&<тр>\"",
                                           "--partner-birth",
                                           "1.1.1990",
                                           "--partner-name",
                                           "José",
                                           "--partner-surname",
                                           "漢",
                                           "--sections",
                                           "compatibility"};
    // Puts the shared pair arguments in front of the options each run adds.
    auto with = [&pair](std::vector<std::string> more) {
        more.insert(more.begin(), pair.begin(), pair.end());
        return more;
    };
    // The HTML file keeps every letter and says nothing.
    const ProgramRun html = report(with({"--output", "m.html"}));
    ASSERT_EQ(html.status, 0) << html.err;
    EXPECT_EQ(html.err, "");
    // In the HTML the special characters become entities and the missing letters numeric
    // references: é is code point 233, 漢 is 28450.
    const std::string page = DecodeWindows1251(ReadWhole(m_folder / "m.html"));
    EXPECT_NE(page.find(">\nПе&amp;&lt;тр&gt;&quot;, 15.03.1985 – Jos&#233; &#28450;, 01.01.1990<br>"),
              std::string::npos)
        << page;

    // The text file gets the nearest letters; the user is told which, once, and all went well.
    const ProgramRun text = report(with({"--format", "text", "--output", "m.txt"}));
    ASSERT_EQ(text.status, 0) << text.err;
    // The text file is still written with status 0; the notice names each replaced letter once,
    // with what it became.
    EXPECT_EQ(text.err,
              "orbilune-report: В кодировке Windows-1251 нет некоторых знаков имен, в файле они заменены: é → e, "
              "漢 → ?.\n");
    EXPECT_NE(DecodeWindows1251(ReadWhole(m_folder / "m.txt")).find("Совместимость: Пе&<тр>\", 15.03.1985 – Jose ?, "),
              std::string::npos);

    // In UTF-8 nothing is lost and nothing is said.
    const ProgramRun out = report(with({"--format", "text"}));
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.err, "");
    EXPECT_NE(out.out.find("Совместимость: Пе&<тр>\", 15.03.1985 – José 漢, 01.01.1990\n"), std::string::npos);
}

TEST_F(OrbiluneReport, OptionsWithEqualsSigns)
{
    // Each option and its value are joined by an equals sign in one argument.
    const ProgramRun equals = report({"--birth=1.1.1990", "--format=text", "--sections=zodiac"});
    EXPECT_EQ(equals.status, 0) << equals.err;
    // rfind with position 0 returns 0 only when the output starts with the string; 1.1.1990 is
    // Capricorn.
    EXPECT_EQ(equals.out.rfind("Знак зодиака: Козерог", 0), 0U) << equals.out;
}

TEST_F(OrbiluneReport, AReportNamedLikeThePictureIsRefusedBeforeAnythingIsWritten)
{
    // A birth on 7.3.1985 is Pisces, so an HTML report named Pisces.jpg would share its name with
    // the picture written beside it; the run stops with status 1 before either file exists.
    const ProgramRun run = report({"--birth", "7.3.1985", "--output", "Pisces.jpg"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("другое имя"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Pisces.jpg"));
    // Without the picture the name is free to use.
    EXPECT_EQ(report({"--birth", "7.3.1985", "--output", "Pisces.jpg", "--sections", "zodiac"}).status, 0);
}

TEST_F(OrbiluneReport, ThePictureFollowsTheFileTheReportReallyIs)
{
    namespace fs = std::filesystem;
    // The link in links points at a file in pages, so the two folders show where the picture went.
    fs::create_directory(m_folder / "pages");
    fs::create_directory(m_folder / "links");
    // Through a link: the picture goes beside the page it belongs to.
    std::ofstream(m_folder / "pages" / "report.html") << "old";
    fs::create_symlink(m_folder / "pages" / "report.html", m_folder / "links" / "report.html");
    // The report is written through the link, so the picture lands beside the target and the link
    // stays a link.
    ASSERT_EQ(report({"--birth", "7.3.1985", "--output", m_folder / "links" / "report.html"}).status, 0);
    EXPECT_TRUE(fs::exists(m_folder / "pages" / "Pisces.jpg"));
    EXPECT_FALSE(fs::exists(m_folder / "links" / "Pisces.jpg"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "links" / "report.html"));
    // A dangling link creates the file it names and stays a link.
    fs::create_symlink(m_folder / "pages" / "new.html", m_folder / "links" / "new.html");
    // The link names a file that does not exist yet; the report creates it in pages.
    ASSERT_EQ(report({"--birth", "7.3.1985", "--output", m_folder / "links" / "new.html"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(m_folder / "links" / "new.html"));
    EXPECT_NE(ReadWhole(m_folder / "pages" / "new.html").find("<html>"), std::string::npos);
    // A device: the report goes there, and no picture anywhere, neither in the current folder
    // nor in /dev.
    const bool devHadPicture = fs::exists("/dev/Pisces.jpg");
    ASSERT_EQ(report({"--birth", "7.3.1985", "--output", "/dev/null"}).status, 0);
    // Only the two test folders remain: no report and no picture were written into the current
    // folder.
    EXPECT_EQ(FilesIn(m_folder), (std::vector<std::string>{"links", "pages"}));
    EXPECT_EQ(fs::exists("/dev/Pisces.jpg"), devHadPicture);
}

TEST_F(OrbiluneReport, AWriteProtectedReportIsNotReplaced)
{
    const std::filesystem::path path = m_folder / "kept.html";
    std::ofstream(path) << "kept";
    // Read permission only, for owner, group and others, so the file cannot be opened for writing.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    const ProgramRun run = report({"--birth", "7.3.1985", "--sections", "zodiac", "--output", path});
    EXPECT_EQ(run.status, 1);
    // The message says the file is write-protected, and its contents stay as they were.
    EXPECT_NE(run.err.find("защищен от записи"), std::string::npos) << run.err;
    EXPECT_EQ(ReadWhole(path), "kept");
}

TEST_F(OrbiluneReport, PersonComesFromThePeopleBook)
{
    // No book yet: nobody is found, and nothing is created.
    const ProgramRun noBook = report({"--person", "Иван Петров"});
    EXPECT_EQ(noBook.status, 2);
    EXPECT_NE(noBook.err.find("нет человека с именем \"Иван Петров\""), std::string::npos) << noBook.err;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "data"));

    {
        // The store lives in its own block and is destroyed before the program opens the same
        // book.
        PeopleStore book(this->book().string());
        ASSERT_EQ(book.add(P({15, 3, 1985}, "Семён", "Ёлкин", "брат"))->status, AddStatus::Added);
        ASSERT_EQ(book.add(P({1, 1, 1990}, "Анна", "Петрова"))->status, AddStatus::Added);
        ASSERT_EQ(book.add(P({2, 2, 1992}, "Анна", "Сидорова", "коллега"))->status, AddStatus::Added);
    }
    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Семён", "Ёлкин"), {12, 12, 2026}, ".").profile;
    const std::string expected =
        ComposeTextReport(ReportSelection::All(), profile, {"Семён", "Ёлкин", {12, 12, 2026}, "."}).whole();
    // One match for every spelling: the lookup ignores case, treats ё as е, takes the names in
    // either order and accepts the surname alone.
    for (const char* text : {"Семён Ёлкин", "семен елкин", "ЁЛКИН СЕМЁН", "Ёлкин"}) {
        const ProgramRun run = report({"--person", text, "--format", "text", "--today", "12.12.2026"});
        ASSERT_EQ(run.status, 0) << text << ": " << run.err;
        EXPECT_EQ(run.out, expected) << text;
    }

    // Several: each is listed with its date and note.
    const ProgramRun several = report({"--person", "анна", "--format", "text"});
    EXPECT_EQ(several.status, 2);
    EXPECT_TRUE(several.out.empty());
    EXPECT_NE(several.err.find("несколько человек с именем \"анна\""), std::string::npos) << several.err;
    EXPECT_NE(several.err.find("01.01.1990  Анна Петрова\n"), std::string::npos) << several.err;
    EXPECT_NE(several.err.find("02.02.1992  Анна Сидорова (коллега)"), std::string::npos) << several.err;

    // None: the people whose names hold the text are offered.
    const ProgramRun none = report({"--person", "Петров"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("нет человека с именем \"Петров\"; похожие:\n  01.01.1990  Анна Петрова"),
              std::string::npos)
        << none.err;
    // Neither name matches and no name contains the text, and the status is still 2.
    EXPECT_EQ(report({"--person", "Петр Иванов"}).status, 2);

    // A blank name is refused in one line, not answered with the whole book as similar.
    for (const char* blank : {"", "  "}) {
        // An empty or all-space name is refused before any lookup, with the usual one line
        // pointing to the help.
        const ProgramRun run = report({"--person", blank});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "orbilune-report: пустое имя в --person. Справка: orbilune-report --help\n");
    }
}

TEST_F(OrbiluneReport, ABookThatCannotBeReadIsAFileError)
{
    {
        PeopleStore book(this->book().string());
        ASSERT_EQ(book.add(P({15, 3, 1985}, "Иван", "Петров"))->status, AddStatus::Added);
    }
    // A book written by a newer version is not read, and not touched.
    const std::string command = "PRAGMA user_version = " + std::to_string(kPeopleSchemaVersion + 1);
    sqlite3* db = nullptr;
    // The book is changed through SQLite directly, past PeopleStore, which would not write such a
    // version.
    ASSERT_EQ(sqlite3_open(book().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, command.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // The bytes of the book are kept so the run can be shown to leave it untouched.
    const std::string before = ReadWhole(book());
    const ProgramRun run = report({"--person", "Иван Петров"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("более новая версия"), std::string::npos) << run.err;
    EXPECT_EQ(ReadWhole(book()), before);
}

// The compatibility of two people: the same text as the window's page, in the report's manner.
TEST_F(OrbiluneReport, CompatibilityWithAPartner)
{
    // Both people are given whole on the command line, with compatibility as the only section.
    const ProgramRun run = report({"--birth",
                                   "15.03.1985",
                                   "--name",
                                   "Иван",
                                   "--surname",
                                   "Петров",
                                   "--format",
                                   "text",
                                   "--today",
                                   "12.12.2026",
                                   "--sections",
                                   "compatibility",
                                   "--partner-birth",
                                   "31.01.1990",
                                   "--partner-name",
                                   "Мария",
                                   "--partner-surname",
                                   "Сидорова"});
    ASSERT_EQ(run.status, 0) << run.err;
    const ComparedPerson ivan{{15, 3, 1985}, "Иван", "Петров"};
    const ComparedPerson maria{{31, 1, 1990}, "Мария", "Сидорова"};
    // The expected page comes straight from the compatibility code with the program's cycle set
    // and the "." argument the reports use.
    const std::string page = CompatibilityPageText(ComposeCompatibility(ivan, maria, CycleSet::Program, "."));
    // The section's caption is the page's one caption, followed by the people.
    EXPECT_NE(run.out.find("\nОписания: \n" + page + "\n\n"), std::string::npos) << run.out;
    // The section's caption may not stand again in front of the page's own caption.
    EXPECT_EQ(run.out.find("Совместимость: Совместимость"), std::string::npos) << run.out;

    // Without a partner "all" simply leaves the section out.
    const ProgramRun all = report({"--birth", "15.03.1985", "--format", "text", "--today", "12.12.2026"});
    // Without a partner the all-sections report has no compatibility text anywhere.
    EXPECT_EQ(all.out.find("Совместимость"), std::string::npos);
}

}  // namespace
}  // namespace orbilune
