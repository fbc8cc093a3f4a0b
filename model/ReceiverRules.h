// The receiver's rules in one place: the codes of a scan transponder and the texts the editor shows for
// them, the FECs each system allows, the values the pages accept, how a position reads, the view kinds
// and how long a name may be. Every front end (window, command line, demo builder) takes them from here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/Records.h"

// --- Scan-transponder codes -------------------------------------------------------------------------
// System (4 bits): the standard and the modulation in one code. Codes from SystemCodeCount on have no text.
inline constexpr unsigned SystemDvbS2Qpsk = 0;
inline constexpr unsigned SystemDvbS28psk = 1;
inline constexpr unsigned SystemDvbS = 2;
inline constexpr unsigned SystemCodeCount = 3;

// FEC (4 bits): code n reads FecText(n). Codes from FecCodeCount on have no text.
inline constexpr unsigned FecCode12 = 0;
inline constexpr unsigned FecCode23 = 1;
inline constexpr unsigned FecCode34 = 2;
inline constexpr unsigned FecCode35 = 3;
inline constexpr unsigned FecCode45 = 4;
inline constexpr unsigned FecCode56 = 5;
inline constexpr unsigned FecCode67 = 6;
inline constexpr unsigned FecCode78 = 7;
inline constexpr unsigned FecCode89 = 8;
inline constexpr unsigned FecCode910 = 9;
inline constexpr unsigned FecCodeAuto = 10;  // the receiver searches for the rate
inline constexpr unsigned FecCodeCount = 11;

// The texts of one code; an empty text for a code that has none, as the grid leaves such a cell empty.
std::string_view StandardText(unsigned system);            // "DVB-S2", "DVB-S"
std::string_view ModulationText(unsigned system);          // "QPSK", "8PSK"
std::string_view FecText(unsigned fec);                    // "1/2" ... "9/10", "Auto"
std::string_view PolarisationText(unsigned polarisation);  // 0 "H", anything else "V"
std::string_view PilotText(unsigned pilot);                // 0 "Off", anything else "On"

// The code a text names, exactly as the texts above spell it; nothing for any other text.
std::optional<unsigned> FecOfText(std::string_view text);
std::optional<unsigned> SystemOfTexts(std::string_view standard, std::string_view modulation);

// The FEC codes a system allows, in the order the editor offers them; empty for a system without text.
std::span<const uint8_t> AllowedFecs(unsigned system);
// The FEC a system keeps: an allowed code, a code without text and any code of a system without text stay;
// a code the system does not allow becomes 3/4 under DVB-S2 and Auto under DVB-S.
unsigned CorrectedFec(unsigned system, unsigned fec);

// --- Values the pages accept ------------------------------------------------------------------------
// Inclusive; values are taken on 64 bits, so that a wide number cannot wrap into the limits.
struct ValueLimits {
    uint32_t min;
    uint32_t max;
    constexpr uint32_t clamp(uint64_t value) const {
        return value > max ? max : (value < min ? min : static_cast<uint32_t>(value));
    }
    constexpr bool holds(uint64_t value) const { return value >= min && value <= max; }
};
// Both the satellite page (scan transponders) and the channel page (transponders) take these.
inline constexpr ValueLimits FrequencyLimitsMhz{925, 13875};
inline constexpr ValueLimits SymbolRateLimits{1000, 45000};  // kS/s

// What a new scan transponder holds: with 1000 MHz it normally stands first in its list.
inline constexpr uint16_t NewScanTpMhz = 1000;
inline constexpr uint16_t NewScanTpSymbolRate = 27500;

// Brings an edited entry into the limits and its FEC to one its system allows.
void ClampScanTp(TScanTpRec& entry);

// --- Orbital positions, in tenths of a degree, east positive ----------------------------------------
inline constexpr int MaxPositionTenths = 1800;  // 180.0 east or west

std::string PositionDegrees(int16_t tenths);  // "19.2" for 192 and for -192
char PositionHemisphere(int16_t tenths);      // 'E' from 0 up, 'W' below
std::string PositionText(int16_t tenths);     // "19.2 E", "5.0 W"
// How a satellite is listed for choosing: "ASTRA 1  (19.2 E)", the name as it is stored.
std::string SatelliteListText(std::string_view name, int16_t tenths);

// --- View kinds of SelectView -----------------------------------------------------------------------
// The TV and radio views come in three forms, one for each list mode (0, 1, 2): TV 1, 3, 5; radio 2, 4, 6.
inline constexpr uint8_t ViewAll = 0;
inline constexpr uint8_t ViewTv = 1;
inline constexpr uint8_t ViewRadio = 2;
inline constexpr uint8_t ViewFavourite = 16;
inline constexpr unsigned ListModeCount = 3;

constexpr bool IsTvView(uint8_t kind) { return kind == 1 || kind == 3 || kind == 5; }
constexpr bool IsRadioView(uint8_t kind) { return kind == 2 || kind == 4 || kind == 6; }
// The view of a list mode; nothing for a mode beyond 2.
constexpr std::optional<uint8_t> TvViewOfMode(uint8_t mode) {
    if (mode >= ListModeCount) return std::nullopt;
    return static_cast<uint8_t>(ViewTv + 2 * mode);
}
constexpr std::optional<uint8_t> RadioViewOfMode(uint8_t mode) {
    if (mode >= ListModeCount) return std::nullopt;
    return static_cast<uint8_t>(ViewRadio + 2 * mode);
}

// --- Name lengths, in characters, within the NameFieldSize-byte fields ------------------------------
inline constexpr unsigned ChannelNameLength = 23;  // what the channel page stores
inline constexpr unsigned SatelliteNameLength = NameFieldSize - 1;
inline constexpr unsigned FavListNameLength = NameFieldSize - 1;
