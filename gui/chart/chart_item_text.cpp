#include "gui/chart/chart_item_text.h"

#include "core/horoscope/zodiac.h"
#include "core/sky/chart_text.h"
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

}  // namespace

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
