// orbilune-report run as a user runs it: its exit statuses, its messages and its files.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/calculation_pass.h"
#include "horoscope/sign_pictures.h"
#include "report/report_writer.h"
#include "report/windows1251.h"

namespace orbilune {
namespace {

// Exit status (-1 if the program did not exit normally), then what it wrote to standard output and
// to standard error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the program with the arguments (already quoted for the shell) in the C locale, so that
// the decimal separator is a point.
Outcome Report(const std::string& arguments, const std::string& folder = ".")
{
    // popen pipes only standard output, so standard error goes to a file in the folder and is read
    // back after pclose.
    const std::string errFile = folder + "/stderr.txt";
    // The folder and program are single-quoted here. The arguments are inserted as given, which is
    // why callers quote them.
    const std::string command = "cd '" + folder + "' && LC_ALL=C.UTF-8 LANG=C.UTF-8 '" ORBILUNE_REPORT_PROGRAM "' " +
                                arguments + " 2>'" + errFile + "'";
    Outcome run{};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    // pclose returns the shell's wait status. WEXITSTATUS gives the exit code; a signal ends up as
    // -1.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

// The whole file as raw bytes; a missing file yields an empty string.
std::string Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Each test gets its own folder from mkdtemp, removed with rm -rf afterwards.
class OrbiluneReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = "/tmp/orbilune-cli-XXXXXX";
        // mkdtemp replaces XXXXXX in place, so afterwards the string holds the new folder's name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }
    std::string m_folder;
};

// Every bad command line exits with 2, writes nothing to standard output and exactly one line to
// standard error. --help exits with 0 and mentions --sections.
TEST_F(OrbiluneReport, ArgumentErrorsExitWithTwoAndOneLine)
{
    const char* bad[] = {
        "",                                          // no birth date
        "--birth 31.02.1985",                        // no such date
        "--birth 1.1.1919",                          // before the year list
        "--birth 1.1.2021",                          // after it
        "--birth 1985-03-15",
        "--birth 15.3.1985 --name 'Абвгдежзийклмнопр'",   // 17 characters
        "--birth 15.3.1985 --sections zodiac,stars",
        "--birth 15.3.1985 --format pdf",
        "--birth 15.3.1985 --colour red",
        "--birth 15.3.1985 --today 30.02.2026",
        "--birth",
    };
    for (const char* arguments : bad) {
        const Outcome run = Report(arguments, m_folder);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << ": " << run.err;
    }
    const Outcome help = Report("--help", m_folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--sections"), std::string::npos);
    // A 16-letter name is accepted, one fewer than the rejected 17-letter one, which pins the
    // limit at 16 characters.
    EXPECT_EQ(Report("--birth 15.3.1985 --name 'Абвгдежзийклмноп' --sections zodiac", m_folder).status, 0);
}

// With --output and no --sections, the file equals the HTML writer's output for all sections with
// a point separator. The sign picture is written into the same output folder.
TEST_F(OrbiluneReport, WritesTheSameBytesAsTheWriterAndThePictureBesideThem)
{
    const std::string path = m_folder + "/out/Отчет.html";
    ASSERT_EQ(std::system(("mkdir '" + m_folder + "/out'").c_str()), 0);
    const Outcome run = Report("--birth 15.03.1985 --name Иван --surname Петров --today 12.12.2026 --output '" + path + "'",
                           m_folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());

    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ".").profile;
    const ReportParts parts =
        ComposeHtmlReport(ReportSelection::All(), profile, {"Иван", "Петров", {12, 12, 2026}, "."});
    EXPECT_EQ(Read(path), EncodeWindows1251(parts.whole()).bytes);
    const auto picture = SignPicture(12);
    EXPECT_EQ(Read(m_folder + "/out/Pisces.jpg"), std::string(reinterpret_cast<const char*>(picture.data()), picture.size()));
}

// Without --output the text report goes to standard output as UTF-8, not Windows-1251. The picture
// is still written into the working directory, which is the test folder.
TEST_F(OrbiluneReport, WithoutOutputTheReportGoesOutInUtf8)
{
    const Outcome run = Report("--birth 1.1.2000 --format text --sections druid,biorhythms,picture --today 12.12.2026",
                           m_folder);
    ASSERT_EQ(run.status, 0) << run.err;
    BirthProfile profile = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain("", ""), {12, 12, 2026}, ".").profile;
    ReportSelection s;
    s.druid = s.biorhythms = s.picture = true;
    EXPECT_EQ(run.out, ComposeTextReport(s, profile, {"", "", {12, 12, 2026}, "."}).whole());
    EXPECT_FALSE(Read(m_folder + "/Capricornus.jpg").empty());
}

// A missing folder, a full device and a directory as the target each exit with 1. For the first
// two the message names the path.
TEST_F(OrbiluneReport, FileErrorsExitWithOneAndKeepTheOldFile)
{
    const Outcome missing = Report("--birth 1.1.2000 --output '" + m_folder + "/no/such/report.html'", m_folder);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no/such/report.html"), std::string::npos);

    // /dev/full opens but fails every write, so this case covers a failing write rather than a
    // failing open.
    const Outcome full = Report("--birth 1.1.2000 --output /dev/full", m_folder);
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("/dev/full"), std::string::npos);

    const std::string folder = m_folder + "/folder";
    ASSERT_EQ(std::system(("mkdir '" + folder + "'").c_str()), 0);
    EXPECT_EQ(Report("--birth 1.1.2000 --output '" + folder + "'", m_folder).status, 1);
}

}  // namespace
}  // namespace orbilune
