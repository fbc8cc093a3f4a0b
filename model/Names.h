// Names in the database are fixed byte fields that need not hold a NUL; these helpers never read past one.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Clears the whole field, then stores at most maxChars bytes of name, so a NUL always follows the name.
template <std::size_t N>
void storeName(char (&field)[N], const char* name, std::size_t maxChars) {
    static_assert(N > 0);
    if (maxChars > N - 1) maxChars = N - 1;
    std::memset(field, 0, N);
    if (name) std::memcpy(field, name, strnlen(name, maxChars));
}

// The stored name up to its NUL, or the whole field when the file left no NUL in it.
template <std::size_t N>
std::string_view nameText(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}
