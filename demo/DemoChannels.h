// The channel side of the demo database: transponders taken from the satellites' lists, made-up TV and
// radio channels on them, and favourite lists of those channels.
#pragma once

#include <cstdint>
#include <vector>

#include "demo/TuningFile.h"
#include "model/ChannelDb.h"

// A satellite of the demo as it stands in the satellite array.
struct PlacedSatellite {
    uint8_t index = 0;
    int16_t position = 0;
    const std::vector<TuningEntry>* transponders = nullptr;
};

inline constexpr unsigned MaxDemoChannels = 480;

// Fills the transponder and channel tables of a new db from a few of the satellites and adds favourite
// lists of those channels. The same satellites always give the same channels.
void AddDemoChannels(TChannelDb& db, const std::vector<PlacedSatellite>& satellites);
