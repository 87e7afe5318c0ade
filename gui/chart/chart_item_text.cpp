#include "gui/chart/chart_item_text.h"

#include "core/horoscope/zodiac.h"
#include "core/sky/chart_text.h"
#include "core/sky/readings.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// The sign and the bodies standing in it: «Рыбы: Солнце, Меркурий» or «Рыбы: планет нет».
QString SignText(const NatalChart& chart, ZodiacSign sign)
{
    QString text = ToQString(ZodiacName(sign)) + QStringLiteral(": ");
    QStringList bodies;
    for (const BodyPosition& body : chart.bodies) {
        if (body.place.sign == sign)
            bodies.append(ToQString(SkyBodyName(body.body)));
    }
    return text + (bodies.isEmpty() ? QStringLiteral("планет нет") : bodies.join(QStringLiteral(", ")));
}

// A reading as rich text: the heading in bold, then its paragraphs.
QString ReadingHtml(const Reading& reading)
{
    QString html = QStringLiteral("<p><b>") + ToQString(reading.heading).toHtmlEscaped() + QStringLiteral("</b></p>");
    for (const QString& paragraph : ToQString(reading.text).split(QStringLiteral("\n\n")))
        html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

}  // namespace

std::vector<Reading> ChartItemReadings(const NatalChart& chart, const WheelItem& item)
{
    std::vector<Reading> readings;
    auto add = [&](std::optional<Reading> reading) {
        if (reading)
            readings.push_back(*reading);
    };
    switch (item.kind) {
    case WheelItem::Kind::Body: {
        const BodyPosition& body = chart[item.body];
        add(BodyInSignReading(body.body, body.place.sign));
        if (chart.houses)
            add(BodyInHouseReading(body.body, body.house));
        break;
    }
    case WheelItem::Kind::House:
        if (!chart.houses)
            break;
        if (item.house == 1)
            add(AscendantReading(PlaceInSign(chart.houses->ascendant).sign));
        for (const BodyPosition& body : chart.bodies) {
            if (body.house == item.house)
                add(BodyInHouseReading(body.body, body.house));
        }
        break;
    case WheelItem::Kind::Aspect: {
        const Aspect& aspect = chart.aspects.at(item.aspect);
        add(AspectReading(aspect.first, aspect.second, aspect.kind));
        break;
    }
    case WheelItem::Kind::Sign: break;
    }
    return readings;
}

QString ChartItemTip(const NatalChart& chart, const WheelItem& item)
{
    const QString text = ChartItemText(chart, item);
    if (text.isEmpty())
        return {};
    // A fixed width: Qt wraps a rich-text tooltip only when it is told how wide to be.
    QString html = QStringLiteral("<div style=\"width: 360px\"><p><b>") +
                   text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</b></p>");
    for (const Reading& reading : ChartItemReadings(chart, item))
        html += ReadingHtml(reading);
    return html + QStringLiteral("</div>");
}

QString ChartReadingsPage(const NatalChart& chart)
{
    QString html;
    for (const Reading& reading : ChartReadings(chart))
        html += ReadingHtml(reading);
    return html;
}

QString ChartItemText(const NatalChart& chart, const WheelItem& item)
{
    switch (item.kind) {
    case WheelItem::Kind::Body: return ToQString(BodyLines(chart).at(Index(item.body)));
    case WheelItem::Kind::Aspect: return ToQString(AspectLines(chart).at(item.aspect));
    case WheelItem::Kind::Sign: return SignText(chart, item.sign);
    case WheelItem::Kind::House: break;
    }
    if (!chart.houses || item.house < 1 || item.house > 12)
        return {};
    QString text = ToQString(HouseLines(chart).at(static_cast<std::size_t>(item.house - 1)));
    // The Ascendant is named with the first house and the MC with the tenth.
    const std::vector<std::string> angles = AngleLines(chart);
    if (item.house == 1 && !angles.empty())
        text += u'\n' + ToQString(angles.front());
    if (item.house == 10 && angles.size() > 1)
        text += u'\n' + ToQString(angles[1]);
    return text;
}

}  // namespace orbilune
