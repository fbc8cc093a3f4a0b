/*
 * Finds channels that share service id, polarisation and position and whose frequencies lie close
 * together. tunedChannels turns each channel with a valid transponder index into a small key
 * record and sorts these, which brings possible twins next to each other. FindDuplicates then
 * walks the sorted keys once, cuts them into runs, drops runs of one and orders the rest by lowest
 * channel number before writing out the channel indexes.
 */
#include "model/Duplicates.h"

#include <algorithm>

#include "model/ChannelMatch.h"

namespace {

struct Tuned {
    uint64_t group;  // service id, polarisation and position: what twins share exactly
    uint32_t khz;
    uint16_t number;
    uint16_t index;
};

// A transponder whose satellite names nothing still tunes; it shares a group only with others like it.
uint64_t groupOf(const TChannelDb& db, const TChannelRec& c, const TTransponderRec& t) {
    uint64_t group = uint64_t{c.ServiceId} << 20 | (isVertical(t) ? 1u << 18 : 0u);
    if (t.SatIndex == 0 || t.SatIndex >= db.SatelliteCount()) return group;
    // Bit 17 tells a named satellite at position 0 from no named satellite, and the 16-bit cast
    // keeps a negative position out of the higher bits.
    return group | 1u << 17 | static_cast<uint16_t>(db.Satellites[t.SatIndex].Position);
}

std::vector<Tuned> tunedChannels(const TChannelDb& db) {
    std::vector<Tuned> tuned;
    tuned.reserve(db.ChannelCount());
    for (unsigned c = 0; c < db.ChannelCount(); ++c) {
        const TChannelRec& r = db.Channels[c];
        const unsigned tp = tpIndex(r);
        if (tp >= db.TransponderCount()) continue;
        const TTransponderRec& t = db.Transponders[tp];
        tuned.push_back({groupOf(db, r, t), t.FrequencyKhz, r.Number, static_cast<uint16_t>(c)});
    }
    std::sort(tuned.begin(), tuned.end(), [](const Tuned& a, const Tuned& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.khz != b.khz) return a.khz < b.khz;
        if (a.number != b.number) return a.number < b.number;
        return a.index < b.index;
    });
    return tuned;
}

// Needs sorted input: within one group next.khz is never below before.khz, so the unsigned
// difference cannot wrap.
bool twins(const Tuned& before, const Tuned& next) {
    return before.group == next.group && next.khz - before.khz <= MatchToleranceKhz;
}

}  // namespace

DuplicateGroups FindDuplicates(const TChannelDb& db) {
    const std::vector<Tuned> tuned = tunedChannels(db);
    struct Run {
        uint32_t first, end;
        uint16_t lowest;
    };
    std::vector<Run> runs;
    for (uint32_t i = 0; i < tuned.size();) {
        uint32_t end = i + 1;
        uint16_t lowest = tuned[i].number;
        while (end < tuned.size() && twins(tuned[end - 1], tuned[end]))
            lowest = std::min(lowest, tuned[end++].number);
        if (end - i > 1) runs.push_back({i, end, lowest});
        i = end;
    }
    // Stable, so runs with the same lowest number stay in key order.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run& a, const Run& b) { return a.lowest < b.lowest; });
    DuplicateGroups groups;
    groups.starts.reserve(runs.size());
    for (const Run& run : runs) {
        groups.starts.push_back(static_cast<uint32_t>(groups.channels.size()));
        for (uint32_t i = run.first; i < run.end; ++i) groups.channels.push_back(tuned[i].index);
    }
    return groups;
}
