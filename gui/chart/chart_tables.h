#pragma once

#include "core/sky/natal_chart.h"

class QTableWidget;
class QWidget;

namespace orbilune {

// The tables beside the wheel: everything the wheel shows, as text a screen reader reads.
// Each makes its table once (named for tests and for assistive tools) and fills it from a chart.

// Bodies: symbol, name, sign, degrees and minutes in the sign, house, «R» for a retrograde one.
QTableWidget* MakeBodyTable(QWidget* parent);
void FillBodyTable(QTableWidget* table, const NatalChart& chart);

// The Ascendant, the MC and the twelve cusps; empty rows say why a chart has no houses.
QTableWidget* MakeHouseTable(QWidget* parent);
void FillHouseTable(QTableWidget* table, const NatalChart& chart);

// The aspect grid: a triangle with a row and a column per body; the cell of two bodies holds the
// aspect's symbol and orb («☌ 7°57′»), its whole line as the tooltip and the accessible text.
QTableWidget* MakeAspectGrid(QWidget* parent);
void FillAspectGrid(QTableWidget* table, const NatalChart& chart);

// The ten planets by element and by cross: how many, and which.
QTableWidget* MakeBalanceTable(QWidget* parent);
void FillBalanceTable(QTableWidget* table, const NatalChart& chart);

}  // namespace orbilune
