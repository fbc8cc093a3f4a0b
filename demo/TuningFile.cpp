/*
 * Turns the text of a tuning file into entries within the tuning limits, and a file name into a
 * satellite's name and position. The name is split into a stem and a position suffix; the stem is
 * cleaned and shortened, and the position is written back behind it in one uniform style. A name
 * without a usable suffix is kept as a whole, with position 0.
 */
#include "demo/TuningFile.h"

#include <charconv>
#include <optional>

#include "model/ScanTable.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The whole text as an unsigned number; nothing for signs, trailing junk or overflow.
std::optional<uint64_t> wholeNumber(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '-' || c == '_' || c == ' '; }

// "19.2E" at the end of the name, after a separator: the tenths, east positive; the stem before it.
std::optional<int> positionSuffix(std::string_view fileName, std::string_view& stem) {
    if (fileName.size() < 2) return std::nullopt;
    const char hemisphere = upper(fileName.back());
    if (hemisphere != 'E' && hemisphere != 'W') return std::nullopt;
    const std::size_t end = fileName.size() - 1;
    // Walks back over digits and dots: in "Astra-19.2E" it stops at the "1", which leaves "19.2"
    // as the number.
    std::size_t begin = end;
    while (begin > 0 && (isDigit(fileName[begin - 1]) || fileName[begin - 1] == '.')) --begin;
    // Without a separator the digits belong to the name, so "Sat5E" has no position.
    if (begin > 0 && !isSeparator(fileName[begin - 1])) return std::nullopt;
    const std::string_view number = fileName.substr(begin, end - begin);
    const std::size_t dot = number.find('.');
    const std::string_view degrees = number.substr(0, dot);
    const std::string_view decimals = dot == std::string_view::npos ? "" : number.substr(dot + 1);
    // The number holds only digits and dots here, so one to three digits before the first dot
    // always convert and the result below can be dereferenced unchecked. A second dot, as in
    // "1.2.3E", is refused.
    if (degrees.empty() || degrees.size() > 3 || decimals.find('.') != std::string_view::npos)
        return std::nullopt;
    // Only the first decimal counts: "19.2E" and "19.25E" both give 192, and "13E" gives 130.
    const int tenths =
        static_cast<int>(*wholeNumber(degrees)) * 10 + (decimals.empty() ? 0 : decimals[0] - '0');
    if (tenths > MaxPositionTenths) return std::nullopt;
    // Leaves out the separator as well. A name that is only a position has an empty stem.
    stem = fileName.substr(0, begin > 0 ? begin - 1 : 0);
    return hemisphere == 'W' ? -tenths : tenths;
}

// Separators become spaces and only printable ASCII is kept, so the name shows the same everywhere.
std::string readableName(std::string_view stem, std::size_t maxChars) {
    std::string name;
    for (char c : stem) {
        if (isSeparator(c)) c = ' ';
        // Bytes beyond ASCII are dropped whether char is signed or not: they are either negative
        // or above '~'. Leading and repeated blanks go too.
        if (c < ' ' || c > '~' || (c == ' ' && (name.empty() || name.back() == ' '))) continue;
        name.push_back(c);
    }
    // Cut first, then trimmed, because the cut can leave a blank at the end.
    if (name.size() > maxChars) name.resize(maxChars);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace

std::vector<TuningEntry> ParseTuningText(std::string_view text, std::size_t maxEntries) {
    std::vector<TuningEntry> entries;
    for (const ScanTableEntry& e : ParseScanTable(text).entries) {
        // Counts the entries kept, not those looked at, so rejected ones do not use up the limit.
        if (entries.size() >= maxEntries) break;
        // The limits are tested before the narrowing casts below, so a value out of range is
        // skipped rather than cast.
        if (!e.held() || !TuningLimitsMhz.holds(e.frequencyMhz()) ||
            !SymbolRateLimits.holds(e.symbolRateKs()))
            continue;
        entries.push_back({static_cast<uint32_t>(e.frequencyKhz), static_cast<uint16_t>(e.symbolRateKs()),
                           e.polarisation, e.system, e.fec, e.pilot});
    }
    return entries;
}

SatelliteTitle SatelliteFromFileName(std::string_view fileName) {
    std::string_view stem = fileName;
    const std::optional<int> position = positionSuffix(fileName, stem);
    if (!position) {
        const std::string name = readableName(fileName, SatelliteNameLength);
        return {name.empty() ? "Satellite" : name, 0};
    }
    const auto tenths = static_cast<int16_t>(*position);
    const std::string suffix = PositionDegrees(tenths) + PositionHemisphere(tenths);
    // Room for the blank and the suffix is set aside first, so a long name loses part of its stem
    // and never its position.
    const std::string shortStem = readableName(stem, SatelliteNameLength - 1 - suffix.size());
    return {shortStem.empty() ? suffix : shortStem + " " + suffix, tenths};
}
