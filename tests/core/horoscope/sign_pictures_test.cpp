/*
 * Checks that each sign's embedded picture is more than 100 bytes long, begins with the JPEG
 * start-of-image bytes, and equals byte for byte the file named by SignFileName in the source
 * tree's pictures folder. A file that cannot be read leaves expected empty, so the comparison
 * fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {
namespace {

TEST(SignPictures, EachSignHasItsJpegBytesUnchanged)
{
    for (ZodiacSign sign : kZodiacSigns) {
        const auto bytes = SignPicture(sign);
        ASSERT_GT(bytes.size(), 100U) << Index(sign);
        EXPECT_EQ(bytes[0], 0xFF);  // JPEG start of image
        EXPECT_EQ(bytes[1], 0xD8);
        std::ifstream file(std::string(ORBILUNE_SOURCE_DIR) + "/core/horoscope/pictures/" +
                               std::string(SignFileName(sign)) + ".jpg",
                           std::ios::binary);
        const std::vector<unsigned char> expected{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin(), expected.end())) << SignFileName(sign);
    }
}

}  // namespace
}  // namespace orbilune
