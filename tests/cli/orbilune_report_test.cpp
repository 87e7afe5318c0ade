// orbilune-report run as a user runs it: its exit statuses, its messages and its files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/windows1251.h"
#include "core/horoscope/sign_pictures.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_writer.h"

namespace orbilune {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Runs the program with the arguments in `folder`, in the C locale (so that the decimal
// separator is a point), with no shell between: every argument reaches it as it is.
Outcome Report(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    const std::filesystem::path outFile = folder / "stdout.txt";
    const std::filesystem::path errFile = folder / "stderr.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0)
            ::_exit(127);
        std::vector<char*> argv{const_cast<char*>(ORBILUNE_REPORT_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::execv(ORBILUNE_REPORT_PROGRAM, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(outFile), Read(errFile)};
}

// Each test runs in a fresh folder of its own under the system's temporary folder.
class OrbiluneReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbilune-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    Outcome report(const std::vector<std::string>& arguments) const { return Report(arguments, m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(OrbiluneReport, ArgumentErrorsExitWithTwoAndOneLine)
{
    const std::vector<std::vector<std::string>> bad = {
        {},                         // no birth date
        {"--birth", "31.02.1985"},  // no such date
        {"--birth", "31.12.1899"},  // before the year list
        {"--birth", "1.1.2101"},    // after it
        {"--birth", "29.02.1900"},  // 1900 and 2100 are common years
        {"--birth", "29.02.2100"},
        {"--birth", "1985-03-15"},
        {"--birth", "15.3.1985", "--name", "Абвгдежзийклмнопр"},  // 17 characters
        {"--birth", "15.3.1985", "--sections", "zodiac,stars"},
        {"--birth", "15.3.1985", "--format", "doc"},
        {"--birth", "15.3.1985", "--cycles", "23"},
        {"--birth", "15.3.1985", "--colour", "red"},
        {"--birth", "15.3.1985", "--today", "30.02.2026"},
        {"--birth"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        const std::string shown = ::testing::PrintToString(arguments);
        const Outcome run = report(arguments);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_TRUE(run.out.empty()) << shown;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << ": " << run.err;
    }
    const Outcome help = report({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const ReportSectionInfo& section : kReportSections)
        EXPECT_NE(help.out.find(std::string(section.option)), std::string::npos) << section.option;
    EXPECT_EQ(report({"--birth", "15.3.1985", "--name", "Абвгдежзийклмноп", "--sections", "zodiac"}).status, 0);
    for (const char* edge : {"1.1.1900", "29.02.2000", "31.12.2100"})
        EXPECT_EQ(report({"--birth", edge, "--sections", "zodiac"}).status, 0) << edge;
}

TEST_F(OrbiluneReport, EverySectionNameSelectsItsSection)
{
    BirthProfile profile = RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("", ""), {12, 12, 2026}, ".").profile;
    for (const ReportSectionInfo& section : kReportSections) {
        const Outcome run = report({"--birth",
                                    "15.3.1985",
                                    "--format",
                                    "text",
                                    "--today",
                                    "12.12.2026",
                                    "--sections",
                                    std::string(section.option)});
        ASSERT_EQ(run.status, 0) << section.option << ": " << run.err;
        BirthProfile copy = profile;
        EXPECT_EQ(
            run.out,
            ComposeTextReport(ReportSelection().set(section.section), copy, {"", "", {12, 12, 2026}, "."}).whole())
            << section.option;
    }
}

TEST_F(OrbiluneReport, TheClassicalCyclesOnRequest)
{
    ReportSelection bio;
    bio.set(ReportSection::Biorhythms);
    for (CycleSet cycles : {CycleSet::Program, CycleSet::Classic}) {
        std::vector<std::string> arguments = {
            "--birth", "15.3.1985", "--format", "text", "--today", "15.6.2026", "--sections", "biorhythms"};
        if (cycles == CycleSet::Classic)
            arguments.insert(arguments.end(), {"--cycles", "classic"});
        const Outcome run = report(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        BirthProfile profile =
            RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("", ""), {15, 6, 2026}, ".", cycles).profile;
        EXPECT_EQ(run.out, ComposeTextReport(bio, profile, {"", "", {15, 6, 2026}, ".", cycles}).whole());
    }
    const Outcome classic = report({"--birth",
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
    const std::filesystem::path path = m_folder / "out" / "Отчет.html";
    const Outcome run = report(
        {"--birth", "15.03.1985", "--name", "Иван", "--surname", "Петров", "--today", "12.12.2026", "--output", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());

    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ".").profile;
    const ReportParts parts =
        ComposeHtmlReport(ReportSelection::All(), profile, {"Иван", "Петров", {12, 12, 2026}, "."});
    EXPECT_EQ(Read(path), EncodeWindows1251(parts.whole()).bytes);
    const auto picture = SignPicture(12);
    EXPECT_EQ(Read(m_folder / "out" / "Pisces.jpg"),
              std::string(reinterpret_cast<const char*>(picture.data()), picture.size()));
}

TEST_F(OrbiluneReport, WithoutOutputTheReportGoesOutInUtf8)
{
    const Outcome run = report(
        {"--birth", "1.1.2000", "--format", "text", "--sections", "druid,biorhythms,picture", "--today", "12.12.2026"});
    ASSERT_EQ(run.status, 0) << run.err;
    BirthProfile profile = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain("", ""), {12, 12, 2026}, ".").profile;
    ReportSelection s;
    s.set(ReportSection::Druid).set(ReportSection::Biorhythms).set(ReportSection::Picture);
    EXPECT_EQ(run.out, ComposeTextReport(s, profile, {"", "", {12, 12, 2026}, "."}).whole());
    EXPECT_FALSE(Read(m_folder / "Capricornus.jpg").empty());
}

TEST_F(OrbiluneReport, FileErrorsExitWithOneAndKeepTheOldFile)
{
    const Outcome missing = report({"--birth", "1.1.2000", "--output", m_folder / "no" / "such" / "report.html"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no/such/report.html"), std::string::npos);

    const Outcome full = report({"--birth", "1.1.2000", "--output", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("/dev/full"), std::string::npos);

    const std::filesystem::path folder = m_folder / "folder";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(report({"--birth", "1.1.2000", "--output", folder}).status, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace orbilune
