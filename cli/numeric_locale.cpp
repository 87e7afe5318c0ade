#include "cli/numeric_locale.h"

#include <algorithm>
#include <cstdlib>

#include "decimal_separators.h"

namespace orbilune {
namespace {

bool AllOf(std::string_view text, bool (*accepted)(char))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), accepted);
}

bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsCodesetCharacter(char c) { return IsSmall(c) || IsCapital(c) || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

}  // namespace

std::string NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

std::optional<std::string> TableDecimalSeparator(std::string_view name)
{
    using namespace generated;
    if (name == "C")
        return kCSeparator;
    if (name == "POSIX")
        return kPosixSeparator;
    std::string_view base = name;
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        if (!AllOf(name.substr(dot + 1), IsCodesetCharacter))
            return std::nullopt;
        base = name.substr(0, dot);
        if (base == "C")
            return kCWithCodesetSeparator;
    }
    const std::size_t underscore = base.find('_');
    const std::string_view language = base.substr(0, underscore);
    const std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : base.substr(underscore + 1);
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsSmall))
        return std::nullopt;
    if (underscore != std::string_view::npos && (territory.size() != 2 || !AllOf(territory, IsCapital)))
        return std::nullopt;

    const auto known = std::find_if(std::begin(kLanguageSeparators),
                                    std::end(kLanguageSeparators),
                                    [&](const LanguageSeparator& entry) { return entry.language == language; });
    if (known == std::end(kLanguageSeparators))
        return std::nullopt;
    if (!territory.empty()) {
        for (const TerritorySeparator& entry : kTerritorySeparators) {
            if (entry.language == language && entry.territory == territory)
                return entry.separator;
        }
    }
    return known->separator;
}

}  // namespace orbilune
