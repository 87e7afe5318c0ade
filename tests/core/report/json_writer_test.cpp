#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/report/json_writer.h"

namespace orbilune {
namespace {

TEST(JsonWriter, StringsAreEscapedAsJsonRequires)
{
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", R"("")"},
        {"Иван", "\"Иван\""},                           // UTF-8 passes through
        {R"(О"Нил)", R"("О\"Нил")"},                    // quote
        {R"(a\b)", R"("a\\b")"},                        // backslash
        {"/ < > & '", R"("/ < > & '")"},                // nothing else needs escaping
        {"1\n2\r3\t4\b5\f6", R"("1\n2\r3\t4\b5\f6")"},  // the short forms
        {std::string("a\0b", 3), R"("a\u0000b")"},      // NUL is kept, escaped
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},     // the rest of 0..1F; DEL is no control here
        {"\xe2\x80\xa8 \xf0\x9f\x8c\x99", "\"\xe2\x80\xa8 \xf0\x9f\x8c\x99\""},  // U+2028 and a 4-byte letter
        {"a\xff"
         "b",
         "\"a\xef\xbf\xbd"
         "b\""},                       // a broken byte becomes U+FFFD
        {"\xd0", "\"\xef\xbf\xbd\""},  // a cut-off sequence too
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonQuoted(c.text), c.quoted) << c.text;
}

TEST(JsonWriter, NumbersInCNotationWhateverTheLocale)
{
    // A locale with a decimal comma, where the system has one: the writer must not follow it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {50, "50"},
        {63.1, "63.1"},
        {0.07, "0.07"},
        {-12.5, "-12.5"},
        {23.688437, "23.688437"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonNumber(c.value), c.text) << c.value;
    std::setlocale(LC_ALL, before.c_str());
}

TEST(JsonWriter, CommasIndentsAndNesting)
{
    JsonWriter json;
    json.beginObject();
    json.key("a").number(1);
    json.key("b").beginArray().string("x").number(-2.5).boolean(true).null().endArray();
    json.key("empty").beginObject().endObject();
    json.key("none").beginArray().endArray();
    json.key("rows").beginArray().beginObject().key("k\"").boolean(false).endObject().endArray();
    json.endObject();
    EXPECT_EQ(json.text(),
              "{\n"
              "  \"a\": 1,\n"
              "  \"b\": [\n"
              "    \"x\",\n"
              "    -2.5,\n"
              "    true,\n"
              "    null\n"
              "  ],\n"
              "  \"empty\": {},\n"
              "  \"none\": [],\n"
              "  \"rows\": [\n"
              "    {\n"
              "      \"k\\\"\": false\n"
              "    }\n"
              "  ]\n"
              "}\n");
}

TEST(JsonWriter, MisuseIsRefusedRatherThanWrittenAsBrokenJson)
{
    EXPECT_THROW(JsonWriter().beginObject().number(1), std::logic_error);               // a member without key
    EXPECT_THROW(JsonWriter().beginArray().key("k"), std::logic_error);                 // a key in an array
    EXPECT_THROW(JsonWriter().beginObject().key("a").key("b"), std::logic_error);       // two keys
    EXPECT_THROW(JsonWriter().beginObject().endArray(), std::logic_error);              // the wrong end
    EXPECT_THROW(JsonWriter().beginObject().key("a").endObject(), std::logic_error);    // a key left hanging
    EXPECT_THROW(JsonWriter().endObject(), std::logic_error);                           // nothing to end
    EXPECT_THROW(JsonWriter().beginArray().endArray().beginArray(), std::logic_error);  // two documents
}

}  // namespace
}  // namespace orbilune
