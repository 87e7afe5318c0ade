#pragma once

#include <string>
#include <string_view>

namespace orbilune {

// The form of a place name that search compares: lowercase, ё written as е, hyphens, dashes and
// spaces left out, so that «Нижний-Новгород», «нижний новгород» and «НижнийНовгород» are one key,
// and «ОРЁЛ» and «орел» another. Russian and Latin letters are lowered; every other character
// stays as it is (a byte that is not UTF-8 becomes U+FFFD and matches nothing in the atlas).
std::string PlaceKey(std::string_view name);

}  // namespace orbilune
