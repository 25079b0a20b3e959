/*
 * Converts text between Windows-1252 and UTF-8 in both directions, and checks what happens to
 * characters without a counterpart and to malformed sequences.
 */
#include "data/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Byte 0 is left out. The range does include the five bytes Windows-1252 leaves undefined,
    // such as 0x81, so these must survive as well.
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    const std::string utf8 = utf8FromCp1252(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(cp1252FromUtf8(utf8), all);
}

TEST(Cp1252Test, KnownCharacters) {
    EXPECT_EQ(utf8FromCp1252("Jos\xE9"), "Jos\xC3\xA9");
    EXPECT_EQ(utf8FromCp1252("\x80"), "\xE2\x82\xAC"); // the euro sign
    EXPECT_EQ(cp1252FromUtf8("Fran\xC3\xA7ois"), "Fran\xE7ois");
    EXPECT_EQ(cp1252FromUtf8("\xE2\x80\x99"), "\x92"); // right single quote
}

TEST(Cp1252Test, CharactersWithoutAByteAreRefused) {
    EXPECT_FALSE(cp1252FromUtf8("\xD0\x96").has_value()); // Cyrillic Zhe
    EXPECT_FALSE(cp1252FromUtf8("\xC3").has_value());     // cut sequence
    EXPECT_FALSE(cp1252FromUtf8("\xC0\xAF").has_value()); // overlong
    EXPECT_EQ(cp1252FromUtf8Lossy("a\xD0\x96z"), "a?z");
    EXPECT_FALSE(isValidUtf8("\xFF"));
}

} // namespace
