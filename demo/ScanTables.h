// The satellites that the demo database lists: read from a folder of tuning files, or built in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/TuningFile.h"
#include "model/Records.h"

// The satellite array holds the placeholder and up to 255 satellites; the demo leaves room for a few that
// the user adds.
inline constexpr unsigned MaxDemoSatellites = 250;
static_assert(MaxDemoSatellites < MaxSatellites - 1);
// A receiver's own lists hold some dozens of transponders per satellite; longer files are cut.
inline constexpr unsigned MaxDemoScanTps = 100;

struct DemoSatellite {
    std::string name;
    int16_t position = 0;
    std::vector<TuningEntry> transponders;  // distinct in frequency, symbol rate and polarisation
};

// One satellite per tuning file of the folder that holds at least one usable transponder, in file-name
// order. Beyond MaxDemoSatellites, the files with the most transponders are kept. Empty when the folder
// is missing, empty or unreadable.
std::vector<DemoSatellite> ReadScanTables(const std::string& dir);

// A handful of well-known positions with a few transponders each, for machines without tuning files.
std::vector<DemoSatellite> BuiltinSatellites();
