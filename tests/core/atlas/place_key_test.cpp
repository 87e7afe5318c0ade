#include "core/atlas/place_key.h"

#include <gtest/gtest.h>

namespace orbilune {
namespace {

TEST(PlaceKey, IgnoresCaseYoHyphensAndSpaces)
{
    const struct {
        const char* typed;
        const char* key;
    } cases[] = {
        {"Нижний Новгород", "нижнийновгород"},
        {"нижний-новгород", "нижнийновгород"},
        {"НИЖНИЙ  НОВГОРОД", "нижнийновгород"},
        {"Нижний\u00A0Новгород", "нижнийновгород"},
        {"Нижний\u2013Новгород", "нижнийновгород"},
        {"ОРЁЛ", "орел"},
        {"орел", "орел"},
        {"Ёлкино", "елкино"},
        {"Санкт-Петербург", "санктпетербург"},
        {"New York", "newyork"},
        {"  ", ""},
        {"Ростов-на-Дону", "ростовнадону"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceKey(c.typed), c.key) << c.typed;
}

TEST(PlaceKey, KeepsOtherCharactersAndReplacesBrokenBytes)
{
    EXPECT_EQ(PlaceKey("Имени М. И. Калинина"), "именим.и.калинина");
    EXPECT_EQ(PlaceKey("Кипарисово-2"), "кипарисово2");
    // A byte that is not UTF-8 can never make a key equal to a name of the atlas.
    EXPECT_EQ(PlaceKey("Ор\xFFл"), "ор\uFFFDл");
}

}  // namespace
}  // namespace orbilune
