#pragma once

#include <QString>

#include "core/sky/natal_chart.h"
#include "document/chart_wheel.h"

namespace orbilune {

// What the chart window says about a part of the wheel: the exact position of a body
// («Солнце: 24°49′ Рыбы, дом 9»), the cusp of a house, the bodies in a sign, an aspect with its
// orb («Венера – Марс: соединение, орбис 7°57′, расходящийся»). The one place that words an item,
// for the wheel's tooltips and whatever else describes it.
QString ChartItemText(const NatalChart& chart, const WheelItem& item);

}  // namespace orbilune
