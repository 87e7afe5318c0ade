#include "core/horoscope/gastro_professions.h"

#include <array>
#include <string_view>

namespace orbilune {
namespace {

constexpr std::array<std::string_view, kZodiacSignCount> kProducts = {
    "Яблоки, бананы, цитрусовые",
    "Свекла, бананы, курага",
    "Злаки, горох, сыр",
    "Злаки, рыба, некислые овощи",
    "Сливы, апельсины, лук",
    "Масло, крупа, макароны",
    "Сливы, персики, рис",
    "Злаки, крупы, молоко",
    "Горох, соя, свежие овощи",
    "Хлеб, клубника, ежевика",
    "Мед, гранаты, яблоки",
    "Виноград, яблоки, гранаты",
};

constexpr std::array<std::string_view, kZodiacSignCount> kProfessions = {
    "Спортсмены, хирурги",
    "Ресторанное дело, архитекторы",
    "Предприниматели, философы",
    "Психологи, часовщики, лесоводы",
    "Политики, режиссеры, атлеты",
    "Инженеры, химики, дизайнеры",
    "Декораторы, антиквары, юристы",
    "Химики, философы, хирурги",
    "Повары, юристы, спортсмены",
    "Философы, социологи, политики",
    "Юристы, инженеры, психологи",
    "Писатели, актеры, музыканты",
};

}  // namespace

std::string_view GastroProducts(ZodiacSign sign) { return kProducts[Index(sign)]; }
std::string_view ProfessionsSummary(ZodiacSign sign) { return kProfessions[Index(sign)]; }

}  // namespace orbilune
