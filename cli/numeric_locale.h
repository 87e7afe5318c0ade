#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// The name of the user's numeric locale as QLocale reads it: LC_ALL, else LC_NUMERIC, else LANG,
// else "C"; a variable set empty counts as not set.
std::string NumericLocaleName();

// The decimal separator QLocale gives the locale `name`, from a table that Qt's own locale data
// filled at build time, for names of the usual forms: "C", "POSIX", "C.<codeset>", and a language
// code Qt knows with an optional territory and codeset ("ru", "ru_RU", "ru_RU.UTF-8"). None for
// any other name (a modifier such as "@latin", a script, an unknown language), which only Qt
// itself can answer.
std::optional<std::string> TableDecimalSeparator(std::string_view name);

}  // namespace orbilune
