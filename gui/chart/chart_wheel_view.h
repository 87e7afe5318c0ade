#pragma once

#include <QWidget>

#include <optional>

#include "core/sky/natal_chart.h"
#include "document/chart_wheel.h"

namespace orbilune {

// The chart wheel on the window, in the colours of the palette (redrawn when the theme changes).
// Resting the pointer on a body, house, sign or aspect line shows its ChartItemTip.
class ChartWheelView : public QWidget {
    Q_OBJECT

public:
    explicit ChartWheelView(QWidget* parent = nullptr);

    void setChart(const NatalChart& chart);
    const std::optional<NatalChart>& chart() const { return m_chart; }

    // The square the wheel is drawn into, in the widget's coordinates.
    QRectF wheelSquare() const;
    // What is at `point`, in words (ChartItemText); empty where nothing is.
    QString textAt(QPointF point) const;
    // The tooltip the pointer at `point` shows: the words and the readings (ChartItemTip).
    QString tipAt(QPointF point) const;

    QSize sizeHint() const override { return {420, 420}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<WheelItem> itemAt(QPointF point) const;

    std::optional<NatalChart> m_chart;
};

}  // namespace orbilune
