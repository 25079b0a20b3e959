/*
 * Checks that utf8Text leaves valid UTF-8 as it is and turns bytes that are not valid UTF-8 into
 * the UTF-8 form of their Latin-1 characters.
 */
#include "setup/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, KeepsUtf8AndTakesOtherBytesAsLatin1) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    // A Latin-1 byte from 80 up becomes two: E9 gives C3 A9. F5 would start a code point beyond
    // U+10FFFF.
    const Case cases[] = {
        {"Kestrova Read Me", "Kestrova Read Me"},
        {"Lisez-moi d'abord \xE9t\xE9", "Lisez-moi d'abord \xC3\xA9t\xC3\xA9"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x9A\xBE \xF0\x9F\x8F\x9F",
         "\xC3\xA9t\xC3\xA9 \xE2\x9A\xBE \xF0\x9F\x8F\x9F"},
        {"caf\xC3", "caf\xC3\x83"},                   // cut short at the end
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},             // an overlong '/'
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}, // a surrogate
        {"\xF5\x80\x80\x80", "\xC3\xB5\xC2\x80\xC2\x80\xC2\x80"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8Text(c.bytes), c.utf8) << c.bytes;
    }
}

} // namespace
