#include "core/horoscope/text_corpus.h"

#include <array>
#include <cstddef>

namespace orbilune {
namespace embedded {
// Defined by the files that the build generates from horoscope/texts/<table>/<NN>.txt.
extern const std::string_view kZodiacArticles[kZodiacSignCount];
extern const std::string_view kEgyptGodArticles[12];
extern const std::string_view kEasternYearArticles[kEasternAnimalCount];
extern const std::string_view kEasternFamousPeople[kEasternAnimalCount];
extern const std::string_view kElementArticles[kElementCount];
extern const std::string_view kNameNumberArticles[9];
extern const std::string_view kZoroTotemArticles[32];
extern const std::string_view kDruidTreeArticles[22];
extern const std::string_view kFlowerArticles[36];
extern const std::string_view kGastroElementArticles[kElementCount];
extern const std::string_view kGastroSignArticles[11];
extern const std::string_view kKoreanBreedArticles[18];
extern const std::string_view kProfessionArticles[kZodiacSignCount];
}  // namespace embedded

namespace {

template <std::size_t N>
std::string_view Row(const std::string_view (&table)[N], int index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= N ? table[index - 1] : std::string_view{};
}

// Stored row of each sign's diet text, 0 for Aquarius.
constexpr std::array<int, kZodiacSignCount> kGastroSignRow = {1, 4, 7, 9, 2, 5, 8, 10, 3, 6, 0, 11};

}  // namespace

std::string_view ZodiacArticles(ZodiacSign sign) { return embedded::kZodiacArticles[Index(sign)]; }
std::string_view EgyptGodArticles(int i) { return Row(embedded::kEgyptGodArticles, i); }
std::string_view EasternYearArticles(EasternAnimal animal) { return embedded::kEasternYearArticles[Index(animal)]; }
std::string_view EasternFamousPeople(EasternAnimal animal) { return embedded::kEasternFamousPeople[Index(animal)]; }
std::string_view ElementArticles(Element element) { return embedded::kElementArticles[Index(element)]; }
std::string_view NameNumberArticles(int i) { return Row(embedded::kNameNumberArticles, i); }
std::string_view ZoroTotemArticles(int i) { return Row(embedded::kZoroTotemArticles, i); }
std::string_view DruidTreeArticles(int i) { return Row(embedded::kDruidTreeArticles, i); }
std::string_view FlowerArticles(int i) { return Row(embedded::kFlowerArticles, i); }
std::string_view GastroElementArticles(Element element) { return embedded::kGastroElementArticles[Index(element)]; }
std::string_view KoreanBreedArticles(int i) { return Row(embedded::kKoreanBreedArticles, i); }
std::string_view ProfessionArticles(ZodiacSign sign) { return embedded::kProfessionArticles[Index(sign)]; }

std::string_view GastroSignArticles(ZodiacSign sign)
{
    const int row = kGastroSignRow[Index(sign)];
    return row == 0 ? GastroElementArticles(Element::Water) : Row(embedded::kGastroSignArticles, row);
}

std::string_view NameNumberArticle(int nameNumber) { return NameNumberArticles(nameNumber); }

}  // namespace orbilune
