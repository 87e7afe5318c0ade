#include "core/numerology/kabbalah.h"

#include <algorithm>
#include <array>

#include "core/base/utf8.h"

namespace orbilune {
namespace {

// А..Я without Ё, in alphabet order.
constexpr std::array<int, 32> kValues = {
    1,   2,   3,  4,   5,   6,   7,   8,    // А Б В Г Д Е Ж З
    9,   9,   10, 20,  30,  40,  50,  60,   // И Й К Л М Н О П
    70,  80,  90, 100, 200, 300, 400, 500,  // Р С Т У Ф Х Ц Ч
    600, 700, 0,  0,   0,   6,   800, 900,  // Ш Щ Ъ Ы Ь Э Ю Я
};

constexpr int kYoValue = 6;  // like Е

struct Meaning {
    std::int64_t number;
    std::string_view text;
};

// Sorted by number for a binary search.
constexpr std::array<Meaning, 80> kMeanings = {{
    {1, "Честолюбие, жадность, грубость"},
    {2, "Разрушение, гибельное последствие"},
    {3, "Религиозность, стремление к лучшему"},
    {4, "Власть, ум"},
    {5, "Храбрость, честность, благополучие"},
    {6, "Труд, свободолюбие, успех"},
    {7, "бедность, преступление, недалекость"},
    {8, "Величие, кротость"},
    {9, "Мудрость, почет"},
    {10, "Добродушие, красота души"},
    {11, "Вздорность"},
    {12, "Безбожие"},
    {13, "Бессмертие"},
    {14, "Порок"},
    {15, "Поницательность, вера в Бога"},
    {16, "Благополучие, любовь, семья"},
    {17, "Порочность, зло"},
    {18, "Сила воли"},
    {19, "Бесхарактерность, робость"},
    {20, "Печаль, строгость, неуспех"},
    {21, "Любовь к ближним"},
    {22, "Мудрость, глубина"},
    {23, "Бич Божий, наказание"},
    {24, "Добродетель"},
    {25, "Слава"},
    {26, "Добро"},
    {27, "Сила воли"},
    {28, "Удача в любви, богатство"},
    {29, "Злой замысел, ничтожество"},
    {30, "Удачный брак"},
    {31, "Справедливость"},
    {32, "Верность, чистота души"},
    {33, "Величие, красота"},
    {34, "Болезнь души, страдание"},
    {35, "Стремление к высшему"},
    {36, "Величие души"},
    {37, "Кротость, семейное счастье"},
    {38, "Несовершенство"},
    {39, "Бедность, слабость ума"},
    {40, "Настойчивость"},
    {41, "Печаль, неуспех"},
    {42, "Путешествие"},
    {43, "Недалекость"},
    {44, "Величие, успех"},
    {45, "Потеря здоровья"},
    {46, "Богатство"},
    {47, "Долголетие"},
    {48, "Приговор"},
    {49, "Корыстность"},
    {50, "Забвение, свобода"},
    {60, "Одиночество, потеря лучшего"},
    {70, "Наука, светлость ума"},
    {73, "Стремление к наукам"},
    {75, "Способность"},
    {77, "Раскаяние, прощение"},
    {80, "Великое несчастье"},
    {87, "Верование"},
    {90, "Заблуждение, неудача"},
    {100, "Политическая деятельность"},
    {120, "Патриотизм, религиозность"},
    {150, "Похвала, победа"},
    {200, "Хладнокровие, слабохарактерность"},
    {300, "Философия, глубина мысли"},
    {315, "Зло, хамство"},
    {318, "Миролюбие"},
    {350, "Справедливость, крепость"},
    {360, "Общественная деятельность"},
    {365, "Усталость, неудача"},
    {400, "Высшая наука, проницательность"},
    {409, "Начитанность"},
    {500, "Любвеобилие, простота"},
    {600, "Успех, победа"},
    {666, "Убийство"},
    {700, "Владычество, гордость"},
    {800, "Катастрофа"},
    {900, "Бедствие"},
    {1000, "Поэзия любовь"},
    {1095, "Скромность, кротость"},
    {1260, "Испытание, гнет"},
    {1390, "Опасность"},
}};

constexpr bool IsSorted()
{
    for (std::size_t i = 1; i < kMeanings.size(); ++i) {
        if (kMeanings[i - 1].number >= kMeanings[i].number)
            return false;
    }
    return true;
}
static_assert(IsSorted());

std::int64_t WordSum(std::string_view text)
{
    std::int64_t sum = 0;
    for (char32_t c : DecodeUtf8(text))
        sum += KabbalahLetterValue(c);
    return sum;
}

std::int64_t DigitSum(std::int64_t n)
{
    std::int64_t sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

// "Число - N: meaning" and a line feed.
void AppendPlace(std::string& out, std::int64_t value)
{
    out += "Число - ";
    out += std::to_string(value);
    out += ": ";
    out += KabbalahNumberText(value);
    out += '\n';
}

}  // namespace

int KabbalahLetterValue(char32_t c)
{
    if (const int place = RussianLetterIndex(c); place >= 0)
        return kValues[static_cast<std::size_t>(place)];
    return IsYo(c) ? kYoValue : 0;
}

std::string_view KabbalahNumberText(std::int64_t number)
{
    const auto it = std::lower_bound(
        kMeanings.begin(), kMeanings.end(), number, [](const Meaning& m, std::int64_t n) { return m.number < n; });
    return it != kMeanings.end() && it->number == number ? it->text : std::string_view{};
}

KabbalahResult KabbalahReading(std::string_view firstName, std::string_view surname)
{
    KabbalahResult result;
    const std::int64_t s = WordSum(firstName) + WordSum(surname);
    const std::int64_t d = DigitSum(s);
    result.sum = s;
    result.sumText = std::to_string(s);

    std::string& out = result.reading;
    out = "Сумма: " + result.sumText + '\n';
    if (const std::string_view own = KabbalahNumberText(s); !own.empty()) {
        out += own;
        out += '\n';
    } else {
        const std::int64_t units = s % 10;
        const std::int64_t tens = s % 100 - units;
        const std::int64_t hundreds = s % 1000 - s % 100;
        const std::int64_t thousands = s % 10000 - s % 1000;
        if (units != 0)
            AppendPlace(out, units);
        if (tens != 0)
            AppendPlace(out, tens);
        if (hundreds != 0)
            AppendPlace(out, hundreds);
        // Of the thousands only 1000 has a meaning; ten thousands and above never get a line.
        if (thousands != 0 && !KabbalahNumberText(thousands).empty())
            AppendPlace(out, thousands);
    }
    out += "Число личности - ";
    out += std::to_string(d);
    out += ": ";
    out += KabbalahNumberText(d);
    return result;
}

std::optional<KabbalahResult> KabbalahReadingOfTypedNames(std::string_view firstName, std::string_view surname)
{
    if (firstName.empty() || surname.empty())
        return std::nullopt;
    return KabbalahReading(firstName, surname);
}

}  // namespace orbilune
