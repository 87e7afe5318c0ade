#pragma once

#include <string>
#include <string_view>

namespace orbilune {

// The three forms a Russian noun takes after a number: `one` after 1, 21, 101 (but not 11, 111),
// `few` after 2–4, 22–24 (but not 12–14, 112–114), `many` after everything else (0, 5–20, 25…).
struct RussianWordForms {
    std::string_view one;   // «день», «год», «человек»
    std::string_view few;   // «дня», «года», «человека»
    std::string_view many;  // «дней», «лет», «человек»
};

// The form of `forms` that follows the number `count`; a negative count takes the form of its
// magnitude.
std::string_view RussianPlural(long long count, const RussianWordForms& forms);

// The number and its word: "1 день", "3 дня", "11 дней".
std::string RussianCount(long long count, const RussianWordForms& forms);

inline constexpr RussianWordForms kDayForms{"день", "дня", "дней"};
inline constexpr RussianWordForms kYearForms{"год", "года", "лет"};
inline constexpr RussianWordForms kPersonForms{"человек", "человека", "человек"};

}  // namespace orbilune
