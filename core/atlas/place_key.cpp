#include "core/atlas/place_key.h"

#include "core/base/utf8.h"

namespace orbilune {

namespace {

bool IsSeparator(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case U'-':
    case U'\u00A0':  // no-break space
    case U'\u2010':  // hyphen
    case U'\u2011':  // non-breaking hyphen
    case U'\u2012':  // figure dash
    case U'\u2013':  // en dash
    case U'\u2014':  // em dash
        return true;
    default: return false;
    }
}

char32_t Lowered(char32_t c)
{
    if (IsYo(c))
        return U'е';
    if (c >= U'А' && c <= U'Я')
        return c - U'А' + U'а';
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    return c;
}

}  // namespace

std::string PlaceKey(std::string_view name)
{
    std::string key;
    key.reserve(name.size());
    for (const char32_t c : DecodeUtf8(name)) {
        if (!IsSeparator(c))
            AppendUtf8(key, Lowered(c));
    }
    return key;
}

}  // namespace orbilune
