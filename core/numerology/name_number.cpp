#include "core/numerology/name_number.h"

#include <array>
#include <cstdint>

#include "core/base/utf8.h"

namespace orbilune {
namespace {

// А..Я without Ё, in alphabet order: the place in the 33-letter alphabet brought into 1..9,
// except that Ц and Ч trade places (Ц 7, Ч 6).
constexpr std::array<std::uint8_t, 32> kCyrillic = {
    1, 2, 3, 4, 5, 6, 8, 9,  // А Б В Г Д Е Ж З
    1, 2, 3, 4, 5, 6, 7, 8,  // И Й К Л М Н О П
    9, 1, 2, 3, 4, 5, 7, 6,  // Р С Т У Ф Х Ц Ч
    8, 9, 1, 2, 3, 4, 5, 6,  // Ш Щ Ъ Ы Ь Э Ю Я
};
constexpr int kYoValue = 7;

// A..Z: the 23 letters without J, U and W numbered through 1..9; J, U, W count 0.
constexpr std::array<std::uint8_t, 26> kLatin = {
    1, 2, 3, 4, 5, 6, 7, 8, 9,  // A..I
    0, 1, 2, 3, 4, 5, 6, 7, 8,  // J..R
    9, 1, 0, 2, 0, 3, 4, 5,     // S..Z
};

}  // namespace

int NameLetterValue(char32_t c)
{
    if (const int place = RussianLetterIndex(c); place >= 0)
        return kCyrillic[static_cast<std::size_t>(place)];
    if (IsYo(c))
        return kYoValue;
    if (c >= U'A' && c <= U'Z')
        return kLatin[c - U'A'];
    if (c >= U'a' && c <= U'z')
        return kLatin[c - U'a'];
    return 0;
}

int NameNumberOf(std::string_view text)
{
    std::uint64_t sum = 0;
    for (char32_t c : DecodeUtf8(text))
        sum += static_cast<std::uint64_t>(NameLetterValue(c));
    while (sum > 9)
        sum = sum / 10 + sum % 10;
    return static_cast<int>(sum);
}

}  // namespace orbilune
