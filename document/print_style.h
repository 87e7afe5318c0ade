#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextCharFormat>

namespace orbilune::print_style {

// Lengths in the text document's formats are in pixels of 1/96 inch; the layout scales them to
// the device.
constexpr qreal Px(qreal millimetres) { return millimetres / 25.4 * 96.0; }

inline const QColor kHeadingColour(0x45, 0x5F, 0x6A);  // the report's frame colour
inline const QColor kLabelColour(0x30, 0x30, 0x30);
inline const QColor kQuietColour(0x70, 0x70, 0x70);
inline const QColor kTableHeader(0xE3, 0xE7, 0xEA);

inline QFont Font(bool serif, qreal points, bool bold = false, bool italic = false)
{
    QFont font;
    font.setFamilies(serif ? QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")}
                           : QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

inline QTextCharFormat CharFormat(const QFont& font, const QColor& colour = Qt::black)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

}  // namespace orbilune::print_style
