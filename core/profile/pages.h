#pragma once

#include <string>
#include <string_view>

#include "core/profile/calculation_pass.h"

namespace orbilune {

// The readings that have a page of their own made of corpus articles.
enum class ReadingPage {
    Zodiac,
    Element,
    Druid,
    Eastern,
    Egypt,
    Zoroastrian,
    Flower,
    Korean,
    Professions,
    Gastronomic,
};

// The whole text of a reading's page for the profile of the last pass. Most pages are one
// article; the gastronomic page is GastronomicPageText.
std::string ReadingPageText(ReadingPage page, const BirthProfile& profile);

// The element's general diet and the sign's individual one: "Общий:", an empty line, the element
// text, an empty line, "Индивидуальный:", an empty line, the sign text. The page and both
// reports write it alike.
std::string GastronomicPageText(const BirthProfile& profile);

// The name-number page: the article of the number, or "Имя не введено" for 0.
std::string NameNumberPageText(int nameNumber);

// The name-description page: the entry of the name as it stands in the name field now, an empty
// line, and the article of the name number of the last pass. With name number 0 the page reads
// "Имя не введено"; with an empty name field (cleared after the pass) the article stands alone.
std::string NameDescriptionPageText(std::string_view nameField, int nameNumber);

// The Kabbalah page, worked out afresh from the name fields as they stand now; a new sum is kept
// in the profile. "Имя или фамилия не введены" when a field is empty (the profile keeps its sum).
std::string KabbalahPageText(BirthProfile& profile, std::string_view firstName, std::string_view surname);

// The Pythagoras page of the birth date; the number of arrivals is kept in the profile.
std::string PythagorasPageText(BirthProfile& profile);

}  // namespace orbilune
