#include "core/sky/chart_text.h"

#include <array>

namespace orbilune {

namespace {

std::string_view HouseSystemGenitive(HouseSystem system) { return system == HouseSystem::Koch ? "Коха" : "Плацидуса"; }

std::string_view ZodiacGenitive(ZodiacSign sign)
{
    constexpr std::array<std::string_view, kZodiacSignCount> kNames = {"Овна",
                                                                       "Тельца",
                                                                       "Близнецов",
                                                                       "Рака",
                                                                       "Льва",
                                                                       "Девы",
                                                                       "Весов",
                                                                       "Скорпиона",
                                                                       "Стрельца",
                                                                       "Козерога",
                                                                       "Водолея",
                                                                       "Рыб"};
    return kNames[Index(sign)];
}

// Degrees and whole minutes, the minutes of two digits: "7°57′", "13°00′".
std::string DegreesMinutes(int degrees, int minutes)
{
    return std::to_string(degrees) + "°" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "′";
}

// An orb (under 30°) as degrees and whole minutes, cut: 7.9571 is 7°57′.
std::string OrbText(double orb)
{
    const SignPlace place = PlaceInSign(orb);
    return DegreesMinutes(place.degrees, place.minutes);
}

}  // namespace

std::string_view SkyBodyName(SkyBody body)
{
    constexpr std::array<std::string_view, kSkyBodyCount> kNames = {"Солнце",
                                                                    "Луна",
                                                                    "Меркурий",
                                                                    "Венера",
                                                                    "Марс",
                                                                    "Юпитер",
                                                                    "Сатурн",
                                                                    "Уран",
                                                                    "Нептун",
                                                                    "Плутон",
                                                                    "Восходящий узел"};
    return kNames[Index(body)];
}

std::string_view AspectName(AspectKind kind)
{
    constexpr std::array<std::string_view, kAspectKindCount> kNames = {
        "соединение", "секстиль", "квадрат", "трин", "оппозиция"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view HouseSystemName(HouseSystem system)
{
    switch (system) {
    case HouseSystem::Placidus: return "Плацидус";
    case HouseSystem::Koch: return "Кох";
    case HouseSystem::Equal: return "равные дома";
    case HouseSystem::WholeSign: return "дома-знаки";
    }
    return "Плацидус";
}

std::string FormatSignPlace(const SignPlace& place)
{
    return DegreesMinutes(place.degrees, place.minutes) + " " + std::string(ZodiacName(place.sign));
}

std::vector<std::string> BodyLines(const NatalChart& chart)
{
    std::vector<std::string> lines;
    for (const BodyPosition& body : chart.bodies) {
        std::string line = std::string(SkyBodyName(body.body)) + ": " + FormatSignPlace(body.place);
        if (body.retrograde)
            line += " (R)";
        if (chart.houses)
            line += ", дом " + std::to_string(body.house);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> AngleLines(const NatalChart& chart)
{
    if (!chart.houses)
        return {};
    return {"Асцендент: " + FormatSignPlace(PlaceInSign(chart.houses->ascendant)),
            "MC: " + FormatSignPlace(PlaceInSign(chart.houses->mc))};
}

std::vector<std::string> HouseLines(const NatalChart& chart)
{
    std::vector<std::string> lines;
    if (!chart.houses)
        return lines;
    for (std::size_t house = 0; house < chart.houses->cusps.size(); ++house)
        lines.push_back("Дом " + std::to_string(house + 1) + ": " +
                        FormatSignPlace(PlaceInSign(chart.houses->cusps[house])));
    return lines;
}

std::vector<std::string> AspectLines(const NatalChart& chart)
{
    std::vector<std::string> lines;
    for (const Aspect& aspect : chart.aspects)
        lines.push_back(std::string(SkyBodyName(aspect.first)) + " – " + std::string(SkyBodyName(aspect.second)) +
                        ": " + std::string(AspectName(aspect.kind)) + ", орбис " + OrbText(aspect.orb) + ", " +
                        (aspect.applying ? "сходящийся" : "расходящийся"));
    return lines;
}

std::vector<std::string> NoteLines(const NatalChart& chart)
{
    std::vector<std::string> lines;
    if (!chart.timeKnown)
        lines.push_back("Время рождения не указано: положения светил даны на 12:00 местного времени, "
                        "без домов, Асцендента и MC.");
    if (chart.moonUncertain)
        lines.push_back("В этот день Луна перешла из знака " + std::string(ZodiacGenitive(chart.moonSignAtStart)) +
                        " в знак " + std::string(ZodiacGenitive(chart.moonSignAtEnd)) +
                        ": без времени рождения её знак не определить точно.");
    if (chart.houses && chart.houses->equalInstead)
        lines.push_back("За полярным кругом дома по системе " +
                        std::string(HouseSystemGenitive(chart.houses->requested)) +
                        " не строятся: взяты равные дома от Асцендента.");
    if (chart.repeatedTime)
        lines.push_back("Время рождения на местных часах было дважды (стрелки переводили назад): взято первое, " +
                        FormatOffset(chart.moment.offsetSeconds) + ".");
    return lines;
}

std::vector<std::string> BalanceLines(const NatalChart& chart)
{
    const Balance& balance = chart.balance;
    std::string elements;
    for (std::size_t row = 0; row < kElementCount; ++row)
        elements += (row ? ", " : "") + std::string(ElementName(static_cast<Element>(row + 1))) + ": " +
                    std::to_string(balance.elements[row]);
    return {elements,
            "Кардинальный крест: " + std::to_string(balance.crosses[0]) + ", фиксированный: " +
                std::to_string(balance.crosses[1]) + ", мутабельный: " + std::to_string(balance.crosses[2])};
}

}  // namespace orbilune
