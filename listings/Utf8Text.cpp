/*
 * Converts stored names to UTF-8, measures UTF-8 text and escapes what a terminal could act on.
 * The escaping walks the text one character at a time, with utf8CharacterLength deciding how many
 * bytes belong together. A Latin-1 name has to be converted before it is escaped, or its bytes
 * above 7F would be taken for broken UTF-8.
 */
#include "listings/Utf8Text.h"

#include <algorithm>

namespace orbitax {

namespace {

bool isControl(unsigned code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void appendEscaped(std::string& text, unsigned byte) {
    constexpr char Hex[] = "0123456789abcdef";
    text += "\\x";
    text += Hex[byte >> 4 & 0xF];
    text += Hex[byte & 0xF];
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Narrowed for four lead bytes: after E0 or F0 a lower second byte would be an overlong form,
    // after ED a higher one a surrogate, after F4 a higher one a code beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte, C0, C1, or F5 and above.
        return 0;
    }
    // A character cut off by the end of the text counts as malformed; this also guards the reads
    // below.
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i]))) return 0;
    return length;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // E9 becomes C3 A9: the top two bits go into the lead byte, the low six into the
            // second.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::size_t utf8Length(std::string_view text) {
    // Counts the bytes that are not continuations, without checking that the text is well formed.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string terminalText(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = utf8CharacterLength(utf8);
        const auto lead = static_cast<unsigned char>(utf8[0]);
        if (length == 0) {
            appendEscaped(text, lead);
            // Only one byte is dropped, so a good character right after a bad byte is still
            // recognised.
            utf8.remove_prefix(1);
            continue;
        }
        // U+0080 to U+009F are the two bytes C2 80 to C2 9F.
        const auto second = length > 1 ? static_cast<unsigned char>(utf8[1]) : 0u;
        // Longer characters start at U+0800 and cannot be controls, so A0, the first code past the
        // C1 range, stands in for them. C2 9B gives 9B and is escaped.
        const unsigned code = length == 1   ? lead
                              : length == 2 ? ((lead & 0x1Fu) << 6 | (second & 0x3Fu))
                                            : 0xA0u;
        if (isControl(code))
            appendEscaped(text, code);
        else
            text.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return text;
}

std::string terminalName(std::string_view latin1) { return terminalText(latin1ToUtf8(latin1)); }

}  // namespace orbitax
