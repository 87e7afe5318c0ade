#include "core/horoscope/zodiac.h"

#include <array>
#include <cstdlib>

#include "core/horoscope/day_rule.h"

namespace orbilune {
namespace {

// One boundary a month: the days up to it belong to one sign, the rest to the next.
constexpr DayRule kSignRule = {
    {{20, 10}, {31, 11}},  // January: Capricorn, Aquarius
    {{19, 11}, {31, 12}},  // February: Aquarius, Pisces
    {{20, 12}, {31, 1}},   // March: Pisces, Aries
    {{20, 1}, {31, 2}},    // April: Aries, Taurus
    {{20, 2}, {31, 3}},    // May: Taurus, Gemini
    {{21, 3}, {31, 4}},    // June: Gemini, Cancer
    {{22, 4}, {31, 5}},    // July: Cancer, Leo
    {{23, 5}, {31, 6}},    // August: Leo, Virgo
    {{23, 6}, {31, 7}},    // September: Virgo, Libra
    {{23, 7}, {31, 8}},    // October: Libra, Scorpio
    {{22, 8}, {31, 9}},    // November: Scorpio, Sagittarius
    {{21, 9}, {31, 10}},   // December: Sagittarius, Capricorn
};
static_assert(kSignRule.coversEveryDay());

// Only Sagittarius has a blank before "(".
constexpr std::array<std::string_view, kZodiacSignCount> kTitles = {
    "Овен( лат. \"Aries\" )",
    "Телец( лат. \"Taurus\" )",
    "Близнецы( лат. \"Gemini\" )",
    "Рак( лат. \"Cancer\" )",
    "Лев( лат. \"Leo\" )",
    "Дева( лат. \"Virgo\" )",
    "Весы( лат. \"Libra\" )",
    "Скорпион( лат. \"Scorpio\" )",
    "Стрелец ( лат. \"Sagittarius\" )",
    "Козерог( лат. \"Capricornus\" )",
    "Водолей( лат. \"Aquarius\" )",
    "Рыбы( лат. \"Pisces\" )",
};

constexpr std::array<std::string_view, kZodiacSignCount> kNames = {
    "Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"};

constexpr std::array<std::string_view, kElementCount> kElements = {"Огонь", "Земля", "Воздух", "Вода"};

constexpr std::array<std::string_view, kZodiacSignCount> kColours = {
    "Малиновый, красный, золотисто-желтый, все блестящие.",
    "Лимонный, белый, зеленый, сиреневый.",
    "Солнечно-оранжевый, бледно-желтый, серо-голубой, фиолетовый.",
    "Бледно-лиловый, серебряный, цвет зеленого горошка, бледно-оранжевый.",
    "Алый, желто-коричневый, пурпурный и черный.",
    "Белый, светло-голубой, зеленый.",
    "Темно-голубой, пурпурный, цвет морской волны.",
    "Кроваво-красный, алый, малиновый, огненные цвета.",
    "Синий, зеленый, фиолетовый, багровый.",
    "Черный, темно-коричневый, пепельно-серый, синий, бледно-желтый.",
    "Сине-зеленый, ультрамарин, фиолетовый.",
    "Цвет морской волны, бледно-лиловый, синий, стальной, красно-фиолетовый.",
};

constexpr std::array<std::string_view, kZodiacSignCount> kRakes = {
    "ОВЕН: Наступив на грабли, он придет в такую ярость, что сломает их, но в процессе получит ими ещё раз 5 по голове",
    "ТЕЛЕЦ: Будет наступать на грабли снова и снова, пока они не сломаются",
    "БЛИЗНЕЦЫ: Смогут решить, куда им идти только после того, как понаступают на все грабли",
    "РАК: Только это заставит его сделать шаг вперед",
    "ЛЕВ: Будет рассказывать всем, как это прикольно, и советовать всем сделать то же самое",
    "ДЕВА: Будет наступать медленно и методично. Уверена, что, если наступить правильно, все обойдется",
    "ВЕСЫ: Будут очень долго сомневаться, и, приняв единственно верное решение, наступят на самые большие",
    "СКОРПИОН: Если и заметит, что это было, то вряд ли об этом задумается",
    "СТРЕЛЕЦ: Обязательно постарается взять реванш и наступит повторно",
    "КОЗЕРОГ: Наступив на грабли, поймет, что он на них наступил, но вряд ли это что-то значит",
    "ВОДОЛЕЙ: Наступит только на приглянувшиеся ему грабли",
    "РЫБЫ: Будут всю жизнь себя за это винить. Единственное утешение - благодаря им, на грабли не наступил кто-то "
    "другой.",
};

constexpr std::array<std::string_view, 9> kFaults = {
    "Никаких особых преград и проблем с характером нет.",
    "Упрямство и высокомерие. Перестаньте воображать себя центром мира.",
    "Неверие в себя. Доверяйте своим оценкам, иначе станете жертвой манипуляторов.",
    "Неуверенность в себя. Вы предпочитаете не высовываться.",
    "Лень и невнимательность или трудоголик, раб привычки.",
    "Боязнь нового. Научитесь преодолевать это.",
    "Проблемы связаны с домом и семьей",
    "Самообман. Погруженность во внутреннюю жизнь дает чувство отрешенности, но счастья не приносит",
    "Вам мешает ваша безответственность.",
};

}  // namespace

ZodiacSign ZodiacSignOf(int day, int month)
{
    return ZodiacSignAt(static_cast<std::size_t>(kSignRule.rowOf(day, month) - 1));
}

std::string_view ZodiacTitle(ZodiacSign sign) { return kTitles[Index(sign)]; }
std::string_view ZodiacName(ZodiacSign sign) { return kNames[Index(sign)]; }
std::string_view ElementName(Element element) { return kElements[Index(element)]; }
std::string_view SignColours(ZodiacSign sign) { return kColours[Index(sign)]; }
std::string_view RakesJoke(ZodiacSign sign) { return kRakes[Index(sign)]; }

int FaultsNumber(const CivilDate& date)
{
    const int day = date.day(), month = date.month(), year = date.year();
    const int d = day / 10 + day % 10;  // not reduced further: day 29 gives 11
    const int m = month / 10 + month % 10;
    int y = year / 1000 + (year / 100) % 10 + (year / 10) % 10 + year % 10;
    // At most two reductions bring any four-digit sum (at most 36) to one digit.
    for (int pass = 0; pass < 2 && y >= 10; ++pass)
        y = y / 10 + y % 10;
    const int a = std::abs(d - m);
    const int b = std::abs(d - y);
    return std::abs(a - b);
}

std::string_view FaultsText(const CivilDate& date) { return RowText(kFaults, FaultsNumber(date) + 1); }

}  // namespace orbilune
