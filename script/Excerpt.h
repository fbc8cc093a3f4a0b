// A word of the user's as messages quote it: whole when short, else its start and "…", so that a line of
// a megabyte does not come back as a megabyte of error.
#pragma once

#include <string>
#include <string_view>

namespace orbitax {

inline constexpr std::size_t ExcerptBytes = 10;

// The word, or its first ExcerptBytes bytes (not cutting a UTF-8 character) followed by "…".
std::string excerpt(std::string_view word);

}  // namespace orbitax
