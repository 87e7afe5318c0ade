#pragma once

#include <string_view>

namespace orbilune {

// Flower 1..36 (the decades of the year in calendar order) of a birth day and month.
int FlowerIndexOf(int day, int month);

// Name of the flower, the same as its article's heading; "" outside 1..36.
std::string_view FlowerName(int flowerIndex);

}  // namespace orbilune
