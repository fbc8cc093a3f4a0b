/*
 * Shortens a long word for messages, moving the cut back so that it never splits a UTF-8
 * character.
 */
#include "script/Excerpt.h"

namespace orbitax {

std::string excerpt(std::string_view word) {
    if (word.size() <= ExcerptBytes) return std::string(word);
    std::size_t keep = ExcerptBytes;
    while (keep > 0 && (static_cast<unsigned char>(word[keep]) & 0xC0) == 0x80) --keep;
    return std::string(word.substr(0, keep)) + "\xE2\x80\xA6";
}

}  // namespace orbitax
