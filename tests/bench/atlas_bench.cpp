// One keystroke of the birth-place search: a search over the whole atlas for a prefix of one,
// two and three letters, and the first reading of the compiled-in data.
// Built by the test set-up, run by hand: build/tests/orbilune_atlas_bench

#include <benchmark/benchmark.h>

#include "core/atlas/atlas.h"

namespace orbilune {
namespace {

void BM_AtlasKeystroke(benchmark::State& state, const char* typed)
{
    AtlasPlaces();  // the data is read once, before the first keystroke is timed
    for (auto _ : state) {
        auto found = SearchPlaces(typed, 50);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK_CAPTURE(BM_AtlasKeystroke, one_letter, "к");
BENCHMARK_CAPTURE(BM_AtlasKeystroke, two_letters, "ки");
BENCHMARK_CAPTURE(BM_AtlasKeystroke, three_letters, "кир");
BENCHMARK_CAPTURE(BM_AtlasKeystroke, three_letters_rare, "щыэ");

void BM_AtlasResolve(benchmark::State& state)
{
    AtlasPlaces();
    for (auto _ : state) {
        auto found = ResolvePlace("Троицк, Москва");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_AtlasResolve);

}  // namespace
}  // namespace orbilune

BENCHMARK_MAIN();
