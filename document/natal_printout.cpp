/*
 * Builds the natal section of the printed report inside a QTextDocument. compose writes the head
 * lines, then a placeholder square for the wheel, then the tables and the readings. As it goes, it
 * records the block number of the wheel and of each reading heading. After layout, wheelRect uses
 * the recorded wheel block to find the square, and paintWheel draws the vector wheel over it in
 * the paper colours. compose must run before wheelRect: until it does, m_wheelBlock stays -1, no
 * valid block is found, and wheelRect returns an empty rectangle.
 */
#include "document/natal_printout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include "core/sky/chart_text.h"
#include "document/chart_wheel.h"
#include "document/print_style.h"
#include "document/report_table.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

using namespace print_style;

// The wheel's side on paper: wide enough for its glyphs, small enough to share its page with the
// heading and the remarks above it.
constexpr qreal kWheelMm = 125;

// "24°49′": degrees and whole minutes, cut as the chart's lines cut them.
QString DegreesMinutes(double degrees)
{
    // PlaceInSign splits the longitude into degrees and minutes within its sign, and the minutes
    // are padded to two digits: degrees 24 and minutes 9 give "24°09′".
    const SignPlace place = PlaceInSign(degrees);
    return QStringLiteral("%1°%2′").arg(place.degrees).arg(place.minutes, 2, 10, QLatin1Char('0'));
}

// Used for the cells of the bodies and cusps tables; the text is the sign and place as
// FormatSignPlace writes them.
QString Longitude(double longitude) { return ToQString(FormatSignPlace(PlaceInSign(longitude))); }

}  // namespace

void NatalPrintout::paragraphs(QTextCursor& cursor, const std::vector<std::string>& lines) const
{
    // Each line gets its own block with a small bottom margin, so the head lines read as separate
    // paragraphs.
    const QTextCharFormat body = CharFormat(Font(true, 10.5));
    for (const std::string& line : lines) {
        QTextBlockFormat format;
        format.setBottomMargin(Px(1));
        cursor.insertBlock(format, body);
        cursor.insertText(ToQString(line), body);
    }
}

void NatalPrintout::compose(QTextDocument& document, QTextCursor& cursor)
{
    // The head lines come first, so the wheel's square follows them on the page.
    paragraphs(cursor, NatalHeadLines(m_birth, m_separator));

    // The wheel's square: a transparent image of its size holds the place in the layout; nothing
    // draws the image, the wheel is painted over it.
    const QUrl name(QStringLiteral("orbilune:wheel"));
    // A 1×1 transparent image is enough, because the image format's width and height below stretch
    // it to the wheel's side; the layout reserves the square while the image itself shows nothing.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    document.addResource(QTextDocument::ImageResource, name, blank);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(Px(4));
    centred.setBottomMargin(Px(4));
    // The image gets a centred block of its own, so its line holds nothing else and wheelRect can
    // read the square's side from the line's natural width.
    cursor.insertBlock(centred, QTextCharFormat());
    QTextImageFormat square;
    square.setName(name.toString());
    square.setWidth(Px(kWheelMm));
    square.setHeight(Px(kWheelMm));
    cursor.insertImage(square);
    // The cursor is still in the image block at this point, so its number is what wheelRect looks
    // up after layout.
    m_wheelBlock = cursor.block().blockNumber();

    tables(document, cursor);
    readings(cursor);
}

void NatalPrintout::tables(QTextDocument& document, QTextCursor& cursor) const
{
    const NatalChart& chart = m_birth.chart;
    // Every table after this one is preceded by a bold caption block in the heading colour.
    auto caption = [&cursor](const QString& text) {
        QTextBlockFormat format;
        format.setTopMargin(Px(4));
        format.setBottomMargin(Px(1));
        cursor.insertBlock(format, CharFormat(Font(false, 10.5, true), kHeadingColour));
        cursor.insertText(text);
    };

    caption(QStringLiteral("Светила"));
    QStringList header{QStringLiteral("Светило"), QStringLiteral("Положение"), QStringLiteral("Движение")};
    // The house column appears only when the chart has houses, matching the row cells added below.
    if (chart.houses)
        header.append(QStringLiteral("Дом"));
    QList<QStringList> rows;
    for (const BodyPosition& body : chart.bodies) {
        QStringList row{ToQString(SkyBodyName(body.body)),
                        Longitude(body.longitude),
                        body.retrograde ? QStringLiteral("попятное (R)") : QStringLiteral("прямое")};
        if (chart.houses)
            row.append(QString::number(body.house));
        rows.append(row);
    }
    InsertReportTable(document, cursor, header, rows);

    if (chart.houses) {
        caption(QStringLiteral("Углы и дома"));
        const ChartHouses& houses = *chart.houses;
        QList<QStringList> cusps{
            {QStringLiteral("Асцендент"), Longitude(houses.ascendant), QStringLiteral("MC"), Longitude(houses.mc)}};
        // Each row pairs a house with its opposite: house 1 reads cusps[0] and cusps[6] (house 7),
        // and house 6 reads cusps[5] and cusps[11] (house 12).
        for (int house = 1; house <= 6; ++house)
            cusps.append({QStringLiteral("Дом %1").arg(house),
                          Longitude(houses.cusps[static_cast<std::size_t>(house - 1)]),
                          QStringLiteral("Дом %1").arg(house + 6),
                          Longitude(houses.cusps[static_cast<std::size_t>(house + 5)])});
        InsertReportTable(
            document,
            cursor,
            {QStringLiteral("Точка"), QStringLiteral("Куспид"), QStringLiteral("Точка"), QStringLiteral("Куспид")},
            cusps);
    }

    if (!chart.aspects.empty()) {
        caption(QStringLiteral("Аспекты"));
        QList<QStringList> aspects;
        for (const Aspect& aspect : chart.aspects)
            aspects.append(
                {ToQString(SkyBodyName(aspect.first)) + QStringLiteral(" – ") + ToQString(SkyBodyName(aspect.second)),
                 ToQString(AspectName(aspect.kind)),
                 DegreesMinutes(aspect.orb),
                 aspect.applying ? QStringLiteral("сходящийся") : QStringLiteral("расходящийся")});
        InsertReportTable(
            document,
            cursor,
            {QStringLiteral("Светила"), QStringLiteral("Аспект"), QStringLiteral("Орбис"), QStringLiteral("Фаза")},
            aspects);
    }

    caption(QStringLiteral("Стихии и кресты (десять планет, без Восходящего узла)"));
    QStringList elementNames;
    QStringList elementCounts;
    // The cast maps array index i to the Element value i + 1, so index 0 becomes Element 1.
    for (std::size_t i = 0; i < kElementCount; ++i) {
        elementNames.append(ToQString(ElementName(static_cast<Element>(i + 1))));
        elementCounts.append(QString::number(chart.balance.elements[i]));
    }
    InsertReportTable(document, cursor, elementNames, {elementCounts});
    // The three cross counts are read in the same order as the header: cardinal, fixed, mutable.
    InsertReportTable(
        document,
        cursor,
        {QStringLiteral("Кардинальный крест"), QStringLiteral("Фиксированный"), QStringLiteral("Мутабельный")},
        {{QString::number(chart.balance.crosses[0]),
          QString::number(chart.balance.crosses[1]),
          QString::number(chart.balance.crosses[2])}});
}

// The readings of the placements (each body in its sign, the Ascendant's sign, each body in its
// house, the aspects) after the tables: each heading in the captions' letters, its paragraphs
// justified in the body text's, as the other articles set out theirs.
void NatalPrintout::readings(QTextCursor& cursor)
{
    const QTextCharFormat heading = CharFormat(Font(false, 10.5, true), kHeadingColour);
    const QTextCharFormat body = CharFormat(Font(true, 10.5));
    for (const Reading& reading : ChartReadings(m_birth.chart)) {
        QTextBlockFormat caption;
        caption.setTopMargin(Px(4));
        caption.setBottomMargin(Px(1));
        cursor.insertBlock(caption, heading);
        cursor.insertText(ToQString(reading.heading), heading);
        // The block is numbered after its text is inserted, so the list holds the headings' blocks
        // in document order.
        m_readingHeadings.append(cursor.block().blockNumber());
        for (std::string_view paragraph : ReadingParagraphs(reading)) {
            QTextBlockFormat format;
            format.setBottomMargin(Px(1.5));
            format.setAlignment(Qt::AlignJustify);
            cursor.insertBlock(format, body);
            cursor.insertText(ToQString(paragraph), body);
        }
    }
}

QRectF NatalPrintout::wheelRect(const QTextDocument& document) const
{
    const QTextBlock block = document.findBlockByNumber(m_wheelBlock);
    // An empty rectangle is returned when compose has not run yet or the block has not been laid
    // out.
    if (!block.isValid() || block.layout() == nullptr || block.layout()->lineCount() == 0)
        return {};
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    const QTextLine line = block.layout()->lineAt(0);
    const qreal side = line.naturalTextWidth();  // the square image is the line's only content
    // The image stands on the baseline, so its top is line.y() + ascent − side; with side 400 and
    // ascent 400 on the first line, the top is the block's origin. cursorToX(0) adds the offset
    // left by centring.
    return {origin.x() + line.cursorToX(0), origin.y() + line.y() + line.ascent() - side, side, side};
}

void NatalPrintout::paintWheel(QPainter& painter, const QRectF& rect) const
{
    // The paper colours are always used here, whatever the screen palette.
    PaintChartWheel(painter, rect, m_birth.chart, PaperWheelColors());
}

}  // namespace orbilune
