// Channels that stand twice in one file: the same service id on the same transponder, where "the same"
// is as a rescan sees it (frequency within MatchToleranceKhz, the same polarisation and orbital position).
#pragma once

#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"

struct DuplicateGroups {
    // The channels that have a twin, each group's members next to each other in frequency order, the
    // groups in the order of their lowest channel number.
    std::vector<uint16_t> channels;
    // Where each group starts in channels; a group ends where the next one starts.
    std::vector<uint32_t> starts;

    std::size_t groupCount() const { return starts.size(); }
    std::size_t groupEnd(std::size_t group) const {
        return group + 1 < starts.size() ? starts[group + 1] : channels.size();
    }
};

// Within one service id, polarisation and position, frequencies chain: each member of a group lies within
// the tolerance of the one before it, so every member is a duplicate of its neighbour. A channel whose
// transponder names nothing has no tuning to compare and is no duplicate. Sorts once: n log n.
DuplicateGroups FindDuplicates(const TChannelDb& db);
