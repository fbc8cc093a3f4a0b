// DVB-S initial tuning files: the "dvbv5" form ([CHANNEL] blocks of KEY = VALUE lines) and the older
// one-line form ("S freq pol sr fec [rolloff modulation]"). Each file describes one satellite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The frequencies and symbol rates the satellite page lets a user enter: a demo entry outside them would
// be changed by the first edit of its row. Below 950 MHz no satellite tuner receives.
inline constexpr uint32_t MinTuningMhz = 950;
inline constexpr uint32_t MaxTuningMhz = 13875;
inline constexpr uint32_t MinSymbolRate = 1000;  // kS/s
inline constexpr uint32_t MaxSymbolRate = 45000;

// One transponder, already in the units and codes of a scan-transponder entry.
struct TuningEntry {
    uint32_t frequencyKhz = 0;
    uint16_t symbolRate = 0;   // kS/s
    uint8_t polarisation = 0;  // 0 horizontal (or left circular), 1 vertical (or right circular)
    uint8_t system = 2;        // 0 DVB-S2 QPSK, 1 DVB-S2 8PSK, 2 DVB-S QPSK
    uint8_t fec = 10;          // 0 "1/2" .. 9 "9/10", 10 "Auto"
    uint8_t pilot = 0;         // 1 on
    bool operator==(const TuningEntry&) const = default;
};

// The transponders of one file's text, in file order, at most maxEntries of them. Transponders the
// database cannot hold (16- or 32-APSK, frequencies or symbol rates out of range, unreadable numbers)
// and lines that are neither form are skipped.
std::vector<TuningEntry> ParseTuningText(std::string_view text, std::size_t maxEntries);

struct SatelliteTitle {
    std::string name;      // at most 24 characters
    int16_t position = 0;  // tenths of a degree, east positive
    bool operator==(const SatelliteTitle&) const = default;
};

// The satellite a tuning file is named after: "Astra-19.2E" is "Astra 19.2E" at 192, "Thor-1.0W" is
// "Thor 1.0W" at -10. A name without a position suffix stands at 0.
SatelliteTitle SatelliteFromFileName(std::string_view fileName);
