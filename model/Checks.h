// What a database may hold that loads but that the receiver should not be given: repeated or zero channel
// numbers, references that name nothing, and channels that stand twice. The editor asks about them before a
// save and orbitax check lists them; neither changes the database.
#pragma once

#include <string>
#include <vector>

#include "model/ChannelDb.h"

enum class FindingKind {
    DuplicateNumber,     // index: a channel; other: the channel of the same view that has the number first
    ZeroNumber,          // index: a channel
    MissingTransponder,  // index: a channel whose TpIndex is not below TransponderCount()
    MissingSatellite,    // index: a transponder whose SatIndex names the placeholder or no record
    MissingFavMember,    // index: a favourite list; other: the member's 0-based position
    UnownedScanTp,       // index: a position in the scan-transponder array
    DuplicateChannel,    // index: a channel; other: its twin, the same service on the same transponder
};

struct Finding {
    FindingKind kind;
    unsigned index = 0;
    unsigned other = 0;
    bool operator==(const Finding&) const = default;
};

// Every finding, grouped by kind in the order above, each kind in ascending index order.
std::vector<Finding> CheckDatabase(const TChannelDb& db);

// One line that names the channel (by its number and name) or the entry and what is wrong with it.
// Names are the stored bytes.
std::string FindingText(const TChannelDb& db, const Finding& finding);
