/*
 * Turns bytes that may mix UTF-8 and Latin-1 into UTF-8. One scan tests each position for a
 * well-formed character, copies it whole when there is one, and otherwise re-encodes a single byte
 * and tests again from the next.
 */
#include "setup/text_encoding.h"

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character at `at`, or 0 when there is none.
std::size_t utf8Length(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 with a second byte below 90 would be overlong; F4 with one above 8F would lie beyond
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so a character cut off by the end of the text is refused before
    // its missing bytes are read.
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string utf8Text(const std::string& bytes) {
    std::string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = utf8Length(bytes, at);
        if (length > 0) {
            text.append(bytes, at, length);
            at += length;
        } else {
            // Only bytes from 80 up get here, and two UTF-8 bytes hold each of them: E9 becomes C3
            // A9.
            const auto latin1 = static_cast<unsigned char>(bytes[at++]);
            text += static_cast<char>(0xC0 | (latin1 >> 6));
            text += static_cast<char>(0x80 | (latin1 & 0x3F));
        }
    }
    return text;
}
