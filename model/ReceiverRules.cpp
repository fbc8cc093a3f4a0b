/*
 * Turns a scan transponder's codes into the texts shown for them and back, and brings edited
 * values into what a system allows. The text tables are indexed by code, and both directions read
 * the same tables, so a spelling can never differ between them. ClampScanTp changes a record in
 * place and takes its FEC from CorrectedFec, which looks it up in AllowedFecs. The position
 * functions build on one another, from the bare digits to the full list text. No call leaves state
 * behind for the next.
 */
#include "model/ReceiverRules.h"

#include <algorithm>
#include <array>

namespace {

// Standards and Modulations run in parallel: entry n of both describes system code n, so code 1 is
// DVB-S2 with 8PSK.
constexpr std::array<std::string_view, SystemCodeCount> Standards{"DVB-S2", "DVB-S2", "DVB-S"};
constexpr std::array<std::string_view, SystemCodeCount> Modulations{"QPSK", "8PSK", "QPSK"};
constexpr std::array<std::string_view, FecCodeCount> Fecs{"1/2", "2/3", "3/4", "3/5",  "4/5", "5/6",
                                                          "6/7", "7/8", "8/9", "9/10", "Auto"};

// AllowedFecs hands out spans into these lists, so they must outlive every call.
constexpr std::array<uint8_t, 8> S2QpskFecs{FecCode12, FecCode23, FecCode34, FecCode35,
                                            FecCode45, FecCode56, FecCode89, FecCode910};
constexpr std::array<uint8_t, 6> S28pskFecs{FecCode23, FecCode34, FecCode35,
                                            FecCode56, FecCode89, FecCode910};
constexpr std::array<uint8_t, 6> SFecs{FecCode12, FecCode23, FecCode34, FecCode56, FecCode78, FecCodeAuto};

template <std::size_t N>
std::string_view textOf(const std::array<std::string_view, N>& texts, unsigned code) {
    // A 4-bit field can hold 11 to 15, which lie past even the FEC table.
    return code < N ? texts[code] : std::string_view{};
}

}  // namespace

std::string_view StandardText(unsigned system) { return textOf(Standards, system); }
std::string_view ModulationText(unsigned system) { return textOf(Modulations, system); }
std::string_view FecText(unsigned fec) { return textOf(Fecs, fec); }
std::string_view PolarisationText(unsigned polarisation) { return polarisation == 0 ? "H" : "V"; }
std::string_view PilotText(unsigned pilot) { return pilot ? "On" : "Off"; }

std::optional<unsigned> FecOfText(std::string_view text) {
    const auto found = std::find(Fecs.begin(), Fecs.end(), text);
    if (found == Fecs.end()) return std::nullopt;
    return static_cast<unsigned>(found - Fecs.begin());
}

std::optional<unsigned> SystemOfTexts(std::string_view standard, std::string_view modulation) {
    // Only the pair is unique: "DVB-S2" alone fits codes 0 and 1, "QPSK" alone 0 and 2.
    for (unsigned system = 0; system < SystemCodeCount; ++system)
        if (Standards[system] == standard && Modulations[system] == modulation) return system;
    return std::nullopt;
}

std::span<const uint8_t> AllowedFecs(unsigned system) {
    switch (system) {
        case SystemDvbS2Qpsk: return S2QpskFecs;
        case SystemDvbS28psk: return S28pskFecs;
        case SystemDvbS: return SFecs;
        default: return {};
    }
}

unsigned CorrectedFec(unsigned system, unsigned fec) {
    if (system >= SystemCodeCount || fec >= FecCodeCount) return fec;
    const std::span<const uint8_t> allowed = AllowedFecs(system);
    if (std::find(allowed.begin(), allowed.end(), fec) != allowed.end()) return fec;
    // Both substitutes are in their system's own list, so correcting twice changes nothing more.
    // 7/8 under DVB-S2 becomes 3/4; 3/5 under DVB-S becomes Auto.
    return system == SystemDvbS ? FecCodeAuto : FecCode34;
}

void ClampScanTp(TScanTpRec& entry) {
    // Both upper limits, 13875 and 45000, fit 16 bits, so the casts lose nothing.
    entry.FrequencyMhz = static_cast<uint16_t>(FrequencyLimitsMhz.clamp(entry.FrequencyMhz));
    entry.SymbolRate = static_cast<uint16_t>(SymbolRateLimits.clamp(entry.SymbolRate));
    setFec(entry, CorrectedFec(systemCode(entry), fec(entry)));
}

std::string PositionDegrees(int16_t tenths) {
    const int32_t value = tenths;  // 32-bit, so that -32768 has a magnitude
    const int32_t magnitude = value < 0 ? -value : value;
    // The sign is dropped here and PositionHemisphere supplies it: -50 gives "5.0", then 'W'.
    return std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

char PositionHemisphere(int16_t tenths) { return tenths < 0 ? 'W' : 'E'; }

std::string PositionText(int16_t tenths) {
    return PositionDegrees(tenths) + " " + PositionHemisphere(tenths);
}

std::string SatelliteListText(std::string_view name, int16_t tenths) {
    return std::string(name) + "  (" + PositionText(tenths) + ")";
}
