#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/sky/chart_text.h"
#include "core/sky/natal_chart.h"
#include "tests/core/sky/reference_charts.h"
#include "tests/support/pdf_tools.h"

namespace orbilune {
namespace {

// Debian's swetest package installs it here; scripts/setup.sh installs it for the tests.
constexpr const char* kSwetest = "/usr/bin/swetest";

// The lines of the reference program for a Julian day in UT: the eleven bodies, the twelve cusps,
// the Ascendant and the MC, each "label   longitude"; the labels are checked by the caller.
std::vector<std::pair<std::string, double>> SwetestLongitudes(double julianDayUt, const testing::ReferenceChart& chart)
{
    char day[64];
    std::snprintf(day, sizeof day, "-bj%.9f", julianDayUt);
    char house[96];
    std::snprintf(
        house, sizeof house, "-house%.4f,%.4f,%c", chart.longitude, chart.latitude, static_cast<char>(chart.system));
    const testing::ProgramRun run =
        testing::RunProgram(kSwetest, {day, "-ut", "-emos", "-p0123456789m", "-fPl", house, "-head"}, "/");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::pair<std::string, double>> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line) && lines.size() < 25;) {
        if (line.rfind("error:", 0) == 0)
            continue;  // the program's own word that Placidus fell back; it follows it itself
        const std::size_t last = line.find_last_of(' ');
        if (last == std::string::npos)
            continue;
        std::string label = line.substr(0, line.find_last_not_of(' ', last) + 1);
        lines.emplace_back(label, std::stod(line.substr(last + 1)));
    }
    return lines;
}

// The chart beside the reference program as installed, for every reference birth: the moment is
// ours (the zone's offset), the figures both sides compute from it.
TEST(NatalChartBesideSwetest, SameFigures)
{
    if (::access(kSwetest, X_OK) != 0)
        GTEST_SKIP() << kSwetest << " is not installed (Debian package swetest)";
    for (const testing::ReferenceChart& reference : testing::kReferenceCharts) {
        SCOPED_TRACE(reference.name);
        const BirthMoment birth{reference.date,
                                reference.time,
                                BirthPlace{reference.latitude, reference.longitude, reference.zone, std::nullopt}};
        Result<NatalChart> chart = CalculateChart(birth, reference.system);
        ASSERT_TRUE(chart) << chart.reason();
        // Beyond the polar circle the program falls back to another system than ours: compare
        // our equal houses with its equal houses.
        testing::ReferenceChart asked = reference;
        asked.system = chart->houses->system;
        const auto lines = SwetestLongitudes(chart->moment.julianDayUt, asked);
        ASSERT_EQ(lines.size(), 25u);
        std::vector<double> ours;
        for (const BodyPosition& body : chart->bodies)
            ours.push_back(body.longitude);
        ours.insert(ours.end(), chart->houses->cusps.begin(), chart->houses->cusps.end());
        ours.push_back(chart->houses->ascendant);
        ours.push_back(chart->houses->mc);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const char* expectedLabel = i < 11 ? nullptr : i < 23 ? "house" : i == 23 ? "Ascendant" : "MC";
            if (expectedLabel) {
                EXPECT_EQ(lines[i].first.rfind(expectedLabel, 0), 0u) << lines[i].first;
            }
            EXPECT_NEAR(ours[i], lines[i].second, testing::kOneArcSecond) << lines[i].first;
        }
    }
}

}  // namespace
}  // namespace orbilune
