// A month of the Moon calendar at a place, as orbilune-report --moon and the window compute it.

#include <benchmark/benchmark.h>

#include "core/sky/moon_calendar.h"

namespace {

void MoonMonthInMoscow(benchmark::State& state)
{
    const orbilune::BirthPlace moscow{55.7558, 37.6173, "Europe/Moscow", std::nullopt};
    // The library is loaded and the zone read once before the timing, as in a running program.
    if (!orbilune::CalculateMoonMonth(2026, 11, moscow)) {
        state.SkipWithError("the month cannot be computed");
        return;
    }
    for (auto _ : state) {
        orbilune::Result<orbilune::MoonMonth> month = orbilune::CalculateMoonMonth(2026, 12, moscow);
        benchmark::DoNotOptimize(month);
    }
}
BENCHMARK(MoonMonthInMoscow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
