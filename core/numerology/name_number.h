#pragma once

#include <string_view>

namespace orbilune {

// What stands where a name number would when no letter of the name counts.
inline constexpr std::string_view kNoName = "Имя не введено";

// Value 0..9 of one character for the name number: Cyrillic and Latin letters in either case
// (Ё counts 7, Ц 7, Ч 6; J, U and W count 0); every other character counts 0.
int NameLetterValue(char32_t c);

// The name number of a UTF-8 text: the letter values added up and folded digit by digit down to
// 1..9; 0 when no character of the text has a value.
int NameNumberOf(std::string_view text);

}  // namespace orbilune
