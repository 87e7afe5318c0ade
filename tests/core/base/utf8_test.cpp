/*
 * Checks that UTF-8 of one to four bytes decodes and re-encodes unchanged, and that broken input
 * yields one replacement character per offending byte rather than an error. Utf8Length counts the
 * decoded characters, and IsValidUtf8 is checked against malformed and correct samples.
 */
#include <gtest/gtest.h>

#include "core/base/utf8.h"

namespace orbilune {
namespace {

TEST(Utf8, DecodesAndEncodesEveryLength)
{
    const std::string text = "aЖ€\xF0\x9F\x98\x80";
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'a', U'Ж', U'€', U'\U0001F600'}));
    std::string back;
    for (char32_t c : DecodeUtf8(text))
        AppendUtf8(back, c);
    EXPECT_EQ(back, text);
    EXPECT_EQ(Utf8Length(text), 4U);
}

TEST(Utf8, BrokenSequencesBecomeOneReplacementPerByte)
{
    const char32_t r = kReplacementCharacter;
    EXPECT_EQ(DecodeUtf8("\xFF"), (std::u32string{r}));
    EXPECT_EQ(DecodeUtf8("\xD0"), (std::u32string{r}));                // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{r, r}));         // overlong '/'
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{r, r, r}));  // a surrogate
    // The cut-short lead byte costs one replacement and the following 'x' survives, so decoding
    // picks up again at the next byte.
    EXPECT_EQ(DecodeUtf8("\xD0x"), (std::u32string{r, U'x'}));
    EXPECT_EQ(Utf8Length("\xFF\xFE"), 2U);

    for (const char* bad : {"\xFF", "a\xD0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80x"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    for (const char* good : {"", "aЖ€\xF0\x9F\x98\x80", "\xEF\xBF\xBD"})
        EXPECT_TRUE(IsValidUtf8(good)) << good;
}

}  // namespace
}  // namespace orbilune
