#pragma once

#include <QByteArray>

#include "core/sky/natal_chart.h"

namespace orbilune {

// The side of the wheel's picture beside an HTML report, in pixels.
inline constexpr int kChartPictureSide = 800;

// The chart's wheel as the bytes of a PNG picture `side` pixels square, in the paper colours on
// white, for the HTML report. Empty when it cannot be drawn. Needs a QGuiApplication.
QByteArray ChartWheelPng(const NatalChart& chart, int side = kChartPictureSide);

}  // namespace orbilune
