/*
 * Builds and fills the read-only tables beside the chart wheel: bodies, house cusps, an aspect
 * grid and the balance of elements and crosses. Each Make function creates its table through
 * MakeTable with shared settings, and the matching Fill function rebuilds the contents from a
 * NatalChart. Every cell is written through Put, which can attach a longer line as tooltip and
 * accessible text. Fit then sizes columns and rows to the new content. FillAspectGrid sets no row
 * or column count itself, so it relies on MakeAspectGrid having sized the grid.
 */
#include "gui/chart/chart_tables.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include "core/sky/chart_text.h"
#include "document/chart_wheel.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// The table starts with zero rows and one column per header label; the Fill functions set the row
// count. Tab navigation is off, so Tab leaves the table instead of stepping through cells.
QTableWidget* MakeTable(QWidget* parent, const char* name, const char* accessible, const QStringList& columns)
{
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(QString::fromUtf8(accessible));
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(false);
    return table;
}

// Each call allocates a fresh item, and setItem replaces and deletes whatever item the cell held
// before. An empty full leaves the tooltip and accessible text unset, so a screen reader gets the
// cell's own text.
void Put(QTableWidget* table, int row, int column, const QString& text, const QString& full = {})
{
    auto* item = new QTableWidgetItem(text);
    if (!full.isEmpty()) {
        item->setToolTip(full);
        item->setData(Qt::AccessibleTextRole, full);
    }
    table->setItem(row, column, item);
}

// Formats a longitude as the same sign-place text that the body table's position column shows.
QString Position(double longitude) { return ToQString(FormatSignPlace(PlaceInSign(longitude))); }

// An orb as degrees and whole minutes, cut as the chart's lines cut it: 7.9571° is 7°57′.
QString Orb(double orb)
{
    // Only the degree and minute parts of the result are used; the minutes are padded to two
    // digits, so a minute value of 3 prints as 03.
    const SignPlace place = PlaceInSign(orb);
    return QStringLiteral("%1°%2′").arg(place.degrees).arg(place.minutes, 2, 10, QLatin1Char('0'));
}

// Called at the end of every fill, so column widths follow the newest content rather than the
// first chart shown.
void Fit(QTableWidget* table)
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

}  // namespace

QTableWidget* MakeBodyTable(QWidget* parent)
{
    // The unnamed first column holds the body's glyph, and the last column holds the retrograde
    // mark.
    return MakeTable(parent,
                     "ChartBodies",
                     "Планеты",
                     {QString(),
                      QStringLiteral("Планета"),
                      QStringLiteral("Положение"),
                      QStringLiteral("Дом"),
                      QStringLiteral("R")});
}

// The row count is fixed at kSkyBodyCount, and chart.bodies and BodyLines are read with the same
// index. Both must therefore hold at least that many entries, and line i must describe body i.
// Every cell in a row carries the body's whole line as its tooltip.
void FillBodyTable(QTableWidget* table, const NatalChart& chart)
{
    const std::vector<std::string> lines = BodyLines(chart);
    table->setRowCount(static_cast<int>(kSkyBodyCount));
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        const BodyPosition& body = chart.bodies[i];
        const int row = static_cast<int>(i);
        const QString line = ToQString(lines[i]);
        Put(table, row, 0, SkyBodyGlyph(body.body), line);
        Put(table, row, 1, ToQString(SkyBodyName(body.body)), line);
        Put(table, row, 2, ToQString(FormatSignPlace(body.place)), line);
        // A house number of zero or below is shown as a dash rather than a number.
        Put(table, row, 3, body.house > 0 ? QString::number(body.house) : QStringLiteral("—"), line);
        // The retrograde cell speaks a phrase instead of the body's line; for a direct body it
        // stays empty with no tooltip.
        Put(table,
            row,
            4,
            body.retrograde ? QStringLiteral("R") : QString(),
            body.retrograde ? QStringLiteral("ретроградное движение") : QString());
    }
    Fit(table);
}

QTableWidget* MakeHouseTable(QWidget* parent)
{
    return MakeTable(parent, "ChartHouses", "Дома", {QStringLiteral("Куспид"), QStringLiteral("Положение")});
}

void FillHouseTable(QTableWidget* table, const NatalChart& chart)
{
    // A chart without houses gets a single explanatory row in place of the fourteen rows below.
    if (!chart.houses) {
        table->setRowCount(1);
        Put(table, 0, 0, QStringLiteral("Домов нет"));
        Put(table, 0, 1, QStringLiteral("время рождения неизвестно"));
        Fit(table);
        return;
    }
    const ChartHouses& houses = *chart.houses;
    // 14 rows: the Ascendant, the MC and twelve cusps.
    table->setRowCount(14);
    Put(table, 0, 0, QStringLiteral("Асцендент (Asc)"));
    Put(table, 0, 1, Position(houses.ascendant));
    Put(table, 1, 0, QStringLiteral("MC"));
    Put(table, 1, 1, Position(houses.mc));
    for (int house = 1; house <= 12; ++house) {
        // House h goes to row h + 1 and reads cusps[h - 1]: house 1 sits on row 2 from cusps[0],
        // and house 12 sits on row 13 from cusps[11].
        Put(table, house + 1, 0, QStringLiteral("Дом %1").arg(house));
        Put(table, house + 1, 1, Position(houses.cusps[static_cast<std::size_t>(house - 1)]));
    }
    Fit(table);
}

// Square grid with one row and one column per body. Column headers show only the glyph, to keep
// the grid narrow, and carry the full name as a tooltip. Row headers show both glyph and name.
QTableWidget* MakeAspectGrid(QWidget* parent)
{
    auto* table = MakeTable(parent, "ChartAspects", "Аспекты", {});
    table->setColumnCount(static_cast<int>(kSkyBodyCount));
    table->setRowCount(static_cast<int>(kSkyBodyCount));
    QStringList names;
    for (std::size_t i = 0; i < kSkyBodyCount; ++i)
        names.append(SkyBodyGlyph(SkyBodyAt(i)) + u' ' + ToQString(SkyBodyName(SkyBodyAt(i))));
    QStringList glyphs;
    for (std::size_t i = 0; i < kSkyBodyCount; ++i)
        glyphs.append(SkyBodyGlyph(SkyBodyAt(i)));
    table->setHorizontalHeaderLabels(glyphs);
    for (int column = 0; column < table->columnCount(); ++column)
        table->horizontalHeaderItem(column)->setToolTip(names[column]);
    table->setVerticalHeaderLabels(names);
    // Turns back on the row header that MakeTable hides.
    table->verticalHeader()->setVisible(true);
    // Single-cell selection, because each cell stands for one pair of bodies.
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    return table;
}

void FillAspectGrid(QTableWidget* table, const NatalChart& chart)
{
    // Empties the cells but keeps the headers and size, so a pair with no aspect in the new chart
    // shows blank.
    table->clearContents();
    // lines[i] describes aspects[i]; the two are read in step.
    const std::vector<std::string> lines = AspectLines(chart);
    for (std::size_t i = 0; i < chart.aspects.size(); ++i) {
        const Aspect& aspect = chart.aspects[i];
        // The later body names the row, the earlier the column: the triangle under the diagonal.
        Put(table,
            static_cast<int>(Index(aspect.second)),
            static_cast<int>(Index(aspect.first)),
            AspectGlyph(aspect.kind) + u' ' + Orb(aspect.orb),
            ToQString(lines[i]));
    }
    Fit(table);
}

QTableWidget* MakeBalanceTable(QWidget* parent)
{
    return MakeTable(
        parent, "ChartBalance", "Стихии и кресты", {QString(), QStringLiteral("Планет"), QStringLiteral("Какие")});
}

void FillBalanceTable(QTableWidget* table, const NatalChart& chart)
{
    const QString crosses[kCrossCount] = {QStringLiteral("Кардинальный крест"),
                                          QStringLiteral("Фиксированный крест"),
                                          QStringLiteral("Мутабельный крест")};
    table->setRowCount(static_cast<int>(kElementCount + kCrossCount));
    for (std::size_t row = 0; row < kElementCount + kCrossCount; ++row) {
        const bool element = row < kElementCount;
        QStringList planets;
        // Only the first kPlanetCount bodies are sorted into elements and crosses.
        for (std::size_t i = 0; i < kPlanetCount; ++i) {
            const ZodiacSign sign = chart.bodies[i].place.sign;
            const bool counted = element ? Index(ElementOf(sign)) == row
                                         : static_cast<std::size_t>(CrossOf(sign)) == row - kElementCount;
            if (counted)
                planets.append(ToQString(SkyBodyName(SkyBodyAt(i))));
        }
        // The count comes from chart.balance, not from the names gathered above, so the two
        // columns are worked out separately.
        const int count = element ? chart.balance.elements[row] : chart.balance.crosses[row - kElementCount];
        const int r = static_cast<int>(row);
        Put(table,
            r,
            0,
            element ? ToQString(ElementName(static_cast<Element>(row + 1))) : crosses[row - kElementCount]);
        Put(table, r, 1, QString::number(count));
        Put(table, r, 2, planets.join(QStringLiteral(", ")));
    }
    Fit(table);
}

}  // namespace orbilune
