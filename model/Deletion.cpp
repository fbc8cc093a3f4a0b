// Deleting channels: each hole is filled with the table's last record, and every reference follows it.
//
// The deletions are first played through on indexes alone, to learn where each surviving channel ends
// up; then records, flags and favourite lists are moved once. Deleting all 4000 channels thus walks the
// tables a few times instead of once per deleted channel.
#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "model/ChannelDb.h"

namespace {

constexpr uint16_t Gone = 0xFFFF;

// Where the channels of a table of `before` records end up when the listed ones are deleted in turn.
struct DeletionPlan {
    unsigned before = 0;
    unsigned after = 0;
    std::array<uint16_t, MaxChannels> origin;      // final index -> index when the call began
    std::array<uint16_t, MaxChannels> finalIndex;  // index when the call began -> final index, or Gone
    std::array<uint16_t, MaxChannels> firstFrom;   // the index a channel left on its first move, or Gone
};

// The caller's list names indexes as they stand when its entry is reached: an entry that named the last
// record follows it into the hole. Entries naming the same index form one group; moving the last record
// merges its group into the hole's, so a union-find over the entries' first indexes keeps that in
// near-constant time per entry.
class EntryGroups {
  public:
    explicit EntryGroups(unsigned count) {
        for (unsigned i = 0; i < count; ++i)
            parent_[i] = groupAt_[i] = indexOf_[i] = static_cast<uint16_t>(i);
    }
    // The index that an entry which named `first` when the call began names now.
    uint16_t current(uint16_t first) { return indexOf_[root(first)]; }
    void moveInto(uint16_t from, uint16_t to) { parent_[groupAt_[from]] = groupAt_[to]; }

  private:
    uint16_t root(uint16_t node) {
        while (parent_[node] != node) node = parent_[node] = parent_[parent_[node]];
        return node;
    }
    std::array<uint16_t, MaxChannels> parent_;
    std::array<uint16_t, MaxChannels> groupAt_;  // index -> the root of the entries naming it
    std::array<uint16_t, MaxChannels> indexOf_;  // root -> the index its entries name
};

// Plays the deletions through on indexes, rewriting the caller's list as it goes.
void planDeletion(uint16_t* channels, unsigned n, DeletionPlan& plan) {
    const unsigned before = plan.before;
    EntryGroups groups(before);
    std::array<uint16_t, MaxChannels>& at = plan.origin;
    for (unsigned i = 0; i < before; ++i) at[i] = static_cast<uint16_t>(i);
    std::fill(plan.firstFrom.begin(), plan.firstFrom.end(), Gone);
    unsigned count = before;
    for (unsigned i = 0; i < n; ++i) {
        if (channels[i] < before) channels[i] = groups.current(channels[i]);
        const uint16_t c = channels[i];
        if (c >= count) continue;
        const auto last = static_cast<uint16_t>(count - 1);
        if (c != last) {
            const uint16_t moved = at[last];
            at[c] = moved;
            if (plan.firstFrom[moved] == Gone) plan.firstFrom[moved] = last;
            groups.moveInto(last, c);
        }
        --count;
    }
    plan.after = count;
    std::fill(plan.finalIndex.begin(), plan.finalIndex.end(), Gone);
    for (unsigned p = 0; p < count; ++p) plan.finalIndex[at[p]] = static_cast<uint16_t>(p);
}

// Each deletion lowers by one every Field11 at or above the count it starts from. Those counts run from
// `before` down to `after` + 1, so a value at or above `before` drops once per deletion, and a value
// between is caught on the way down and ends at `after`.
unsigned field11After(unsigned value, const DeletionPlan& plan) {
    if (value >= plan.before) return value - (plan.before - plan.after);
    return std::min(value, plan.after);
}

// Survivors only ever move down, so walking up each record is read before anything overwrites it.
void moveRecords(TChannelDb& db, const DeletionPlan& plan) {
    for (unsigned p = 0; p < plan.after; ++p) {
        TChannelRec& r = db.Channels[p];
        if (plan.origin[p] != p) r = db.Channels[plan.origin[p]];
        setField11(r, field11After(field11(r), plan));
    }
    std::fill(db.Channels.begin() + plan.after, db.Channels.begin() + plan.before, TChannelRec{});
}

void moveFlags(TChannelDb& db, const DeletionPlan& plan) {
    for (unsigned p = 0; p < plan.after; ++p) {
        const auto to = static_cast<uint16_t>(p);
        const uint16_t from = plan.origin[p];
        if (from == to) continue;
        db.TestBitA(from) ? db.SetBitA(to) : db.ClearBitA(to);
        db.TestBitB(from) ? db.SetBitB(to) : db.ClearBitB(to);
    }
    for (unsigned p = plan.after; p < plan.before; ++p) {
        db.ClearBitA(static_cast<uint16_t>(p));
        db.ClearBitB(static_cast<uint16_t>(p));
    }
}

// A deleted member leaves its list and the rest close up in order; a member follows its channel. A list
// that names one channel twice (only a hand-made block can) keeps what one deletion at a time gives: the
// later copy stays at the index the channel first moved away from.
void followInFavList(uint16_t* slots, uint16_t& members, const DeletionPlan& plan) {
    std::bitset<MaxChannels> seen;
    const unsigned count = std::min<unsigned>(members, MaxFavSlots);
    unsigned kept = 0;
    for (unsigned read = 0; read < count; ++read) {
        uint16_t member = slots[read];
        if (member < plan.before) {
            const bool repeat = seen[member];
            seen[member] = true;
            if (repeat && plan.firstFrom[member] != Gone) {
                member = plan.firstFrom[member];
            } else {
                member = plan.finalIndex[member];
                if (member == Gone) continue;
            }
        }
        slots[kept++] = member;
    }
    std::fill(slots + kept, slots + count, EmptyFavSlot);
    members = static_cast<uint16_t>(kept);
}

}  // namespace

void TChannelDb::DeleteChannels(uint16_t* channels, uint16_t n) {
    if (n == 0 || !channels) return;
    DeletionPlan plan;
    plan.before = ChannelCount();
    planDeletion(channels, n, plan);
    moveRecords(*this, plan);
    moveFlags(*this, plan);
    for (unsigned list = 0; list < FavListCount(); ++list)
        followInFavList(Fav.Slots[list], FavCounts[list], plan);
    SetChannelCount(static_cast<uint16_t>(plan.after));
    CompactTransponders();
    renumberAll();
}

int TChannelDb::ChannelAfterDelete(int channel, const uint16_t* channels, uint16_t n) const {
    if (channel < 0 || static_cast<unsigned>(channel) >= ChannelCount()) return -1;
    DeletionPlan plan;
    plan.before = ChannelCount();
    std::vector<uint16_t> list(channels, channels + (channels ? n : 0));  // the plan rewrites it
    planDeletion(list.data(), static_cast<unsigned>(list.size()), plan);
    const uint16_t now = plan.finalIndex[static_cast<unsigned>(channel)];
    return now == Gone ? -1 : now;
}

int TChannelDb::FindChannel(uint16_t serviceId, uint16_t transponder) const {
    for (unsigned c = 0; c < ChannelCount(); ++c)
        if (ChannelServiceId(static_cast<uint16_t>(c)) == serviceId &&
            ChannelTransponder(static_cast<uint16_t>(c)) == transponder)
            return static_cast<int>(c);
    return -1;
}

// TV and radio channels share one sequence: afterwards the numbers are exactly 1..ChannelCount().
void TChannelDb::renumberAll() {
    std::vector<uint16_t> order(MaxChannels);
    uint16_t count = MaxChannels;
    if (CollectAll(order.data(), count) != 1) return;
    SortByNumber(SortKeyNumber, order.data(), count);
    for (unsigned p = 0; p < count; ++p) SetChannelNumber(order[p], static_cast<uint16_t>(p + 1));
}

// Removes every transponder that no channel uses; the rest keep their order and their channels.
void TChannelDb::CompactTransponders() {
    const unsigned oldCount = TransponderCount();
    std::array<bool, MaxTransponders> used{};
    for (unsigned c = 0; c < ChannelCount(); ++c) {
        const unsigned tp = tpIndex(Channels[c]);
        if (tp < oldCount) used[tp] = true;
    }
    // Survivors move down in ascending order, so each record is read before anything overwrites it.
    std::array<uint16_t, MaxTransponders> newIndex{};
    unsigned kept = 0;
    for (unsigned t = 0; t < oldCount; ++t) {
        if (!used[t]) continue;
        if (t != kept) Transponders[kept] = Transponders[t];
        newIndex[t] = static_cast<uint16_t>(kept++);
    }
    SetTransponderCount(static_cast<uint16_t>(kept));
    for (unsigned c = 0; c < ChannelCount(); ++c) {
        const unsigned tp = tpIndex(Channels[c]);
        if (tp < oldCount && newIndex[tp] != tp) setTpIndex(Channels[c], newIndex[tp]);
    }
}
