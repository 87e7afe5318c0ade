/*
 * Draws the natal chart as a wheel and answers which part of it lies under a point. MakeLayout
 * computes every position once, from the square and the chart: the radius, the rotation that puts
 * leftLongitude at 9 o'clock, fonts with glyph or two-letter fallbacks, and body positions spread
 * apart by SpreadBodies. PaintChartWheel draws signs, houses, aspects and bodies from that layout.
 * WheelItemAt, WheelBodyPoint and WheelAspectPoint rebuild the same layout, so hits match what was
 * drawn for the same square and chart. ColorsOn builds the colour set from a background and an
 * ink.
 */
#include "document/chart_wheel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orbilune {
namespace {

// Radii as parts of the outer radius, from the rim inwards: the sign band, the band of the bodies
// (glyph, degrees, minutes), the ring of the house numbers and the circle of the aspects.
constexpr double kSignInner = 0.85;
// The body column, from the rim inwards: a tick at the exact longitude from kSignInner to
// kExactMark, then a leader on to kLeaderEnd at the spread position, then the glyph.
constexpr double kExactMark = 0.82;
constexpr double kLeaderEnd = 0.80;
constexpr double kBodyGlyph = 0.75;
constexpr double kDegreeText = 0.665;  // where the degrees would stand on a ring of their own
// House numbers sit midway between kAspectCircle and kHouseBand, at 0.49 of the radius.
constexpr double kHouseBand = 0.53;
constexpr double kAspectCircle = 0.45;
// The wheel takes this part of the half square; the rest holds «Asc» and «MC» beyond its rim.
constexpr double kWheelShare = 0.86;
// How near an aspect line the pointer counts as on it, in pixels.
constexpr double kLineReach = 4;

// Entry i belongs to the sign spanning 30·i to 30·i+30 degrees. kSignShort holds the texts drawn
// instead when no font has every glyph.
constexpr char32_t kSignGlyphs[12] = {
    0x2648, 0x2649, 0x264A, 0x264B, 0x264C, 0x264D, 0x264E, 0x264F, 0x2650, 0x2651, 0x2652, 0x2653};
constexpr const char* kSignShort[12] = {"Ов", "Тл", "Бл", "Рк", "Лв", "Дв", "Вс", "Ск", "Ст", "Кз", "Вд", "Рб"};
// Indexed by SkyBody, with kBodyShort as the fallback in the same way.
constexpr char32_t kBodyGlyphs[kSkyBodyCount] = {
    0x2609, 0x263D, 0x263F, 0x2640, 0x2642, 0x2643, 0x2644, 0x2645, 0x2646, 0x2647, 0x260A};
constexpr const char* kBodyShort[kSkyBodyCount] = {"Сл", "Лн", "Мр", "Вн", "Мс", "Юп", "Ст", "Ур", "Нп", "Пл", "Уз"};

double Normalized(double degrees)
{
    // fmod keeps the sign of its first argument, so negatives are lifted: -30 gives 330, and 360
    // gives 0.
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

// From `from` to `to` the short way round: -180..180.
double Towards(double from, double to)
{
    // From 350 to 10 gives 20; from 10 to 350 gives -20.
    const double d = Normalized(to - from);
    return d > 180 ? d - 360 : d;
}

// The first family, of the application's font and the one the package installs, that has every
// glyph; empty when none has them.
QString FamilyWithGlyphs(const char32_t* codes, std::size_t count)
{
    for (const QString& family : {QGuiApplication::font().family(), QStringLiteral("DejaVu Sans")}) {
        const QFontMetricsF metrics{QFont(family)};
        // All glyphs or none, so one set of texts never mixes a family's glyphs with fallback
        // texts.
        if (std::all_of(codes, codes + count, [&](char32_t code) { return metrics.inFontUcs4(code); }))
            return family;
    }
    return {};
}

QFont SizedFont(const QString& family, double pixels, bool bold = false)
{
    QFont font = family.isEmpty() ? QGuiApplication::font() : QFont(family);
    // Rounded to whole pixels and kept at 1 or more, so a tiny wheel still gets a usable size.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// Everything the painter and the hit test place: both work from this one layout.
struct Layout {
    QPointF centre;
    double radius = 0;
    double leftLongitude = 0;  // the longitude at 9 o'clock: the Ascendant, or 0° Aries
    QFont signFont;
    QFont bodyFont;
    QFont labelFont;
    QFont houseFont;
    QFont axisFont;
    std::array<QString, 12> signTexts;
    std::array<QString, kSkyBodyCount> bodyTexts;
    std::array<double, kSkyBodyCount> shown{};  // where each body is drawn, spread apart
    // Per body: the centres of its glyph, its degrees and its minutes, one inside the other
    // along the radius, as far apart as the texts are wide in that direction.
    std::array<QPointF, kSkyBodyCount> glyphAt{}, degreesAt{}, minutesAt{};
    std::array<QString, kSkyBodyCount> degreeTexts, minuteTexts;
    double glyphReach = 0;  // half a glyph: the pointer within it is on it
    double labelReach = 0;

    QPointF at(double longitude, double part) const
    {
        // Longitudes run counterclockwise from leftLongitude at 9 o'clock; y is negated because
        // screen y grows downwards. With leftLongitude 0, longitude 90 gives an angle of 270°,
        // i.e. (0, +1)·r, straight below the centre.
        const double angle = (180.0 + longitude - leftLongitude) * std::numbers::pi / 180.0;
        return centre + QPointF(std::cos(angle), -std::sin(angle)) * (part * radius);
    }
    // The longitude under a point, and its distance from the centre as a part of the radius.
    double longitudeOf(QPointF point) const
    {
        const QPointF d = point - centre;
        // The inverse of at(): atan2 with y negated, turned back by the same 180° and rotation.
        return Normalized(std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi - 180.0 + leftLongitude);
    }
    double partOf(QPointF point) const { return QLineF(centre, point).length() / radius; }
};

// Spreads bodies closer than `gap` degrees apart: each run of crowded bodies is laid out `gap`
// apart around the mean of its longitudes, runs merging until none overlap. The circle is cut at
// the widest empty arc, so a run never straddles the cut.
std::array<double, kSkyBodyCount> SpreadBodies(const NatalChart& chart, double gap)
{
    std::array<std::size_t, kSkyBodyCount> order{};
    for (std::size_t i = 0; i < kSkyBodyCount; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return chart.bodies[a].longitude < chart.bodies[b].longitude;
    });
    // Capped so that eleven bodies a gap apart still fit around the circle: at most 360/11 ≈
    // 32.7°.
    gap = std::min(gap, 360.0 / kSkyBodyCount);
    std::size_t start = 0;
    double widest = -1;
    // The line starts after the widest empty arc between consecutive bodies; there the circle is
    // opened.
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        const double before = chart.bodies[order[i]].longitude;
        const double next = chart.bodies[order[(i + 1) % kSkyBodyCount]].longitude;
        if (const double empty = Normalized(next - before); empty > widest) {
            widest = empty;
            start = (i + 1) % kSkyBodyCount;
        }
    }
    // Longitudes unwrapped from the cut, ascending within [base, base+360), so neighbours on the
    // line are neighbours on the circle.
    std::vector<double> exact;
    const double base = chart.bodies[order[start]].longitude;
    for (std::size_t k = 0; k < kSkyBodyCount; ++k)
        exact.push_back(base + Normalized(chart.bodies[order[(start + k) % kSkyBodyCount]].longitude - base));

    struct Run {
        std::size_t first, count;
        double centre;
        double from(double g) const { return centre - (static_cast<double>(count) - 1) * g / 2; }
        double to(double g) const { return centre + (static_cast<double>(count) - 1) * g / 2; }
    };
    std::vector<Run> runs;
    for (std::size_t k = 0; k < exact.size(); ++k)
        runs.push_back({k, 1, exact[k]});
    // Each pass merges the first pair of runs closer than a gap (with 1e-9 of slack) and starts
    // again; the new centre is the mean of the members' exact longitudes. E.g. with gap 5 and
    // bodies at 100 and 102: 100 + 5 > 102, so they join around 101 and are shown at 98.5 and
    // 103.5.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
            if (runs[r].to(gap) + gap <= runs[r + 1].from(gap) + 1e-9)
                continue;
            Run joined{runs[r].first, runs[r].count + runs[r + 1].count, 0};
            for (std::size_t k = joined.first; k < joined.first + joined.count; ++k)
                joined.centre += exact[k] / static_cast<double>(joined.count);
            runs[r] = joined;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(r) + 1);
            merged = true;
            break;
        }
    }
    std::array<double, kSkyBodyCount> shown{};
    for (const Run& run : runs) {
        // Positions are normalised back to 0..360 and stored by body index.
        for (std::size_t k = 0; k < run.count; ++k)
            shown[order[(start + run.first + k) % kSkyBodyCount]] =
                Normalized(run.from(gap) + static_cast<double>(k) * gap);
    }
    return shown;
}

Layout MakeLayout(const QRectF& square, const NatalChart& chart)
{
    Layout layout;
    layout.centre = square.center();
    // The wheel fills kWheelShare of half the square's shorter side.
    layout.radius = std::min(square.width(), square.height()) / 2 * kWheelShare;
    layout.leftLongitude = chart.houses ? chart.houses->ascendant : 0;
    const double r = layout.radius;

    const QString signFamily = FamilyWithGlyphs(kSignGlyphs, 12);
    const QString bodyFamily = FamilyWithGlyphs(kBodyGlyphs, kSkyBodyCount);
    // Fallback texts are two letters wide, so their fonts are smaller than the glyph fonts.
    layout.signFont = SizedFont(signFamily, r * (signFamily.isEmpty() ? 0.06 : 0.085));
    layout.bodyFont = SizedFont(bodyFamily, r * (bodyFamily.isEmpty() ? 0.05 : 0.075));
    layout.labelFont = SizedFont({}, r * 0.043);
    layout.houseFont = SizedFont({}, r * 0.045);
    layout.axisFont = SizedFont({}, r * 0.05, true);
    for (std::size_t i = 0; i < 12; ++i)
        layout.signTexts[i] =
            signFamily.isEmpty() ? QString::fromUtf8(kSignShort[i]) : QString::fromUcs4(&kSignGlyphs[i], 1);
    for (std::size_t i = 0; i < kSkyBodyCount; ++i)
        layout.bodyTexts[i] =
            bodyFamily.isEmpty() ? QString::fromUtf8(kBodyShort[i]) : QString::fromUcs4(&kBodyGlyphs[i], 1);

    const QFontMetricsF glyphs(layout.bodyFont);
    const QFontMetricsF labels(layout.labelFont);
    double glyphWidth = 0;
    for (const QString& text : layout.bodyTexts)
        glyphWidth = std::max(glyphWidth, glyphs.horizontalAdvance(text));
    const double labelWidth = labels.horizontalAdvance(QStringLiteral("00°"));
    // A glyph's hit radius: half the larger of the widest glyph and the line height.
    layout.glyphReach = std::max(glyphWidth, glyphs.height()) / 2;
    layout.labelReach = labels.height() / 2;
    // The gap is the angle spanned by the widest glyph on the glyph ring or by a "00°" label on
    // the degree ring, whichever is larger, in degrees with 20% to spare. E.g. with radius 300 and
    // a 20 px glyph: 20/(0.75·300) ≈ 0.089 rad ≈ 5.1°, or 6.1° with the margin, when the label
    // needs less.
    const double gap =
        std::max(glyphWidth / (kBodyGlyph * r), labelWidth / (kDegreeText * r)) * 180.0 / std::numbers::pi * 1.2;
    layout.shown = SpreadBodies(chart, gap);

    const double glyphHeight = glyphs.ascent();
    const double labelHeight = labels.ascent();
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        const SignPlace& place = chart.bodies[i].place;
        layout.degreeTexts[i] = QString::number(place.degrees) + u'°';
        layout.minuteTexts[i] = QStringLiteral("%1′").arg(place.minutes, 2, 10, QLatin1Char('0'));
        const QPointF glyph = layout.at(layout.shown[i], kBodyGlyph);
        const QPointF inwards = (layout.centre - glyph) / QLineF(layout.centre, glyph).length();
        // Half the extent of a w × h text along the radius.
        const auto half = [&](double w, double h) {
            // At 9 or 3 o'clock this is half the width, at 12 or 6 half the height; heights use
            // the ascent.
            return (std::abs(inwards.x()) * w + std::abs(inwards.y()) * h) / 2;
        };
        const double glyphHalf = half(glyphs.horizontalAdvance(layout.bodyTexts[i]), glyphHeight);
        const double degreeHalf = half(labels.horizontalAdvance(layout.degreeTexts[i]), labelHeight);
        const double minuteHalf = half(labels.horizontalAdvance(layout.minuteTexts[i]), labelHeight);
        const double space = r * 0.012;
        layout.glyphAt[i] = glyph;
        // The degrees go just inside the glyph and the minutes just inside those, the three edge
        // to edge with a small space (r·0.012, then 60% of it).
        layout.degreesAt[i] = glyph + inwards * (glyphHalf + space + degreeHalf);
        layout.minutesAt[i] = layout.degreesAt[i] + inwards * (degreeHalf + space * 0.6 + minuteHalf);
    }
    return layout;
}

// The ring between `inner` and `outer` (parts of the radius) from `from` to `to` degrees.
QPainterPath Sector(const Layout& layout, double from, double to, double inner, double outer)
{
    // Qt arc angles count counterclockwise from 3 o'clock, as at() does, so the start angle uses
    // the same shift. The sweep is normalised: 330 to 0 sweeps 30°.
    const double start = 180.0 + from - layout.leftLongitude;
    const double sweep = Normalized(to - from);
    const auto box = [&](double part) {
        const double side = part * layout.radius;
        return QRectF(layout.centre - QPointF(side, side), QSizeF(2 * side, 2 * side));
    };
    QPainterPath path;
    path.arcMoveTo(box(outer), start);
    // The outer arc forwards, the inner arc backwards, then closed, which makes one ring segment.
    path.arcTo(box(outer), start, sweep);
    path.arcTo(box(inner), start + sweep, -sweep);
    path.closeSubpath();
    return path;
}

void CentredText(QPainter& painter, QPointF at, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    painter.drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
}

QPen Line(const QColor& color, double width) { return QPen(color, width, Qt::SolidLine, Qt::FlatCap); }

QColor AspectColor(AspectKind kind, const WheelColors& colors)
{
    switch (kind) {
    case AspectKind::Sextile:
    case AspectKind::Trine: return colors.harmonious;
    case AspectKind::Square:
    case AspectKind::Opposition: return colors.tense;
    case AspectKind::Conjunction: break;
    }
    return colors.conjunction;
}

// The middle of two longitudes, the short way round: where a conjunction is marked.
double Between(double a, double b) { return Normalized(a + Towards(a, b) / 2); }

void PaintSigns(QPainter& painter, const Layout& layout, const WheelColors& colors, double hair)
{
    painter.setPen(Line(colors.mutedInk, hair));
    painter.setFont(layout.signFont);
    for (std::size_t i = 0; i < 12; ++i) {
        const double from = 30.0 * static_cast<double>(i);
        // Sign i is the enum value i+1; an invalid tint falls back to the plain signRing colour.
        const QColor tint = colors.elementTints[Index(ElementOf(static_cast<ZodiacSign>(i + 1)))];
        painter.setBrush(tint.isValid() ? tint : colors.signRing);
        painter.drawPath(Sector(layout, from, from + 30, kSignInner, 1.0));
    }
    painter.setPen(colors.ink);
    // Each label sits at the sign's middle (15° in) and the middle of the band, 0.925 of the
    // radius.
    for (std::size_t i = 0; i < 12; ++i)
        CentredText(painter, layout.at(30.0 * static_cast<double>(i) + 15, (1 + kSignInner) / 2), layout.signTexts[i]);

    // Degree ticks on the inner edge of the sign band: every degree, longer every 5 and 10.
    std::vector<QLineF> ticks;
    ticks.reserve(360);
    for (int degree = 0; degree < 360; ++degree) {
        // Ticks run inwards from the band: 0.04 every 10°, 0.028 every 5°, 0.015 otherwise.
        const double length = degree % 10 == 0 ? 0.04 : degree % 5 == 0 ? 0.028 : 0.015;
        ticks.emplace_back(layout.at(degree, kSignInner), layout.at(degree, kSignInner - length));
    }
    painter.setPen(Line(colors.mutedInk, hair));
    painter.drawLines(ticks.data(), static_cast<int>(ticks.size()));
}

void PaintHouses(QPainter& painter, const Layout& layout, const ChartHouses& houses, const WheelColors& colors,
                 double hair)
{
    for (std::size_t i = 0; i < 12; ++i) {
        // Cusps 1 and 10 are drawn in full ink, three hairs wide, out past the rim to 1.04. Cusps
        // 4 and 7 are two hairs wide, the rest one, all ending at the sign band.
        const bool axis = i % 3 == 0;
        const bool marked = i == 0 || i == 9;
        painter.setPen(Line(marked ? colors.ink : colors.mutedInk, marked ? hair * 3 : axis ? hair * 2 : hair));
        painter.drawLine(layout.at(houses.cusps[i], kAspectCircle),
                         layout.at(houses.cusps[i], marked ? 1.04 : kSignInner));
    }
    painter.setPen(colors.ink);
    painter.setFont(layout.houseFont);
    // Each number sits at the middle of its house. When the next cusp lies more than 180° ahead,
    // Between gives the short-way middle, outside the house, so 180 is added: cusps 10 and 220
    // give Towards -150, Between 295, and 295 + 180 = 475, the same point as 115.
    for (std::size_t i = 0; i < 12; ++i)
        CentredText(painter,
                    layout.at(Between(houses.cusps[i], houses.cusps[(i + 1) % 12]) +
                                  (Towards(houses.cusps[i], houses.cusps[(i + 1) % 12]) < 0 ? 180 : 0),
                              (kAspectCircle + kHouseBand) / 2),
                    QString::number(i + 1));

    // «Asc» and «MC» just beyond the rim, along their lines.
    painter.setFont(layout.axisFont);
    const QFontMetricsF metrics(layout.axisFont);
    // Uses the ascendant and mc fields, not the cusps. Each label's box is pushed out along its
    // line by half its extent in that direction, so its near edge touches the point at 1.03 of the
    // radius.
    for (const auto& [longitude, text] :
         {std::pair{houses.ascendant, QStringLiteral("Asc")}, std::pair{houses.mc, QStringLiteral("MC")}}) {
        const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
        const QPointF rim = layout.at(longitude, 1.03);
        const QPointF direction = (rim - layout.centre) / QLineF(layout.centre, rim).length();
        const double reach = (std::abs(direction.x()) * size.width() + std::abs(direction.y()) * size.height()) / 2;
        const QPointF centre = rim + direction * reach;
        painter.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    }
}

void PaintBodies(QPainter& painter, const Layout& layout, const NatalChart& chart, const WheelColors& colors,
                 double hair)
{
    std::vector<QLineF> marks;
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        const double exact = chart.bodies[i].longitude;
        marks.emplace_back(layout.at(exact, kSignInner), layout.at(exact, kExactMark));
        // A leader joins the exact mark to the drawn glyph only when spreading moved the body more
        // than 0.05°.
        if (std::abs(Towards(exact, layout.shown[i])) > 0.05)
            marks.emplace_back(layout.at(exact, kExactMark), layout.at(layout.shown[i], kLeaderEnd));
    }
    painter.setPen(Line(colors.ink, hair));
    painter.drawLines(marks.data(), static_cast<int>(marks.size()));

    painter.setPen(colors.ink);
    painter.setFont(layout.bodyFont);
    for (std::size_t i = 0; i < kSkyBodyCount; ++i)
        CentredText(painter, layout.glyphAt[i], layout.bodyTexts[i]);
    painter.setFont(layout.labelFont);
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        CentredText(painter, layout.degreesAt[i], layout.degreeTexts[i]);
        CentredText(painter, layout.minutesAt[i], layout.minuteTexts[i]);
    }
}

void PaintAspects(QPainter& painter, const Layout& layout, const NatalChart& chart, const WheelColors& colors,
                  double hair)
{
    // The lines first, the conjunction marks over their ends.
    for (const Aspect& aspect : chart.aspects) {
        if (aspect.kind == AspectKind::Conjunction)
            continue;
        painter.setPen(Line(AspectColor(aspect.kind, colors), hair * 1.6));
        painter.drawLine(layout.at(chart[aspect.first].longitude, kAspectCircle),
                         layout.at(chart[aspect.second].longitude, kAspectCircle));
    }
    painter.setPen(Line(colors.ink, hair));
    painter.setBrush(colors.conjunction);
    // Dots with a radius of 0.022 of the wheel's, the size WheelItemAt uses to hit them.
    const double size = layout.radius * 0.022;
    for (const Aspect& aspect : chart.aspects) {
        if (aspect.kind == AspectKind::Conjunction)
            painter.drawEllipse(
                layout.at(Between(chart[aspect.first].longitude, chart[aspect.second].longitude), kAspectCircle),
                size,
                size);
    }
}

double DistanceToSegment(QPointF point, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    // The point is projected onto the segment and clamped to its ends; a zero-length segment
    // measures to `a`.
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length, 0.0, 1.0) : 0.0;
    return QLineF(point, a + ab * t).length();
}

QColor Mix(const QColor& a, const QColor& b, double part)
{
    // A linear blend per channel: part 0 gives `a`, 1 gives `b`. The result is opaque.
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - part) + b.redF() * part),
                            static_cast<float>(a.greenF() * (1 - part) + b.greenF() * part),
                            static_cast<float>(a.blueF() * (1 - part) + b.blueF() * part));
}

// Relative luminance, 0 for black to 1 for white.
double Luminance(const QColor& color)
{
    // Rec. 709 weights, applied to the stored channel values without linearising.
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

WheelColors ColorsOn(const QColor& background, QColor ink)
{
    // Dark when the background's luminance is below half. E.g. a white base (1.0) with grey text
    // of luminance 0.6 differs by 0.4 < 0.45, so the ink becomes black.
    const bool dark = Luminance(background) < 0.5;
    // A theme whose text hardly stands out from its base gets plain black or white ink instead.
    if (std::abs(Luminance(ink) - Luminance(background)) < 0.45)
        ink = dark ? QColor(Qt::white) : QColor(Qt::black);
    WheelColors colors;
    colors.background = background;
    colors.ink = ink;
    // Muted ink lies 40% of the way to the background; the sign ring moves only 6% from the
    // background towards the ink.
    colors.mutedInk = Mix(ink, background, 0.4);
    colors.signRing = Mix(background, ink, 0.06);
    // One hue per element, in element order, mixed into the background more strongly on dark
    // backgrounds (30%) than on light ones (17%).
    const QColor hues[kElementCount] = {
        QColor(0xe0, 0x52, 0x30), QColor(0x5c, 0x9a, 0x2e), QColor(0xd8, 0xb0, 0x20), QColor(0x2e, 0x74, 0xd8)};
    for (std::size_t i = 0; i < kElementCount; ++i)
        colors.elementTints[i] = Mix(background, hues[i], dark ? 0.30 : 0.17);
    colors.harmonious = dark ? QColor(0x6c, 0xb0, 0xff) : QColor(0x1a, 0x5a, 0xb8);
    colors.tense = dark ? QColor(0xff, 0x76, 0x6a) : QColor(0xc0, 0x2a, 0x20);
    colors.conjunction = dark ? QColor(0xf2, 0xc6, 0x4c) : QColor(0xb0, 0x78, 0x00);
    return colors;
}

}  // namespace

WheelColors WheelColorsFor(const QPalette& palette)
{
    // The palette's Base serves as background and its Text as ink.
    return ColorsOn(palette.color(QPalette::Base), palette.color(QPalette::Text));
}

WheelColors PaperWheelColors() { return ColorsOn(Qt::white, Qt::black); }

void PaintChartWheel(QPainter& painter, const QRectF& square, const NatalChart& chart, const WheelColors& colors)
{
    const Layout layout = MakeLayout(square, chart);
    // Line width grows with the wheel, 0.35% of the radius, but never falls below 0.6 px.
    const double hair = std::max(0.6, layout.radius * 0.0035);
    // Saved and restored so the caller's pen, brush, font and hints come back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Line(colors.ink, hair * 1.5));
    painter.setBrush(colors.background);
    painter.drawEllipse(layout.centre, layout.radius, layout.radius);

    PaintSigns(painter, layout, colors, hair);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Line(colors.ink, hair * 1.5));
    for (double part : {1.0, kSignInner, kAspectCircle})
        painter.drawEllipse(layout.centre, part * layout.radius, part * layout.radius);
    painter.setPen(Line(colors.mutedInk, hair));
    // The house band and cusps are drawn only when the chart has houses.
    if (chart.houses) {
        painter.drawEllipse(layout.centre, kHouseBand * layout.radius, kHouseBand * layout.radius);
        PaintHouses(painter, layout, *chart.houses, colors, hair);
    }
    // Aspects are drawn before bodies so the glyphs and labels lie on top.
    PaintAspects(painter, layout, chart, colors, hair);
    PaintBodies(painter, layout, chart, colors, hair);
    painter.restore();
}

// Tests in order: outside the rim there is nothing, then body glyphs and labels, aspects near the
// aspect circle, the sign band, and houses between the aspect circle and the sign band. The first
// match wins.
std::optional<WheelItem> WheelItemAt(const QRectF& square, const NatalChart& chart, QPointF point)
{
    const Layout layout = MakeLayout(square, chart);
    const double part = layout.partOf(point);
    if (part > 1.0)
        return std::nullopt;
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        if (QLineF(point, layout.glyphAt[i]).length() <= layout.glyphReach ||
            QLineF(point, layout.degreesAt[i]).length() <= layout.labelReach ||
            QLineF(point, layout.minutesAt[i]).length() <= layout.labelReach)
            return WheelItem{WheelItem::Kind::Body, SkyBodyAt(i)};
    }
    // Aspects are tested only within the aspect circle plus the reach, with the reach converted
    // from pixels to a part of the radius.
    if (part <= kAspectCircle + kLineReach / layout.radius) {
        // The conjunction marks lie over the ends of the lines: they are looked at first.
        std::vector<std::size_t> order(chart.aspects.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Conjunctions come first. The partition is stable, so each group keeps the chart's order
        // and the index returned is the chart's.
        std::stable_partition(order.begin(), order.end(), [&](std::size_t i) {
            return chart.aspects[i].kind == AspectKind::Conjunction;
        });
        for (std::size_t i : order) {
            const Aspect& aspect = chart.aspects[i];
            const double a = chart[aspect.first].longitude;
            const double b = chart[aspect.second].longitude;
            // Conjunction dots are hit within their radius plus the reach; lines are hit within
            // the reach of their segment.
            const bool near =
                aspect.kind == AspectKind::Conjunction
                    ? QLineF(point, layout.at(Between(a, b), kAspectCircle)).length() <=
                          layout.radius * 0.022 + kLineReach
                    : DistanceToSegment(point, layout.at(a, kAspectCircle), layout.at(b, kAspectCircle)) <= kLineReach;
            if (near) {
                WheelItem item{WheelItem::Kind::Aspect};
                item.aspect = i;
                return item;
            }
        }
    }
    const double longitude = layout.longitudeOf(point);
    if (part >= kSignInner) {
        WheelItem item{WheelItem::Kind::Sign};
        // longitude/30 gives 0..11, and the % 12 keeps a longitude that rounded to 360 in range;
        // +1 gives the enum value, as in PaintSigns.
        item.sign = static_cast<ZodiacSign>(static_cast<int>(longitude / 30) % 12 + 1);
        return item;
    }
    if (!chart.houses || part < kAspectCircle)
        return std::nullopt;
    WheelItem item{WheelItem::Kind::House};
    const std::array<double, 12>& cusps = chart.houses->cusps;
    for (std::size_t i = 0; i < 12; ++i) {
        // On a cusp line (within reach), or inside the sector from this cusp to the next.
        const double across = std::abs(Towards(cusps[i], longitude)) * std::numbers::pi / 180 * part * layout.radius;
        if (across <= kLineReach || Normalized(longitude - cusps[i]) < Normalized(cusps[(i + 1) % 12] - cusps[i])) {
            item.house = static_cast<int>(i) + 1;
            return item;
        }
    }
    return std::nullopt;
}

QPointF WheelBodyPoint(const QRectF& square, const NatalChart& chart, SkyBody body)
{
    const Layout layout = MakeLayout(square, chart);
    return layout.glyphAt[Index(body)];
}

QPointF WheelAspectPoint(const QRectF& square, const NatalChart& chart, std::size_t aspect)
{
    const Layout layout = MakeLayout(square, chart);
    // at() throws std::out_of_range for an index past the chart's aspects.
    const Aspect& found = chart.aspects.at(aspect);
    const double a = chart[found.first].longitude;
    const double b = chart[found.second].longitude;
    if (found.kind == AspectKind::Conjunction)
        return layout.at(Between(a, b), kAspectCircle);
    // A point of the line that no other line passes near, when there is one: lines cross.
    const QPointF from = layout.at(a, kAspectCircle);
    const QPointF to = layout.at(b, kAspectCircle);
    // Samples the line from 5% to 95% in 5% steps and takes the first point that the hit test
    // gives to this very aspect, not to a body, a conjunction dot or another line met first; falls
    // back to the midpoint when none does. Each sample rebuilds the layout.
    for (int step = 5; step <= 95; step += 5) {
        const QPointF point = from + (to - from) * (step / 100.0);
        const std::optional<WheelItem> item = WheelItemAt(square, chart, point);
        if (item && item->kind == WheelItem::Kind::Aspect && item->aspect == aspect)
            return point;
    }
    return (from + to) / 2;
}

}  // namespace orbilune
