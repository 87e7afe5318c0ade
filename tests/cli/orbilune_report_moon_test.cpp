// orbilune-report --moon, run as a user runs it: the text lines, the iCalendar file read back by
// Debian's python3-icalendar, and the refusals.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "core/report/moon_report.h"
#include "core/sky/readings.h"
#include "tests/cli/report_program.h"

namespace orbilune {
namespace {

using testing::ProgramRun;

class MoonReport : public testing::ReportProgramTest {};

bool HasLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(MoonReport, TextLinesInMoscow)
{
    const ProgramRun run = report({"--moon", "12.2026", "--place", "Москва", "--format", "text"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Лунный календарь: декабрь 2026, Москва\n", 0), 0u) << run.out;
    for (const char* line : {"Новолуние: 09.12.2026 03:52",
                             "1-й лунный день: 09.12.2026 03:52",
                             "Луна в Козероге: 10.12.2026 06:09",
                             "01.12.2026: лунный день 22; Луна в Деве; Последняя четверть, освещено 49 %",
                             "02.12.2026: лунные дни 22, 23 (с 00:42); Луна в Деве → в Весах с 23:04; Старая Луна, "
                             "освещено 38 %"}) {
        EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
    }
    // Only the lunar days that begin in the month are listed; the one running since November is
    // told by the first day's line.
    EXPECT_EQ(run.out.find("30.11.2026"), std::string::npos) << run.out;
    // The events come by time: the new moon before its lunar day, both before the next day's line.
    EXPECT_LT(run.out.find("Новолуние: 09.12"), run.out.find("1-й лунный день: 09.12"));
    EXPECT_LT(run.out.find("1-й лунный день: 09.12"), run.out.find("2-й лунный день: 09.12"));

    // The same place by coordinates and zone gives the same events.
    const ProgramRun byCoordinates = report({"--moon",
                                             "12.2026",
                                             "--latitude",
                                             "55.7558",
                                             "--longitude",
                                             "37.6173",
                                             "--zone",
                                             "Europe/Moscow",
                                             "--format",
                                             "text"});
    ASSERT_EQ(byCoordinates.status, 0) << byCoordinates.err;
    EXPECT_EQ(byCoordinates.out.substr(byCoordinates.out.find('\n')), run.out.substr(run.out.find('\n')));
}

TEST_F(MoonReport, PolarNightIsSaid)
{
    const ProgramRun run = report({"--moon", "12.2026", "--place", "Мурманск", "--format", "text"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("(Луна не восходит с 07.12.2026 по 12.12.2026)"), std::string::npos) << run.out;
}

TEST_F(MoonReport, RefusesInRussian)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--moon", "13.2026", "--place", "Москва"},
        {"--moon", "декабрь", "--place", "Москва"},
        {"--moon", "12.1899", "--place", "Москва"},
        {"--moon", "12.2026", "--place", "Атлантида"},
        {"--moon", "12.2026", "--place", "Москва", "--latitude", "55", "--longitude", "37"},
        {"--moon", "12.2026"},
        {"--moon", "12.2026", "--place", "Москва", "--birth", "15.03.1985"},
        {"--birth", "15.03.1985", "--format", "ics"}};
    for (const auto& arguments : bad) {
        const ProgramRun run = report(arguments);
        EXPECT_EQ(run.status, 2) << arguments[1];
        EXPECT_NE(run.err.find("orbilune-report: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Справка"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(IcsText, EscapesAndFolds)
{
    EXPECT_EQ(IcsText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    // 80 octets of Cyrillic: folded at a character's border, no line over 75 octets.
    const std::string folded = IcsFolded("SUMMARY:" + std::string(36, 'x') + "лунный день лунный");
    std::size_t start = 0;
    for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, 75u);
    EXPECT_NE(folded.find("\r\n "), std::string::npos);
    EXPECT_EQ(folded.find("\r\n \x80"), std::string::npos);
}

// The file read back by an independent reader: every lunar day an event, the texts unescaped.
TEST_F(MoonReport, IcsReadsBack)
{
    if (::access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "python3 is not installed";
    const testing::ProgramRun probe = testing::RunProgram("/usr/bin/python3", {"-c", "import icalendar"}, "/");
    if (probe.status != 0)
        GTEST_SKIP() << "the Python module icalendar is not installed (Debian package python3-icalendar)";
    const ProgramRun run = report({"--moon",
                                   "12.2026",
                                   "--place",
                                   "Новосибирск",
                                   "--format",
                                   "ics",
                                   "--output",
                                   (m_folder / "moon.ics").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const char* script = R"(
import sys, icalendar
data = open(sys.argv[1], 'rb').read()
assert b'\n' not in data.replace(b'\r\n', b'')
assert all(len(line) <= 75 for line in data.split(b'\r\n'))
calendar = icalendar.Calendar.from_ical(data)
events = calendar.walk('VEVENT')
for event in events:
    assert event.decoded('dtstart') < event.decoded('dtend')
    assert str(event['uid']) and event.get('dtstamp') is not None
print(len(events))
print(events[0]['summary'])
print(events[0]['description'])
)";
    const ProgramRun read =
        testing::RunProgram("/usr/bin/python3", {"-c", script, (m_folder / "moon.ics").string()}, "/");
    ASSERT_EQ(read.status, 0) << read.err;
    // The description comes back as written: the times, then the day's symbol and the first
    // paragraph of its reading, whose commas, semicolons and line breaks survive the escaping.
    const std::optional<LunarDayReading> reading = LunarDayArticle(21);
    ASSERT_TRUE(reading);
    const std::string_view first = reading->text.substr(0, reading->text.find("\n\n"));
    EXPECT_EQ(read.out,
              "32\n21-й лунный день\n21-й лунный день: с 29.11.2026 22:34 до 01.12.2026 00:05, "
              "Новосибирск.\n\nСимвол: " +
                  std::string(reading->symbol) + ".\n" + std::string(first) + "\n");
}

}  // namespace
}  // namespace orbilune
