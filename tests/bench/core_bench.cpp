// Timings of the work behind "Принять", behind a date picked in the biorhythm calendar, and of a
// whole natal chart (which must stay under a millisecond).
// Built by the test set-up, run by hand: build/tests/orbilune_core_bench

#include <benchmark/benchmark.h>

#include "core/biorhythm/biorhythm.h"
#include "core/profile/calculation_pass.h"
#include "core/sky/chart_text.h"
#include "core/sky/natal_chart.h"

namespace orbilune {
namespace {

void BM_CalculationPass(benchmark::State& state)
{
    const BirthProfile previous;
    for (auto _ : state) {
        CalculationPass pass = RunCalculationPass(
            previous, {15, 3, 1985}, PassNames::Plain("Константин", "Константинопольский"), {12, 12, 2026}, ",");
        benchmark::DoNotOptimize(pass);
    }
}
BENCHMARK(BM_CalculationPass);

void BM_BiorhythmsForTheYear9999(benchmark::State& state)
{
    for (auto _ : state) {
        BiorhythmValues v = ComputeBiorhythms({1, 1, 1920}, {31, 12, 9999});
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BiorhythmsForTheYear9999);

// The whole chart from a local birth time: the zone's file read and the time turned into UT, the
// eleven bodies, Placidus houses and each body's house, the aspects, and the chart's lines.
void BM_NatalChart(benchmark::State& state)
{
    const BirthMoment birth{{15, 3, 1985}, ClockTime{14, 30}, BirthPlace{55.7558, 37.6173, "Europe/Moscow", {}}};
    for (auto _ : state) {
        Result<NatalChart> chart = CalculateChart(birth);
        if (!chart) {
            state.SkipWithError(chart.reason().c_str());
            break;
        }
        std::vector<std::string> lines = AspectLines(*chart);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_NatalChart)->Unit(benchmark::kMicrosecond);

void BM_BiorhythmsForToday(benchmark::State& state)
{
    for (auto _ : state) {
        BiorhythmValues v = ComputeBiorhythms({29, 2, 1920}, {12, 12, 2026});
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BiorhythmsForToday);

}  // namespace
}  // namespace orbilune

BENCHMARK_MAIN();
