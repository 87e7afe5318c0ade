/*
 * Checks the Windows-1251 codec. Every assigned byte decodes and encodes back to itself, and
 * Cyrillic letters and typographic marks encode to single bytes. A character the code page lacks
 * makes encoding fail with its position and code point instead of a question mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/windows1251.h"

namespace orbilune {
namespace {

TEST(Windows1251, EveryAssignedByteRoundTrips)
{
    std::string all;
    for (int b = 1; b < 256; ++b) {
        // 0x98 decodes to the replacement character, and U+FFFD cannot be encoded, so including it
        // would break the round trip.
        if (b != 0x98)
            all.push_back(static_cast<char>(b));
    }
    const Windows1251Result encoded = EncodeWindows1251(DecodeWindows1251(all));
    ASSERT_TRUE(encoded.ok()) << encoded.errorMessage();
    EXPECT_EQ(encoded.bytes, all);
}

TEST(Windows1251, TheLettersAndMarksOfOurTexts)
{
    const Windows1251Result r = EncodeWindows1251("АЯаяЁё–“”…«»—№\n");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bytes, "\xC0\xDF\xE0\xFF\xA8\xB8\x96\x93\x94\x85\xAB\xBB\x97\xB9\n");
}

TEST(Windows1251, CharacterWithoutAFormIsAnErrorNotAQuestionMark)
{
    const Windows1251Result emoji = EncodeWindows1251("Иван \xF0\x9F\x98\x80!");
    EXPECT_FALSE(emoji.ok());
    EXPECT_EQ(emoji.badCharacter, U'\U0001F600');
    // The position counts characters, not bytes: "Иван " is 5 characters but 9 bytes of UTF-8.
    EXPECT_EQ(emoji.badPosition, 5U);
    // On failure no partial bytes are returned.
    EXPECT_TRUE(emoji.bytes.empty());
    EXPECT_NE(emoji.errorMessage().find("U+1F600"), std::string::npos);
    // A reason that follows a colon in the file's message: no capital, no full stop of its own.
    EXPECT_EQ(emoji.errorMessage(), "символ \"\xF0\x9F\x98\x80\" (U+1F600) нельзя записать в кодировке Windows-1251");

    // An invalid UTF-8 byte decodes to U+FFFD, which then fails to encode at its own position, 2.
    const Windows1251Result broken = EncodeWindows1251("ab\xFF");
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.badPosition, 2U);
    EXPECT_NE(broken.errorMessage().find("U+FFFD"), std::string::npos);

    EXPECT_FALSE(EncodeWindows1251("Ελλάδα").ok());
    EXPECT_TRUE(EncodeWindows1251("").ok());
}

TEST(Windows1251, UnassignedByteDecodesToReplacement) { EXPECT_EQ(DecodeWindows1251("\x98"), "\xEF\xBF\xBD"); }

}  // namespace
}  // namespace orbilune
