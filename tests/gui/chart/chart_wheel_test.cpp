// The chart wheel: what the pointer finds on it matches what is drawn there, crowded bodies are
// spread apart on their ring, and the colours keep their contrast on dark palettes.

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <cmath>

#include "document/chart_wheel.h"

using namespace orbilune;

namespace {

// A chart made by hand: a crowd of five bodies within six degrees, equal houses from 100°
// Ascendant, a square, a trine and a conjunction.
NatalChart HandMadeChart(bool withHouses)
{
    // The chart is filled body by body through SkyBodyAt, so index i of the longitudes below
    // belongs to whatever body SkyBodyAt(i) returns.
    NatalChart chart;
    // The first five longitudes, 10 to 16, are the crowd the spacing test pulls apart; the other
    // six stand at least 30 degrees from any neighbour (100 and 130, 250 and 280, 280 and 310 are
    // the closest).
    const double longitudes[kSkyBodyCount] = {10, 11, 12.5, 14, 16, 190, 100, 250, 280, 310, 130};
    for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
        chart.bodies[i].body = SkyBodyAt(i);
        chart.bodies[i].longitude = longitudes[i];
        // The place is derived from the longitude itself, so a body's sign always agrees with
        // where it is drawn on the rim.
        chart.bodies[i].place = PlaceInSign(longitudes[i]);
    }
    // Three aspects, one of each kind; the pointer test reaches them by their position, 0 to 2, in
    // this vector.
    chart.aspects = {{SkyBody::Sun, SkyBody::Saturn, AspectKind::Square, 0, false},
                     {SkyBody::Sun, SkyBody::Neptune, AspectKind::Trine, 0, true},
                     {SkyBody::Sun, SkyBody::Moon, AspectKind::Conjunction, 1, true}};
    if (withHouses) {
        ChartHouses houses;
        houses.system = houses.requested = HouseSystem::Equal;
        for (std::size_t i = 0; i < 12; ++i)
            houses.cusps[i] = std::fmod(100.0 + 30.0 * static_cast<double>(i), 360.0);
        houses.ascendant = 100;
        houses.mc = 10;
        chart.houses = houses;
    }
    return chart;
}

// One 600 by 600 square shared by the geometric tests, so the 20-pixel spacing and the offsets
// below are measured at this scale.
const QRectF kSquare(0, 0, 600, 600);

}  // namespace

class ChartWheelTest : public QObject {
    Q_OBJECT

private slots:
    void thePointerFindsEachBodyAndAspectWhereItIsDrawn()
    {
        // Both layouts are checked, since the wheel is drawn with and without a house ring.
        for (bool withHouses : {true, false}) {
            const NatalChart chart = HandMadeChart(withHouses);
            for (std::size_t i = 0; i < kSkyBodyCount; ++i) {
                const std::optional<WheelItem> item =
                    WheelItemAt(kSquare, chart, WheelBodyPoint(kSquare, chart, SkyBodyAt(i)));
                QVERIFY(item);
                QCOMPARE(item->kind, WheelItem::Kind::Body);
                QCOMPARE(Index(item->body), i);
            }
            for (std::size_t i = 0; i < chart.aspects.size(); ++i) {
                const std::optional<WheelItem> item = WheelItemAt(kSquare, chart, WheelAspectPoint(kSquare, chart, i));
                QVERIFY(item);
                QCOMPARE(item->kind, WheelItem::Kind::Aspect);
                QCOMPARE(item->aspect, i);
            }
        }
    }

    void crowdedBodiesStandAGlyphApart()
    {
        const NatalChart chart = HandMadeChart(true);
        for (std::size_t a = 0; a < kSkyBodyCount; ++a) {
            for (std::size_t b = a + 1; b < kSkyBodyCount; ++b) {
                // Each unordered pair once, b starting after a, so every two bodies are measured
                // exactly once.
                const QLineF between(WheelBodyPoint(kSquare, chart, SkyBodyAt(a)),
                                     WheelBodyPoint(kSquare, chart, SkyBodyAt(b)));
                QVERIFY2(between.length() > 20, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
            }
        }
    }

    // The Ascendant (or 0° Aries without houses) lies at 9 o'clock; the rim's sign and the houses
    // follow from there counter-clockwise.
    void theLeftOfTheWheelIsTheAscendant()
    {
        // At x = 60, y = 304: just below 9 o'clock, so counter-clockwise just past the left point;
        // with houses that is past 100°, inside Cancer's 90 to 120, and without houses just past
        // 0° Aries.
        const QPointF left(kSquare.left() + kSquare.width() * 0.1, kSquare.center().y() + 4);
        // At (110, 360), 60 below and 190 left of the centre: about 17.5° counter-clockwise from
        // the Ascendant, so 100° to 117.5°, inside the first house (100 to 130).
        const QPointF belowLeft(kSquare.center().x() - 190, kSquare.center().y() + 60);
        struct Case {
            bool withHouses;
            QPointF point;
            WheelItem expected;
        };
        WheelItem cancer{WheelItem::Kind::Sign};
        cancer.sign = ZodiacSign::Cancer;
        WheelItem aries{WheelItem::Kind::Sign};
        aries.sign = ZodiacSign::Aries;
        WheelItem firstHouse{WheelItem::Kind::House};
        firstHouse.house = 1;
        for (const Case& c : {Case{true, left, cancer}, Case{false, left, aries}, Case{true, belowLeft, firstHouse}}) {
            const std::optional<WheelItem> item = WheelItemAt(kSquare, HandMadeChart(c.withHouses), c.point);
            QVERIFY(item);
            QVERIFY2(*item == c.expected,
                     qPrintable(QStringLiteral("kind %1 sign %2 house %3")
                                    .arg(static_cast<int>(item->kind))
                                    .arg(static_cast<int>(item->sign))
                                    .arg(item->house)));
        }
        // Straight below the centre at (300, 450): without houses nothing is drawn at that radius,
        // so no item is found.
        QVERIFY(!WheelItemAt(kSquare, HandMadeChart(false), kSquare.center() + QPointF(0, 150)));  // no houses there
        // The corner (2, 2) lies about 420 pixels from the centre, outside the wheel's 300-pixel
        // circle.
        QVERIFY(!WheelItemAt(kSquare, HandMadeChart(true), QPointF(2, 2)));
    }

    void darkPalettesKeepTheLinesReadable()
    {
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(0x20, 0x22, 0x26));
        // The text colour is almost as dark as the base, so colours taken straight from the
        // palette would fail the contrast check below.
        dark.setColor(QPalette::Text, QColor(0x30, 0x30, 0x30));  // a theme that forgot its text
        for (const WheelColors& colors : {WheelColorsFor(dark), PaperWheelColors()}) {
            const double background = colors.background.lightnessF();
            // On the 0 to 1 lightness scale, every line colour must differ from the background by
            // more than 0.3.
            for (const QColor& line : {colors.ink, colors.harmonious, colors.tense, colors.conjunction})
                QVERIFY(std::abs(line.lightnessF() - background) > 0.3);
        }
    }

    void paintsIntoAnImage()
    {
        // A smaller square than kSquare, filled transparent, so any pixel the wheel paints shows
        // up as non-zero alpha.
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintChartWheel(painter, QRectF(image.rect()), HandMadeChart(true), PaperWheelColors());
        painter.end();
        // The wheel is drawn in the middle and nothing beyond its square.
        QVERIFY(qAlpha(image.pixel(200, 200)) > 0);
        // Setting this variable saves the painted image under its path, for looking at the wheel
        // by eye.
        if (qEnvironmentVariableIsSet("ORBILUNE_WHEEL_PNG"))
            image.save(qEnvironmentVariable("ORBILUNE_WHEEL_PNG"));
    }
};

QTEST_MAIN(ChartWheelTest)
#include "chart_wheel_test.moc"
