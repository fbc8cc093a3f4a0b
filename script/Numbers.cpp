// Parsing whole numbers for command arguments and script operations.
#include "script/Numbers.h"

#include <charconv>

#include "script/Excerpt.h"

namespace orbitax {

namespace {

// Digits only, so that "12a", "+1" and "1 " are refused rather than read in part.
std::optional<uint64_t> parseDigits(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const std::optional<uint64_t> magnitude = hex ? parseDigits(text.substr(2), 16) : parseDigits(text, 10);
    // Beyond every range a parameter has; a bound here keeps the negation from overflowing.
    if (!magnitude || *magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    const auto value = static_cast<int64_t>(*magnitude);
    return negative ? -value : value;
}

ParsedNumber parseInRange(std::string_view text, const IntRange& range) {
    const std::optional<int64_t> value = parseInteger(text);
    if (!value) return {std::nullopt, "'" + excerpt(text) + "' is not a whole number"};
    if (*value < range.min || *value > range.max)
        return {std::nullopt, excerpt(text) + " does not fit a " + std::string(range.type) + " (" +
                                  std::to_string(range.min) + " to " + std::to_string(range.max) + ")"};
    return {value, {}};
}

}  // namespace orbitax
