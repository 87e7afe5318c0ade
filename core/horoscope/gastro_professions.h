#pragma once

#include <string_view>

#include "core/horoscope/zodiac.h"

namespace orbilune {

// Recommended products and suitable professions of a sign.
std::string_view GastroProducts(ZodiacSign sign);
std::string_view ProfessionsSummary(ZodiacSign sign);

}  // namespace orbilune
