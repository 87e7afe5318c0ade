// Timings of the work behind "Принять" and behind a date picked in the biorhythm calendar.
// Built by the test set-up, run by hand: build/tests/orbilune_core_bench

#include <benchmark/benchmark.h>

#include "core/biorhythm/biorhythm.h"
#include "core/profile/calculation_pass.h"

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
