#pragma once

#include <QString>

#include <vector>

#include "core/sky/natal_chart.h"
#include "core/sky/readings.h"
#include "document/chart_wheel.h"

namespace orbilune {

// What the chart window says about a part of the wheel: the exact position of a body
// («Солнце: 24°49′ Рыбы, дом 9»), the cusp of a house, the bodies in a sign, an aspect with its
// orb («Венера – Марс: соединение, орбис 7°57′, расходящийся»). The one place that words an item,
// for the wheel's tooltips and whatever else describes it.
QString ChartItemText(const NatalChart& chart, const WheelItem& item);

// The readings of an item: a body's article for its sign and, with houses, for its house; the
// Ascendant's for the first house and, for any house, the articles of the bodies standing in it;
// an aspect's article. None for a sign or the Node.
std::vector<Reading> ChartItemReadings(const NatalChart& chart, const WheelItem& item);

// The tooltip of an item: its ChartItemText, then its readings, as rich text that wraps.
QString ChartItemTip(const NatalChart& chart, const WheelItem& item);

// Every reading of the chart, in the order the reports print them, as rich text for a page.
QString ChartReadingsPage(const NatalChart& chart);

}  // namespace orbilune
