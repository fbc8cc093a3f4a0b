// Taking the channel order of another database (the reference), for instance the one from before a
// rescan: planned first, so that a caller can show what would happen, then applied in one step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ChannelDb.h"

// A favourite list of the reference that the plan takes over.
struct FavTakeOver {
    uint8_t referenceList;
    std::string name;
    std::vector<uint16_t> members;  // channel indexes of the open database, in the reference's order
};

struct OrderPlan {
    unsigned matched = 0;       // channels that have a partner in the reference
    unsigned newChannels = 0;   // channels of the open database without one
    unsigned goneChannels = 0;  // channels of the reference without one
    // Each view's channels in their new order; each group keeps the numbers it holds.
    std::vector<std::vector<uint16_t>> groups;
    std::vector<FavTakeOver> favourites;
    // Lists of the reference not taken over because a member has no partner; empty lists are not counted.
    std::vector<uint8_t> favouritesLeft;
    unsigned channelCount = 0;  // of the database the plan was made for
};

// Matches the channels (MatchChannels) and orders the TV view, the radio view and the channels that
// only the all-channel view shows, each separately: matched channels in the order of their partners'
// numbers, then the others in their current order. With takeFavourites, every non-empty reference list
// whose members all have partners replaces the open database's list of the same index (name and
// members), or is added after the last list when there is no such list (there is always room: a
// reference list's index is below 20).
OrderPlan PlanOrder(const TChannelDb& db, const TChannelDb& reference, bool takeFavourites);

// Applies a plan made for db as it is now: 1, or 0 (nothing changed) when the plan does not fit it.
// The receiver's current channel stays the same channel; the start view is selected afterwards.
int ApplyOrder(TChannelDb& db, const OrderPlan& plan);
