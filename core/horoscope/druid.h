#pragma once

#include <string_view>

namespace orbilune {

// Druid tree 1..22 of a birth day and month; the year plays no part.
int DruidIndexOf(int day, int month);

// Short name of the tree ("Клен", "Маслина"); "" outside 1..22.
std::string_view DruidTreeName(int druidIndex);

}  // namespace orbilune
