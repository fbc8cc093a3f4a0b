// The databases the benchmarks run on, made in code: full capacity and a typical receiver's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/ChannelDb.h"

struct BenchSize {
    const char* name;   // "full", "typical", "demo" or "maximum", part of each benchmark's name
    unsigned channels;  // a third of them radio
    unsigned transponders;
    unsigned satellites;  // the placeholder at index 0 included
    unsigned scanTps;     // spread evenly over the satellites after the placeholder
    unsigned favLists;    // each filled to 100 members
};

// 4000 channels, 600 transponders, 256 satellites, 20000 scan transponders, 20 full lists.
extern const BenchSize FullSize;
// 800 channels, 120 transponders, 40 satellites, 2000 scan transponders, 5 lists.
extern const BenchSize TypicalSize;
// The database `orbitax demo` makes from the installed tuning files (its counts are the builder's).
extern const BenchSize DemoSize;
// The largest valid file: full capacity with every satellite's list full, 2,088,705 scan transponders.
extern const BenchSize MaximumSize;

// A version-3 database of that size, as a load leaves it.
std::unique_ptr<TChannelDb> makeDatabase(const BenchSize& size);
// The file image of that database.
const std::vector<uint8_t>& fileImage(const BenchSize& size);
// That image written to a file in a temporary folder; the same path on every call.
const std::string& fileOnDisk(const BenchSize& size);
// A path in the temporary folder for saves to go to.
std::string scratchPath(const char* name);
