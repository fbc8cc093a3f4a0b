// What differs between two databases, as the editor shows them: channels (matched by MatchChannels),
// satellites (by Id) with their transponder lists, and favourite lists. Bytes that the editor carries
// through without showing them are not compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/ChannelDb.h"
#include "model/ChannelMatch.h"

// The fields of a matched channel that differ, one bit each.
enum ChannelField : uint32_t {
    FieldName = 1u << 0,
    FieldNumber = 1u << 1,
    FieldVideoPid = 1u << 2,
    FieldAudioPid = 1u << 3,
    FieldAc3Pid = 1u << 4,
    FieldPcrPid = 1u << 5,
    FieldTtxPid = 1u << 6,
    FieldPmtPid = 1u << 7,
    FieldCa = 1u << 8,
    FieldTransponder = 1u << 9,  // frequency or symbol rate (within the matching tolerance)
};
inline constexpr uint32_t PidFields =
    FieldVideoPid | FieldAudioPid | FieldAc3Pid | FieldPcrPid | FieldTtxPid | FieldPmtPid;

struct ChannelChange {
    uint16_t a, b;  // channel indexes
    uint32_t fields;
};

struct SatelliteChange {
    unsigned a, b;  // satellite indexes
    bool renamed = false;
    bool moved = false;         // orbital position
    size_t entriesAdded = 0;    // in b's list, not in a's
    size_t entriesRemoved = 0;  // in a's list, not in b's
};

struct FavListChange {
    unsigned a, b;  // list indexes
    bool renamed = false;
    std::vector<uint16_t> membersAdded{};    // channel indexes of b
    std::vector<uint16_t> membersRemoved{};  // channel indexes of a
    bool reordered = false;                  // the members both lists hold stand in another order
};

struct DbDifferences {
    ChannelMatches matches;
    std::vector<uint16_t> channelsAdded;         // of b, in its number order
    std::vector<uint16_t> channelsRemoved;       // of a, in its number order
    std::vector<ChannelChange> channelsChanged;  // in a's number order
    std::vector<unsigned> satellitesAdded, satellitesRemoved;
    std::vector<SatelliteChange> satellitesChanged;
    std::vector<unsigned> favListsAdded, favListsRemoved;
    std::vector<FavListChange> favListsChanged;

    bool Equal() const;
};

// Satellites pair by Id (the k-th of an Id in a with the k-th in b); the placeholder at 0 takes no part.
// Transponder-list entries compare by frequency, symbol rate, polarisation, system, FEC and pilot.
// Favourite lists pair by the same name first, then by the same index; their members compare through
// the channel matching.
DbDifferences DiffDatabases(const TChannelDb& a, const TChannelDb& b);

enum class EntrySide { Added, Removed };

// The entries of a changed satellite's two lists that one side alone holds, in the lists' sorted order:
// Added those of b's list, Removed those of a's. They are found afresh on each call rather than kept in
// the change, so that a diff of two full arrays holds none of them.
void ForEachEntryChange(const TChannelDb& a, const TChannelDb& b, const SatelliteChange& change,
                        EntrySide side, const std::function<void(const TScanTpRec&)>& visit);
