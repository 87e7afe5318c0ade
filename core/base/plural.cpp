#include "core/base/plural.h"

namespace orbilune {

std::string_view RussianPlural(long long count, const RussianWordForms& forms)
{
    // Only the last two digits count. The remainder is negated rather than the count, which
    // could be the one value whose negation overflows.
    long long lastTwo = count % 100;
    if (lastTwo < 0)
        lastTwo = -lastTwo;
    const long long last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return forms.many;
    if (last == 1)
        return forms.one;
    if (last >= 2 && last <= 4)
        return forms.few;
    return forms.many;
}

std::string RussianCount(long long count, const RussianWordForms& forms)
{
    return std::to_string(count) + ' ' + std::string(RussianPlural(count, forms));
}

}  // namespace orbilune
