// Renumbering after the reference: ranks from the reference's number order, then RenumberInOrder per view.
#include "model/ChannelOrder.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "model/ChannelMatch.h"
#include "model/Names.h"

namespace {

// Groups comes last so that it equals the number of real groups and sizes the vector in
// orderedGroups. The order here is also the order in which ApplyOrder renumbers them.
enum Group { TvGroup, RadioGroup, OtherGroup, Groups };

// A PID of 0 counts as absent. Video is tested first, so a channel with both video and audio PIDs
// is TV.
Group groupOf(const TChannelRec& r) {
    if (r.VideoPid != 0) return TvGroup;
    if (r.AudioPid != 0 || r.Ac3Pid != 0) return RadioGroup;
    return OtherGroup;
}

std::vector<uint16_t> numberOrder(const TChannelDb& db) {
    std::vector<uint16_t> order(db.ChannelCount());
    std::iota(order.begin(), order.end(), 0);
    db.SortByNumber(SortKeyNumber, order.data(), static_cast<unsigned>(order.size()));
    return order;
}

// Partners' places are distinct, so laying the matched channels out by place sorts them in one pass;
// the others follow in their current order.
std::vector<std::vector<uint16_t>> orderedGroups(const TChannelDb& db, const TChannelDb& reference,
                                                 const ChannelMatches& m) {
    // Indexed by place in the reference's number order, holding this database's channel index. If
    // the reference order is 7, 2, 5 and their partners are 4, none and 0, this becomes 4, -1, 0,
    // and the groups receive 4 and then 0.
    std::vector<int> atPlace(reference.ChannelCount(), -1);
    const std::vector<uint16_t> referenceOrder = numberOrder(reference);
    for (unsigned place = 0; place < referenceOrder.size(); ++place) {
        const int partner = m.partnerInA[referenceOrder[place]];
        if (partner >= 0) atPlace[place] = partner;
    }
    std::vector<std::vector<uint16_t>> groups(Groups);
    for (const int c : atPlace)
        if (c >= 0) groups[groupOf(db.Channels[c])].push_back(static_cast<uint16_t>(c));
    // Runs after the matched channels are in, so new ones land at the end of their own group.
    for (uint16_t c : numberOrder(db))
        if (m.partnerInB[c] < 0) groups[groupOf(db.Channels[c])].push_back(c);
    return groups;
}

// A list is taken whole or not at all: the first member without a partner ends the loop, the sizes
// then differ, and the list goes to favouritesLeft. Empty lists appear in neither result.
void planFavourites(const TChannelDb& reference, const ChannelMatches& m, OrderPlan& plan) {
    for (unsigned list = 0; list < reference.FavListCount(); ++list) {
        const auto l = static_cast<uint8_t>(list);
        if (reference.FavCount(l) == 0) continue;
        FavTakeOver take{l, std::string(reference.FavListName(l)), {}};
        for (unsigned slot = 0; slot < reference.FavCount(l); ++slot) {
            const uint16_t member = reference.Fav.Slots[list][slot];
            const int partner = member < m.partnerInA.size() ? m.partnerInA[member] : -1;
            if (partner < 0) break;
            take.members.push_back(static_cast<uint16_t>(partner));
        }
        if (take.members.size() != reference.FavCount(l)) {
            plan.favouritesLeft.push_back(l);
            continue;
        }
        plan.favourites.push_back(std::move(take));
    }
}

// Guards against a plan made for another state of the database: the channel count must agree, and
// no index may be out of range or occur twice among the groups.
bool fits(const TChannelDb& db, const OrderPlan& plan) {
    if (plan.channelCount != db.ChannelCount()) return false;
    std::vector<bool> seen(db.ChannelCount());
    for (const auto& group : plan.groups)
        for (uint16_t c : group) {
            if (c >= seen.size() || seen[c]) return false;
            seen[c] = true;
        }
    for (const FavTakeOver& take : plan.favourites)
        if (take.members.size() > MaxFavSlots ||
            std::any_of(take.members.begin(), take.members.end(),
                        [&](uint16_t c) { return c >= db.ChannelCount(); }))
            return false;
    return true;
}

void takeOver(TChannelDb& db, const FavTakeOver& take) {
    unsigned list = take.referenceList;
    // A list number beyond the existing ones gets a new list at the end, so its index can differ
    // from the reference's.
    if (list >= db.FavListCount()) {
        if (db.AddFavList() == 0) return;
        list = db.FavListCount() - 1;
    }
    const auto l = static_cast<uint8_t>(list);
    db.RenameFavList(l, take.name.c_str());
    std::fill_n(db.Fav.Slots[list], MaxFavSlots, EmptyFavSlot);
    db.FavCounts[list] = 0;
    for (uint16_t c : take.members) db.AddToFav(l, c);
}

}  // namespace

// Changes neither database. db is the first argument of the matching, so partnerInB is indexed by
// its channels and partnerInA by the reference's.
OrderPlan PlanOrder(const TChannelDb& db, const TChannelDb& reference, bool takeFavourites) {
    const ChannelMatches m = MatchChannels(db, reference);
    OrderPlan plan;
    plan.channelCount = db.ChannelCount();
    plan.matched = m.matched;
    plan.newChannels = db.ChannelCount() - m.matched;
    plan.goneChannels = reference.ChannelCount() - m.matched;
    plan.groups = orderedGroups(db, reference, m);
    if (takeFavourites) planFavourites(reference, m, plan);
    return plan;
}

// Returns 0 before touching anything if the plan does not fit, otherwise 1.
int ApplyOrder(TChannelDb& db, const OrderPlan& plan) {
    if (!fits(db, plan)) return 0;
    const uint8_t startView = db.Settings.StartView;
    db.SelectView(startView, 0);
    // Remembered as a channel index, because the row it stands in can change with the renumbering.
    const int current = db.ViewChannel(db.CurrentChannel());
    for (const auto& group : plan.groups)
        db.RenumberInOrder(group.data(), static_cast<unsigned>(group.size()));
    for (const FavTakeOver& take : plan.favourites) takeOver(db, take);
    db.SelectView(startView, 0);
    // Rows count from 1. The view is selected again first, so the search sees the new order.
    if (current >= 0)
        for (unsigned row = 1; row <= db.ViewCount(); ++row)
            if (db.ViewChannel(row) == current) db.SetCurrentChannel(static_cast<uint16_t>(row));
    return 1;
}
