#pragma once

#include <string_view>

#include "core/horoscope/eastern.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {

// The 196 articles of the program, compiled in as constants. Each read takes the sign, animal,
// element or 1-based index the profile holds and returns the whole article (a view of the
// constant, valid for the whole run); an index outside its table gives an empty text.
std::string_view ZodiacArticles(ZodiacSign sign);
std::string_view EgyptGodArticles(int egyptIndex);  // 12
std::string_view EasternYearArticles(EasternAnimal animal);
std::string_view EasternFamousPeople(EasternAnimal animal);  // one line each
std::string_view ElementArticles(Element element);
std::string_view NameNumberArticles(int nameNumber);  // 9: "Число имени 1" .. 9
std::string_view ZoroTotemArticles(int zoroIndex);    // 32
std::string_view DruidTreeArticles(int druidIndex);   // 22
std::string_view FlowerArticles(int flowerIndex);     // 36
std::string_view GastroElementArticles(Element element);
std::string_view KoreanBreedArticles(int koreanIndex);  // 18
std::string_view ProfessionArticles(ZodiacSign sign);

// The individual diet text of a sign. The eleven texts are stored by element (Aries, Leo,
// Sagittarius, Taurus, ...); Aquarius has none of its own and gets the water element's text.
std::string_view GastroSignArticles(ZodiacSign sign);

// The article of a name number 1..9 (the same as NameNumberArticles).
std::string_view NameNumberArticle(int nameNumber);

}  // namespace orbilune
