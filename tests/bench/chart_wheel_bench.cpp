// The time to draw the chart wheel into a 700 × 700 picture at device scale 1 and 2; a redraw of
// the chart window must stay well under a frame (16 ms).
// Built by the test set-up, run by hand: QT_QPA_PLATFORM=offscreen build/tests/orbilune_chart_wheel_bench

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/sky/natal_chart.h"
#include "document/chart_wheel.h"

namespace orbilune {
namespace {

void BM_PaintChartWheel(benchmark::State& state)
{
    const BirthMoment birth{{15, 3, 1985}, ClockTime{14, 30}, BirthPlace{55.7558, 37.6173, "Europe/Moscow", {}}};
    const Result<NatalChart> chart = CalculateChart(birth);
    if (!chart) {
        state.SkipWithError(chart.reason().c_str());
        return;
    }
    const int scale = static_cast<int>(state.range(0));
    QImage image(700 * scale, 700 * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const WheelColors colors = PaperWheelColors();
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintChartWheel(painter, QRectF(0, 0, 700, 700), *chart, colors);
    }
}
BENCHMARK(BM_PaintChartWheel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilune

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);  // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
