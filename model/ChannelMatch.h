// Finding each channel of one database again in another: after a rescan the channel indexes, numbers and
// transponder indexes are new, but a channel keeps its service id on the same transponder of the same
// satellite.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"

// Frequencies of one transponder seen by two scans may differ by this much.
inline constexpr uint32_t MatchToleranceKhz = 2000;

struct ChannelMatches {
    // Per channel index of each database, the index of its partner in the other one, or -1.
    std::vector<int> partnerInB;
    std::vector<int> partnerInA;
    unsigned matched = 0;
};

// A channel of a matches one of b when both have the same service id on transponders of the same
// polarisation whose frequencies differ by at most MatchToleranceKhz, on satellites of the same orbital
// position. Among several candidates the same name wins, then the nearer frequency, then the order of the
// channel numbers. Each channel matches at most one. A channel whose transponder or satellite names
// nothing matches only a channel that lacks the same, so a database matches itself entirely.
ChannelMatches MatchChannels(const TChannelDb& a, const TChannelDb& b);
