// Favourite lists: up to 20 named lists whose members are packed at the start of their 100 slots.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstring>

#include "model/ChannelDb.h"
#include "model/Names.h"

// A file may claim more lists than the block holds; the extra ones do not exist.
unsigned TChannelDb::FavListCount() const { return std::min<unsigned>(Fav.ListCount, MaxFavLists); }

unsigned TChannelDb::FavCount(uint8_t list) const { return list < MaxFavLists ? FavCounts[list] : 0; }

std::string_view TChannelDb::FavListName(uint8_t list, char* out) const {
    if (list >= MaxFavLists) {
        if (out) out[0] = '\0';
        return "";
    }
    if (out) {
        std::memcpy(out, Fav.Names[list], NameFieldSize);
        out[NameFieldSize] = '\0';
    }
    return nameText(Fav.Names[list]);
}

int TChannelDb::IsInFav(uint8_t list, uint16_t channel) const {
    if (list >= FavListCount()) return 0;
    const uint16_t* slots = Fav.Slots[list];
    return std::find(slots, slots + FavCounts[list], channel) != slots + FavCounts[list] ? 1 : 0;
}

// A channel index beyond the table (0xFFFF above all, the empty-slot mark) would break the list.
void TChannelDb::AddToFav(uint8_t list, uint16_t channel) {
    if (channel >= MaxChannels || list >= FavListCount() || FavCounts[list] >= MaxFavSlots) return;
    if (IsInFav(list, channel)) return;
    Fav.Slots[list][FavCounts[list]++] = channel;
}

void TChannelDb::RemoveFromFav(uint8_t list, uint16_t channel) {
    if (list >= FavListCount()) return;
    uint16_t* slots = Fav.Slots[list];
    unsigned write = 0;
    for (unsigned read = 0; read < FavCounts[list]; ++read) {
        const uint16_t member = slots[read];
        if (member == channel) {
            slots[read] = EmptyFavSlot;
            continue;
        }
        if (read != write) {
            slots[write] = member;
            slots[read] = EmptyFavSlot;
        }
        ++write;
    }
    FavCounts[list] = static_cast<uint16_t>(write);
}

int TChannelDb::MoveInFav(uint8_t list, uint32_t from, uint32_t to) {
    if (list >= FavListCount() || from == 0 || to == 0 || from > FavCounts[list] || to > FavCounts[list])
        return 0;
    uint16_t* first = Fav.Slots[list];
    if (from < to)
        std::rotate(first + from - 1, first + from, first + to);
    else if (from > to)
        std::rotate(first + to - 1, first + from - 1, first + from);
    return 1;
}

int TChannelDb::AddFavList() {
    const unsigned list = FavListCount();
    if (list >= MaxFavLists) return 0;
    char name[NameFieldSize];
    std::snprintf(name, sizeof name, "Favorite %u", list + 1);
    storeName(Fav.Names[list], name, FavListNameLength);
    // Slots that an earlier file left behind would otherwise come back as members on the next load.
    std::fill_n(Fav.Slots[list], MaxFavSlots, EmptyFavSlot);
    FavCounts[list] = 0;
    Fav.ListCount = static_cast<uint8_t>(list + 1);
    return 1;
}

int TChannelDb::RenameFavList(uint8_t list, const char* name) {
    if (list >= FavListCount() || !name) return 0;
    storeName(Fav.Names[list], name, FavListNameLength);
    return 1;
}

int TChannelDb::DeleteFavList(uint8_t list) {
    const unsigned count = FavListCount();
    if (list >= count) return 0;
    for (unsigned later = list + 1u; later < count; ++later) {
        std::memcpy(Fav.Names[later - 1], Fav.Names[later], NameFieldSize);
        std::copy_n(Fav.Slots[later], MaxFavSlots, Fav.Slots[later - 1]);
    }
    // The freed list looks like one that was never used, so a later AddFavList finds it empty.
    std::memset(Fav.Names[count - 1], 0, NameFieldSize);
    std::fill_n(Fav.Slots[count - 1], MaxFavSlots, EmptyFavSlot);
    Fav.ListCount = static_cast<uint8_t>(count - 1);
    RecountFavs();
    return 1;
}

int TChannelDb::ReorderFavList(uint8_t list, const uint16_t* members, unsigned n) {
    if (list >= FavListCount() || (!members && n != 0)) return 0;
    const unsigned count = std::min<unsigned>(FavCounts[list], MaxFavSlots);
    if (n > count) return 0;
    uint16_t* slots = Fav.Slots[list];
    std::bitset<MaxFavSlots> taken;
    std::array<uint8_t, MaxFavSlots> places;
    for (unsigned i = 0; i < n; ++i) {
        const unsigned slot = static_cast<unsigned>(std::find(slots, slots + count, members[i]) - slots);
        if (slot == count || taken[slot]) return 0;
        taken[slot] = true;
        places[i] = static_cast<uint8_t>(slot);
    }
    std::sort(places.begin(), places.begin() + n);
    for (unsigned i = 0; i < n; ++i) slots[places[i]] = members[i];
    return 1;
}

void TChannelDb::ReplaceInFavs(uint16_t oldChannel, uint16_t newChannel) {
    for (unsigned list = 0; list < FavListCount(); ++list) {
        uint16_t* slots = Fav.Slots[list];
        uint16_t* hit = std::find(slots, slots + FavCounts[list], oldChannel);
        if (hit != slots + FavCounts[list]) *hit = newChannel;
    }
}

// Members that a file left behind empty slots are moved up, in order, so that every list keeps its
// members at its start; otherwise adding a member could overwrite one that stands after a gap.
void TChannelDb::RecountFavs() {
    FavCounts.fill(0);
    for (unsigned list = 0; list < FavListCount(); ++list) {
        uint16_t* slots = Fav.Slots[list];
        uint16_t* end = std::stable_partition(slots, slots + MaxFavSlots,
                                              [](uint16_t slot) { return slot != EmptyFavSlot; });
        FavCounts[list] = static_cast<uint16_t>(end - slots);
    }
}

void TChannelDb::TidyFavLists() {
    // Which list last kept each channel: one table for every list, so none is cleared per list. Its last
    // place takes the marks of members that are not kept.
    constexpr unsigned NotKept = MaxChannels;
    std::array<uint8_t, MaxChannels + 1> keptIn;
    keptIn.fill(0xFF);
    FavCounts.fill(0);
    for (unsigned list = 0; list < FavListCount(); ++list) {
        uint16_t* slots = Fav.Slots[list];
        unsigned kept = 0;
        // Empty slots come in runs, which a branch predicts; the members are taken without one: each is
        // written at the next place and counted only when kept (the place is never beyond the slot read).
        for (unsigned slot = 0; slot < MaxFavSlots; ++slot) {
            const uint16_t member = slots[slot];
            if (member == EmptyFavSlot) continue;
            const bool channel = isChannel(member);
            const unsigned at = channel ? member : NotKept;
            const bool keep = channel & (keptIn[at] != list);
            keptIn[keep ? at : NotKept] = static_cast<uint8_t>(list);
            slots[kept] = member;
            kept += keep;
        }
        std::fill(slots + kept, slots + MaxFavSlots, EmptyFavSlot);
        FavCounts[list] = static_cast<uint16_t>(kept);
    }
}
