#pragma once

#include <string_view>

namespace orbilune {

// The 196 articles of the program, compiled in as constants. Each read takes the 1-based index
// the profile holds and returns the whole article (a view of the constant, valid for the whole
// run); an index outside the table gives an empty text.
std::string_view ZodiacArticles(int zodiacIndex);          // 12, Aries first
std::string_view EgyptGodArticles(int egyptIndex);         // 12
std::string_view EasternYearArticles(int easternIndex);    // 12, Monkey first
std::string_view EasternFamousPeople(int easternIndex);    // 12, one line each
std::string_view ElementArticles(int elementIndex);        // 4: fire, earth, air, water
std::string_view NameNumberArticles(int nameNumber);       // 9: "Число имени 1" .. 9
std::string_view ZoroTotemArticles(int zoroIndex);         // 32
std::string_view DruidTreeArticles(int druidIndex);        // 22
std::string_view FlowerArticles(int flowerIndex);          // 36
std::string_view GastroElementArticles(int elementIndex);  // 4
std::string_view KoreanBreedArticles(int koreanIndex);     // 18
std::string_view ProfessionArticles(int zodiacIndex);      // 12

// The individual diet text of a sign. The eleven texts are stored by element (Aries, Leo,
// Sagittarius, Taurus, ...); Aquarius has none of its own and gets the water element's text.
std::string_view GastroSignArticles(int zodiacIndex);

// The article of a name number 1..9 (the same as NameNumberArticles).
std::string_view NameNumberArticle(int nameNumber);

}  // namespace orbilune
