// The demo's view of DVB-S initial tuning files: the transponders it can list, and the satellite a
// file is named after. The files themselves are read by the model's scan-table reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ReceiverRules.h"

// A demo entry keeps to the frequencies and symbol rates the satellite page accepts, or the first edit of
// its row would change it; and it starts at 950 MHz rather than the page's lowest, as no satellite tuner
// receives below that.
inline constexpr ValueLimits TuningLimitsMhz{950, FrequencyLimitsMhz.max};
static_assert(FrequencyLimitsMhz.holds(TuningLimitsMhz.min));

// One transponder, already in the units and codes of a scan-transponder entry.
struct TuningEntry {
    uint32_t frequencyKhz = 0;
    uint16_t symbolRate = 0;      // kS/s
    uint8_t polarisation = 0;     // 0 horizontal (or left circular), 1 vertical (or right circular)
    uint8_t system = SystemDvbS;  // a system code
    uint8_t fec = FecCodeAuto;    // a FEC code
    uint8_t pilot = 0;            // 1 on
    bool operator==(const TuningEntry&) const = default;
};

// The transponders of one file's text, in file order, at most maxEntries of them. Transponders the
// database cannot hold (16- or 32-APSK, frequencies or symbol rates out of range) and lines the reader
// cannot make sense of are skipped: a demo takes what it can.
std::vector<TuningEntry> ParseTuningText(std::string_view text, std::size_t maxEntries);

struct SatelliteTitle {
    std::string name;      // at most SatelliteNameLength characters
    int16_t position = 0;  // tenths of a degree, east positive
    bool operator==(const SatelliteTitle&) const = default;
};

// The satellite a tuning file is named after: "Astra-19.2E" is "Astra 19.2E" at 192, "Thor-1.0W" is
// "Thor 1.0W" at -10. A name without a position suffix stands at 0.
SatelliteTitle SatelliteFromFileName(std::string_view fileName);
