#pragma once

#include <string>

#include "app/calculation_pass.h"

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
// article; the gastronomic page is the element's general diet and the sign's individual one:
// "Общий:", an empty line, the element text, an empty line, "Индивидуальный:", an empty line,
// the sign text.
std::string ReadingPageText(ReadingPage page, const BirthProfile& profile);

// The gastronomic page of a sign and its element.
std::string GastronomicPageText(int zodiacIndex, int elementIndex);

// The name-number page: the article of the number, or "Имя не введено" for 0.
std::string NameNumberPageText(int nameNumber);

}  // namespace orbilune
