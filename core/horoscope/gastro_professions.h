#pragma once

#include <string_view>

namespace orbilune {

// Recommended products and suitable professions of a sign (zodiacIndex 1..12); "" outside.
std::string_view GastroProducts(int zodiacIndex);
std::string_view ProfessionsSummary(int zodiacIndex);

}  // namespace orbilune
