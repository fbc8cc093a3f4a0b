// Whole numbers typed by the user, in decimal or 0x hex, checked against the range of their type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbitax {

struct IntRange {
    int64_t min;
    int64_t max;
    std::string_view type;  // "uint16" and the like, for messages
};

inline constexpr IntRange Uint8Range{0, UINT8_MAX, "uint8"};
inline constexpr IntRange Uint16Range{0, UINT16_MAX, "uint16"};
inline constexpr IntRange Uint32Range{0, UINT32_MAX, "uint32"};
inline constexpr IntRange Int16Range{INT16_MIN, INT16_MAX, "int16"};

// Decimal digits with a leading '-' allowed, or 0x and hex digits; nothing else, not even blanks.
std::optional<int64_t> parseInteger(std::string_view text);

struct ParsedNumber {
    std::optional<int64_t> value;
    std::string error;  // why text is no value of the range, when value is empty
};

ParsedNumber parseInRange(std::string_view text, const IntRange& range);

}  // namespace orbitax
