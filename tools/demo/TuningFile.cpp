/*
 * Turns the text of a tuning file into range-checked entries, and a file name into a satellite
 * name with its position. The parser cuts the text into lines, gathers the raw strings of one
 * transponder, and converts them only once that transponder is complete, so one bad field drops
 * its transponder and parsing goes on. The raw strings are views into the caller's text, which
 * must stay alive until parsing ends; the finished entries hold plain numbers.
 */
#include "TuningFile.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

// A carriage return counts as blank, so lines ending in CR LF trim cleanly. The line feed is
// absent because the parser splits on it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII letters change, whatever the locale; other bytes must match exactly in sameText.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool isAnyOf(std::string_view value, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (sameText(value, name)) return true;
    return false;
}

// The whole text as an unsigned number; nothing for signs, trailing junk or overflow.
std::optional<uint64_t> wholeNumber(std::string_view text) {
    uint64_t value = 0;
    // For an unsigned type from_chars takes no sign or leading space and stops at the first
    // non-digit. "12x" therefore succeeds with end before the x, which is why end is compared as
    // well as the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The raw values of one transponder, in whichever form the file gave them.
struct RawTransponder {
    // Views into the parsed text; an empty one means the field was absent or had no value.
    std::string_view system, frequency, polarisation, symbolRate, fec, modulation, pilot;
};

// Linear and circular polarisation share the two codes, so left reads as horizontal and right as
// vertical.
std::optional<uint8_t> polarisationCode(std::string_view p) {
    if (isAnyOf(p, {"HORIZONTAL", "H", "LEFT", "L"})) return 0;
    if (isAnyOf(p, {"VERTICAL", "V", "RIGHT", "R"})) return 1;
    return std::nullopt;
}

// A rate the list has no name for is left to the receiver's automatic search.
uint8_t fecCode(std::string_view f) { return static_cast<uint8_t>(FecOfText(f).value_or(FecCodeAuto)); }

// The list knows DVB-S with QPSK and DVB-S2 with QPSK or 8PSK. An unnamed DVB-S2 modulation is taken
// as 8PSK, the commoner one, and 8PSK alone implies DVB-S2; APSK and anything else is not kept.
std::optional<uint8_t> systemCode(std::string_view system, std::string_view modulation) {
    const bool unnamed = modulation.empty() || sameText(modulation, "AUTO");
    const bool qpsk = sameText(modulation, "QPSK");
    const bool psk8 = isAnyOf(modulation, {"PSK/8", "8PSK"});
    if (!unnamed && !qpsk && !psk8) return std::nullopt;
    // With no system given, DVB-S is assumed unless the modulation is 8PSK. "S" with "AUTO" gives
    // SystemDvbS, while "S" with "8PSK" gives SystemDvbS28psk.
    if (system.empty() || isAnyOf(system, {"DVBS", "S", "S1"})) return psk8 ? SystemDvbS28psk : SystemDvbS;
    if (isAnyOf(system, {"DVBS2", "S2"})) return qpsk ? SystemDvbS2Qpsk : SystemDvbS28psk;
    return std::nullopt;
}

// Frequency, symbol rate, polarisation and system must all be readable, or there is no entry. FEC
// and pilot cannot fail: they fall back to automatic and off.
std::optional<TuningEntry> makeEntry(const RawTransponder& raw) {
    const auto khz = wholeNumber(raw.frequency);
    const auto rate = wholeNumber(raw.symbolRate);  // symbols per second
    const auto polarisation = polarisationCode(raw.polarisation);
    const auto system = systemCode(raw.system, raw.modulation);
    if (!khz || !rate || !polarisation || !system) return std::nullopt;
    // Tested before the casts below, which could cut a large number down to a plausible one. The
    // division drops the remainder, so 11362500 kHz is tested as 11362 MHz, though the entry keeps
    // the full kHz.
    if (!TuningLimitsMhz.holds(*khz / 1000) || !SymbolRateLimits.holds(*rate / 1000)) return std::nullopt;
    TuningEntry entry;
    entry.frequencyKhz = static_cast<uint32_t>(*khz);
    // 22000000 symbols per second become 22000 kS/s, which fits 16 bits where the original number
    // would not.
    entry.symbolRate = static_cast<uint16_t>(*rate / 1000);
    entry.polarisation = *polarisation;
    entry.system = *system;
    entry.fec = fecCode(raw.fec);
    entry.pilot = sameText(raw.pilot, "ON") ? 1 : 0;
    return entry;
}

// Unknown keys are ignored, and a repeated key overwrites the earlier value. Nothing is checked
// here; makeEntry judges the values when the block closes.
void setField(RawTransponder& raw, std::string_view key, std::string_view value) {
    if (sameText(key, "DELIVERY_SYSTEM")) raw.system = value;
    if (sameText(key, "FREQUENCY")) raw.frequency = value;
    if (sameText(key, "POLARIZATION")) raw.polarisation = value;
    if (sameText(key, "SYMBOL_RATE")) raw.symbolRate = value;
    if (sameText(key, "INNER_FEC")) raw.fec = value;
    if (sameText(key, "MODULATION")) raw.modulation = value;
    if (sameText(key, "PILOT")) raw.pilot = value;
}

// "S2 11362000 H 22000000 2/3 AUTO 8PSK": system, frequency, polarisation, symbol rate, then optional
// FEC, roll-off and modulation.
std::optional<RawTransponder> legacyLine(std::string_view line) {
    // Slots that are not filled stay empty views, so missing optional fields read as not given.
    std::array<std::string_view, 7> tokens;
    std::size_t count = 0;
    while (count < tokens.size()) {
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        if (line.empty()) break;
        std::size_t length = 0;
        while (length < line.size() && !isBlank(line[length])) ++length;
        tokens[count++] = line.substr(0, length);
        line.remove_prefix(length);
    }
    // The first four tokens are required, and only the short system names mark this form; "DVBS2"
    // at the start of a line is not accepted.
    if (count < 4 || !isAnyOf(tokens[0], {"S", "S1", "S2"})) return std::nullopt;
    // tokens[5], the roll-off, is passed over. The modulation is found by its place, so a line
    // that names one needs a roll-off before it.
    return RawTransponder{.system = tokens[0],
                          .frequency = tokens[1],
                          .polarisation = tokens[2],
                          .symbolRate = tokens[3],
                          .fec = tokens[4],
                          .modulation = tokens[6],
                          .pilot = {}};
}

// Walks the text line by line; a block ends at the next "[" line, a legacy line or the end.
class TuningParser {
  public:
    explicit TuningParser(std::size_t maxEntries) : maxEntries_(maxEntries) {}

    std::vector<TuningEntry> parse(std::string_view text) {
        // Reading stops as soon as the list is full; the rest of the text is not looked at.
        while (!text.empty() && entries_.size() < maxEntries_) {
            const std::size_t end = text.find('\n');
            line(trim(text.substr(0, end)));
            // Without a line feed, end is npos and end + 1 would wrap to 0, removing nothing and
            // looping forever, so the last line takes the whole rest.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        }
        // The last block has no "[" line after it to close it.
        closeBlock();
        // The entries are moved out, so a parser object serves one parse.
        return std::move(entries_);
    }

  private:
    void line(std::string_view l) {
        if (l.empty() || l.front() == '#') return;
        if (l.front() == '[') {
            closeBlock();
            // The text inside the brackets is not read: whatever the section is called, it starts
            // a fresh block.
            block_ = RawTransponder{};
            return;
        }
        const std::size_t equals = l.find('=');
        if (equals != std::string_view::npos) {
            // Split at the first "=", so a value may hold more of them. A pair outside a block is
            // dropped.
            if (block_) setField(*block_, trim(l.substr(0, equals)), trim(l.substr(equals + 1)));
            return;
        }
        if (auto raw = legacyLine(l)) {
            // The open block came earlier in the text, so it goes in first to keep file order. A
            // line that fits neither form leaves the block open.
            closeBlock();
            add(*raw);
        }
    }

    void closeBlock() {
        if (block_) add(*block_);
        block_.reset();
    }

    void add(const RawTransponder& raw) {
        // One line can yield two transponders. With room for one more, a legacy line that closes a
        // block adds the block, and its own transponder is refused here.
        if (entries_.size() >= maxEntries_) return;
        if (auto entry = makeEntry(raw)) entries_.push_back(*entry);
    }

    std::size_t maxEntries_;
    std::vector<TuningEntry> entries_;
    std::optional<RawTransponder> block_;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '-' || c == '_' || c == ' '; }

// "19.2E" at the end of the name, after a separator: the tenths, east positive; the stem before it.
std::optional<int> positionSuffix(std::string_view fileName, std::string_view& stem) {
    if (fileName.size() < 2) return std::nullopt;
    const char hemisphere = upper(fileName.back());
    if (hemisphere != 'E' && hemisphere != 'W') return std::nullopt;
    const std::size_t end = fileName.size() - 1;
    std::size_t begin = end;
    while (begin > 0 && (isDigit(fileName[begin - 1]) || fileName[begin - 1] == '.')) --begin;
    // "Astra19.2E" has no separator before the number and is refused; a bare "19.2E" passes with
    // begin at 0.
    if (begin > 0 && !isSeparator(fileName[begin - 1])) return std::nullopt;
    const std::string_view number = fileName.substr(begin, end - begin);
    const std::size_t dot = number.find('.');
    const std::string_view degrees = number.substr(0, dot);
    const std::string_view decimals = dot == std::string_view::npos ? "" : number.substr(dot + 1);
    // The degrees are now one to three digits, so wholeNumber below cannot come back empty.
    if (degrees.empty() || degrees.size() > 3 || decimals.find('.') != std::string_view::npos)
        return std::nullopt;
    // "19.2" gives 19 * 10 + 2 = 192. Only the first decimal counts, so "19.25" also gives 192,
    // and "19." gives 190.
    const int tenths =
        static_cast<int>(*wholeNumber(degrees)) * 10 + (decimals.empty() ? 0 : decimals[0] - '0');
    if (tenths > MaxPositionTenths) return std::nullopt;
    // Leaves out the separator too: in "Astra-19.2E" begin is 6, so the stem is the first 5
    // characters. A refused name leaves the caller's stem untouched.
    stem = fileName.substr(0, begin > 0 ? begin - 1 : 0);
    return hemisphere == 'W' ? -tenths : tenths;
}

// Separators become spaces and only printable ASCII is kept, so the name shows the same everywhere.
std::string readableName(std::string_view stem, std::size_t maxChars) {
    std::string name;
    for (char c : stem) {
        if (isSeparator(c)) c = ' ';
        // Drops leading and repeated spaces. Bytes above ASCII fail one of the two range tests
        // whether char is signed or not.
        if (c < ' ' || c > '~' || (c == ' ' && (name.empty() || name.back() == ' '))) continue;
        name.push_back(c);
    }
    // Cutting can leave a space at the end, so trailing spaces are removed after it.
    if (name.size() > maxChars) name.resize(maxChars);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace

std::vector<TuningEntry> ParseTuningText(std::string_view text, std::size_t maxEntries) {
    return TuningParser(maxEntries).parse(text);
}

SatelliteTitle SatelliteFromFileName(std::string_view fileName) {
    std::string_view stem = fileName;
    const std::optional<int> position = positionSuffix(fileName, stem);
    if (!position) {
        const std::string name = readableName(fileName, SatelliteNameLength);
        return {name.empty() ? "Satellite" : name, 0};
    }
    // Three digits and one decimal make at most 9999 tenths, which fits int16_t.
    const auto tenths = static_cast<int16_t>(*position);
    const std::string suffix = PositionDegrees(tenths) + PositionHemisphere(tenths);
    // The stem is shortened rather than the position: a five-character suffix such as "19.2E"
    // leaves it six characters less than the limit, one of them for the space.
    const std::string shortStem = readableName(stem, SatelliteNameLength - 1 - suffix.size());
    return {shortStem.empty() ? suffix : shortStem + " " + suffix, tenths};
}
