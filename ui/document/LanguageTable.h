// The languages the window speaks, each with its code (the .qm file's suffix, --lang's value, the stored
// choice) and its name in that language, as a person looking for their own language reads it. English is
// the source text of every string.
#pragma once

#include <array>
#include <string_view>

struct LanguageEntry {
    const char* code;
    const char* nativeName;  // UTF-8
};

inline constexpr std::array<LanguageEntry, 10> LanguageTable{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"ru", "Русский"},
    {"tr", "Türkçe"},
    {"ar", "العربية"},
}};

inline bool IsLanguageCode(std::string_view code) {
    for (const LanguageEntry& l : LanguageTable)
        if (code == l.code) return true;
    return false;
}
