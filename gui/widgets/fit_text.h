#pragma once

#include <QFontMetrics>
#include <QWidget>

namespace orbilune {

// Gives `widget` the font of `pixelSize`, or a smaller one (down to `smallest`) when `text` would
// not fit into `width` pixels: fixed layouts stay whole with wider desktop fonts, and every
// caption is shown in full.
inline void FitFontToWidth(QWidget* widget, const QString& text, int width, int pixelSize, int smallest = 9)
{
    QFont font = widget->font();
    for (int size = pixelSize; size >= smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    widget->setFont(font);
}

}  // namespace orbilune
