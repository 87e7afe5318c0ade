#include "core/horoscope/text_corpus.h"

#include <array>
#include <cstddef>

namespace orbilune {
namespace embedded {
// Defined by the files that the build generates from horoscope/texts/<table>/<NN>.txt.
extern const std::string_view kZodiacArticles[12];
extern const std::string_view kEgyptGodArticles[12];
extern const std::string_view kEasternYearArticles[12];
extern const std::string_view kEasternFamousPeople[12];
extern const std::string_view kElementArticles[4];
extern const std::string_view kNameNumberArticles[9];
extern const std::string_view kZoroTotemArticles[32];
extern const std::string_view kDruidTreeArticles[22];
extern const std::string_view kFlowerArticles[36];
extern const std::string_view kGastroElementArticles[4];
extern const std::string_view kGastroSignArticles[11];
extern const std::string_view kKoreanBreedArticles[18];
extern const std::string_view kProfessionArticles[12];
}  // namespace embedded

namespace {

template <std::size_t N>
std::string_view Row(const std::string_view (&table)[N], int index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= N ? table[index - 1] : std::string_view{};
}

// Stored row of each sign's diet text, 0 for Aquarius.
constexpr std::array<int, 12> kGastroSignRow = {1, 4, 7, 9, 2, 5, 8, 10, 3, 6, 0, 11};
constexpr int kWaterElement = 4;

}  // namespace

std::string_view ZodiacArticles(int i) { return Row(embedded::kZodiacArticles, i); }
std::string_view EgyptGodArticles(int i) { return Row(embedded::kEgyptGodArticles, i); }
std::string_view EasternYearArticles(int i) { return Row(embedded::kEasternYearArticles, i); }
std::string_view EasternFamousPeople(int i) { return Row(embedded::kEasternFamousPeople, i); }
std::string_view ElementArticles(int i) { return Row(embedded::kElementArticles, i); }
std::string_view NameNumberArticles(int i) { return Row(embedded::kNameNumberArticles, i); }
std::string_view ZoroTotemArticles(int i) { return Row(embedded::kZoroTotemArticles, i); }
std::string_view DruidTreeArticles(int i) { return Row(embedded::kDruidTreeArticles, i); }
std::string_view FlowerArticles(int i) { return Row(embedded::kFlowerArticles, i); }
std::string_view GastroElementArticles(int i) { return Row(embedded::kGastroElementArticles, i); }
std::string_view KoreanBreedArticles(int i) { return Row(embedded::kKoreanBreedArticles, i); }
std::string_view ProfessionArticles(int i) { return Row(embedded::kProfessionArticles, i); }

std::string_view GastroSignArticles(int zodiacIndex)
{
    if (zodiacIndex < 1 || zodiacIndex > 12)
        return {};
    const int row = kGastroSignRow[static_cast<std::size_t>(zodiacIndex - 1)];
    return row == 0 ? GastroElementArticles(kWaterElement) : Row(embedded::kGastroSignArticles, row);
}

std::string_view NameNumberArticle(int nameNumber) { return NameNumberArticles(nameNumber); }

}  // namespace orbilune
