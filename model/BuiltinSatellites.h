// The receiver's built-in satellite table and the EUROBIRD9 transponders that a version-1 import adds.
#pragma once

#include <array>
#include <cstdint>

#include "model/Records.h"

namespace builtin {

struct Satellite {
    uint32_t Id;
    const char* Name;
    int16_t Position;  // hundredths of a degree, except row Eurobird9Row (tenths)
    uint16_t Word34;
};

inline constexpr unsigned SatelliteRows = 129;
inline constexpr unsigned Eurobird9Row = 30;
inline constexpr uint32_t Eurobird9Id = 128;
inline constexpr unsigned Eurobird9Transponders = 15;

extern const std::array<Satellite, SatelliteRows> Satellites;
extern const std::array<TScanTpRec, Eurobird9Transponders> Eurobird9;

}  // namespace builtin
