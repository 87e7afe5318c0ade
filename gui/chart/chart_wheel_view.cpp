/*
 * Shows the chart wheel as a widget. setChart stores the chart and schedules a repaint, and
 * paintEvent fills the background from the palette and draws the wheel when a chart is set.
 * Hit-testing for text and tooltips uses the same wheelSquare as painting, so what the pointer
 * finds matches what is drawn. Until a chart is set, only the background is painted and every
 * lookup returns empty text.
 */
#include "gui/chart/chart_wheel_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/chart/chart_item_text.h"

namespace orbilune {

ChartWheelView::ChartWheelView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartWheel"));
    setAccessibleName(QStringLiteral("Круг натальной карты"));
    setAccessibleDescription(QStringLiteral("Все, что показано на круге, есть и в таблицах рядом"));
    setMinimumSize(260, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void ChartWheelView::setChart(const NatalChart& chart)
{
    m_chart = chart;
    update();
}

// Centred square with a 4-pixel margin on the shorter side: a 420×300 widget gives side 292 at
// (64, 4).
QRectF ChartWheelView::wheelSquare() const
{
    const double side = std::min(width(), height()) - 8;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

std::optional<WheelItem> ChartWheelView::itemAt(QPointF point) const
{
    // With no chart there is nothing to hit.
    return m_chart ? WheelItemAt(wheelSquare(), *m_chart, point) : std::nullopt;
}

QString ChartWheelView::textAt(QPointF point) const
{
    const std::optional<WheelItem> item = itemAt(point);
    return item ? ChartItemText(*m_chart, *item) : QString();
}

QString ChartWheelView::tipAt(QPointF point) const
{
    const std::optional<WheelItem> item = itemAt(point);
    return item ? ChartItemTip(*m_chart, *item) : QString();
}

void ChartWheelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const WheelColors colors = WheelColorsFor(palette());
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_chart)
        PaintChartWheel(painter, wheelSquare(), *m_chart, colors);
}

bool ChartWheelView::event(QEvent* event)
{
    // The event is consumed either way; an empty text hides any tooltip still showing.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = tipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    // Colours are read from the palette on each paint, so a repaint is all a theme change needs.
    if (event->type() == QEvent::PaletteChange)
        update();
    return QWidget::event(event);
}

}  // namespace orbilune
