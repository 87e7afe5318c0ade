// orbilune-report --format json as a script meets it: read back by Python's own JSON reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/profile/calculation_pass.h"
#include "core/report/report_json.h"
#include "tests/cli/report_program.h"

namespace orbilune {
namespace {

using testing::ProgramRun;
using testing::ReadWhole;
using testing::RunProgram;

// Reads the JSON file strictly (no NaN or Infinity, no key twice), checks that every key at every
// depth is lowercase ASCII, and says what a script would look at, one line each.
constexpr const char* kChecker = R"(
import json, re, sys
def refuse(word): raise ValueError('not JSON: ' + word)
def pairs(items):
    keys = [k for k, _ in items]
    if len(set(keys)) != len(keys): raise ValueError('a key twice')
    return dict(items)
def keys_ok(value):
    if isinstance(value, dict):
        return all(re.fullmatch('[a-z][a-z0-9_]*', k) and keys_ok(v) for k, v in value.items())
    if isinstance(value, list):
        return all(keys_ok(v) for v in value)
    return True
with open(sys.argv[1], encoding='utf-8') as f:
    doc = json.load(f, parse_constant=refuse, object_pairs_hook=pairs)
s = doc['sections']
print(doc['schema'], doc['program']['version'], doc['date'], 'keys ok' if keys_ok(doc) else 'bad keys')
print(doc['person']['name'], doc['person']['surname'], doc['person']['birth'], sep='|')
print(','.join(s))
if 'zodiac' in s: print(s['zodiac']['sign'], s['zodiac']['name'])
if 'picture' in s: print('picture', s['picture']['file'])
if 'pythagoras' in s: print(sum(s['pythagoras']['counts']) == sum(len(c) for r in s['pythagoras']['square'] for c in r))
if 'biorhythms' in s: print(s['biorhythms']['cycles'], len(s['biorhythms']['rows']))
if 'compatibility' in s: print(s['compatibility']['second']['name'], s['compatibility']['second']['birth'])
)";

class OrbiluneReportJson : public testing::ReportProgramTest {
protected:
    // Every run asks for JSON.
    ProgramRun report(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"--format", "json"});
        return ReportProgramTest::report(arguments);
    }
    // What the checker says of a JSON file; its complaint, when it refuses the file.
    std::string check(const std::filesystem::path& path) const
    {
        const ProgramRun run = RunProgram("/usr/bin/python3", {"-c", kChecker, path.string()}, m_folder);
        return run.status == 0 ? run.out : "refused: " + run.err;
    }
};

constexpr const char* kSingle = "zodiac,druid,eastern,egyptian,name,professions,zoroastrian,korean,gastronomic,"
                                "flower,element,faults,rakes,colours,kabbalah,pythagoras,famous,biorhythms";

// People whose names hold what JSON must escape or pass through: quotes, backslashes, apostrophes,
// a character outside the basic plane, a line separator, braces.
TEST_F(OrbiluneReportJson, EveryPersonAndSectionParses)
{
    const struct {
        std::vector<std::string> arguments;
        std::string date;
        std::string said;
    } cases[] = {
        {{"--birth",
          "15.03.1985",
          "--name",
          "Иван",
          "--surname",
          "Петров",
          "--partner-birth",
          "31.01.1990",
          "--partner-name",
          "Мария",
          "--today",
          "12.12.2026"},
         "2026-12-12",
         "Иван|Петров|1985-03-15\n" + std::string(kSingle) +
             ",compatibility\npisces Рыбы\nTrue\nprogram 17\nМария 1990-01-31\n"},
        {{"--birth",
          "29.02.2000",
          "--name",
          "Жан \"Ж\" \\ О'Нил",
          "--surname",
          "Д'Арк\\\"}] \xf0\x9f\x8c\x99\xe2\x80\xa8",
          "--partner-birth",
          "01.01.1900",
          "--partner-name",
          "\\\"",
          "--today",
          "12.12.2026"},
         "2026-12-12",
         "Жан \"Ж\" \\ О'Нил|Д'Арк\\\"}] \xf0\x9f\x8c\x99\xe2\x80\xa8|2000-02-29\n" + std::string(kSingle) +
             ",compatibility\npisces Рыбы\nTrue\nprogram 3\n\\\" 1900-01-01\n"},
        {{"--birth", "1.1.1900", "--cycles", "classic", "--today", "12.2.2024"},
         "2024-02-12",
         "||1900-01-01\n" + std::string(kSingle) + "\ncapricorn Козерог\nTrue\nclassic 29\n"},
        {{"--birth", "31.12.2100", "--sections", "biorhythms,picture", "--today", "30.11.2026"},
         "2026-11-30",
         "||2100-12-31\nbiorhythms\nprogram 0\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = report(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::ofstream(m_folder / "out.json", std::ios::binary) << run.out;
        EXPECT_EQ(check(m_folder / "out.json"),
                  "orbilune-report/1 " ORBILUNE_VERSION " " + c.date + " keys ok\n" + c.said)
            << c.arguments[1];
    }
}

// To the standard output the same bytes as the core's writer, and no picture named or written;
// to a file the same, safely written, with the picture beside it and named.
TEST_F(OrbiluneReportJson, StandardOutputAndFile)
{
    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", ""), {12, 12, 2026}, ".").profile;
    const std::string expected =
        ComposeJsonReport(ReportSelection::All(), profile, {"Иван", "", {12, 12, 2026}, "."}, {ORBILUNE_VERSION, {}});
    const std::vector<std::string> person{"--birth", "15.3.1985", "--name", "Иван", "--today", "12.12.2026"};
    const ProgramRun out = report(person);
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, expected);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Pisces.jpg"));

    std::vector<std::string> toFile = person;
    toFile.insert(toFile.end(), {"--output", "отчет.json"});
    const ProgramRun file = report(toFile);
    ASSERT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, "");
    const std::string written = ReadWhole(m_folder / "отчет.json");  // UTF-8, not Windows-1251
    EXPECT_NE(written.find("\"name\": \"Иван\""), std::string::npos);
    EXPECT_NE(written.find("\"picture\": {\n      \"file\": \"Pisces.jpg\"\n    },"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder / "Pisces.jpg"));
    EXPECT_EQ(check(m_folder / "отчет.json").substr(0, 18), "orbilune-report/1 ");
}

// A JSON report that cannot be written is a file error, as for the other formats, and the file
// that stood in the way stays as it was.
TEST_F(OrbiluneReportJson, FileErrorsExitWithOne)
{
    const ProgramRun missing = report({"--birth", "1.1.2000", "--output", "нет/такой/папки.json"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("нет/такой/папки.json"), std::string::npos) << missing.err;

    std::filesystem::create_directory(m_folder / "папка.json");
    std::ofstream(m_folder / "папка.json" / "внутри") << "old";
    const ProgramRun folder = report({"--birth", "1.1.2000", "--output", "папка.json"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(ReadWhole(m_folder / "папка.json" / "внутри"), "old");
}

}  // namespace
}  // namespace orbilune
