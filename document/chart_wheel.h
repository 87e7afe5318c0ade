#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <array>
#include <cstddef>
#include <optional>

#include "core/sky/natal_chart.h"

class QPainter;
class QPalette;

namespace orbilune {

// The colours of the chart wheel. Every colour is chosen against `background`, so that each line
// and text stays readable on it.
struct WheelColors {
    QColor background;
    QColor ink;                                        // rings, glyphs, numbers
    QColor mutedInk;                                   // degree ticks, house cusps, leader lines
    QColor signRing;                                   // the band of the signs between their tints
    std::array<QColor, kElementCount> elementTints{};  // fire, earth, air, water
    QColor harmonious;                                 // sextile, trine
    QColor tense;                                      // square, opposition
    QColor conjunction;
};

// The wheel in the colours of a window's palette: light or dark, its lines keep their contrast.
WheelColors WheelColorsFor(const QPalette& palette);
// The fixed light set for paper (the printed report, PDF files).
WheelColors PaperWheelColors();

// Draws the chart wheel into `square` (its largest centred square is used): the zodiac ring with
// the sign glyphs and degree ticks, the houses with their numbers, the Ascendant and the MC, the
// bodies with their degrees and minutes, and the aspects in the centre. The Ascendant lies on the
// left; a chart without houses puts 0° Aries there. Everything is vector drawing scaled from the
// square, so it stays sharp at any device scale and on paper.
void PaintChartWheel(QPainter& painter, const QRectF& square, const NatalChart& chart, const WheelColors& colors);

// A part of the wheel under a point.
struct WheelItem {
    enum class Kind { Body, House, Sign, Aspect };
    Kind kind = Kind::Body;
    SkyBody body = SkyBody::Sun;          // Kind::Body
    int house = 0;                        // Kind::House: 1..12
    ZodiacSign sign = ZodiacSign::Aries;  // Kind::Sign
    std::size_t aspect = 0;               // Kind::Aspect: the index in chart.aspects
    friend bool operator==(const WheelItem&, const WheelItem&) = default;
};

// What lies at `point` on the wheel PaintChartWheel draws into `square`: a body (its glyph or its
// degrees), an aspect line (within a few pixels) or conjunction mark, a house cusp or sector, a
// sign of the zodiac ring; nothing outside the wheel.
std::optional<WheelItem> WheelItemAt(const QRectF& square, const NatalChart& chart, QPointF point);

// Where the wheel draws a body's glyph (after spreading bodies that stand too close), for tests and
// for pointing at a body.
QPointF WheelBodyPoint(const QRectF& square, const NatalChart& chart, SkyBody body);
// The midpoint of an aspect line, or the conjunction mark.
QPointF WheelAspectPoint(const QRectF& square, const NatalChart& chart, std::size_t aspect);

}  // namespace orbilune
