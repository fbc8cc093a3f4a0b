// Sorting a view by one of the channel grid's columns and renumbering its channels in that order.
#include <algorithm>
#include <array>
#include <vector>

#include "model/ChannelDb.h"
#include "model/Names.h"

namespace {

// The views whose channels a sort renumbers; the favourite view's list is reordered instead.
bool isNumberedView(uint8_t kind) { return kind == ViewAll || IsTvView(kind) || IsRadioView(kind); }

// Latin-1 letters to lower case: A-Z and the accented capitals, but not the multiplication sign.
uint8_t foldLatin1(uint8_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<uint8_t>(c + 32);
    return c;
}

bool nameBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldLatin1(static_cast<uint8_t>(x)) < foldLatin1(static_cast<uint8_t>(y));
    });
}

struct SortItem {
    uint16_t channel;
    bool missing;  // no value for this key: sorts last in either direction
    uint32_t value;
    std::string_view name;
};

// The key's value of one channel's record; false when it has none.
bool keyValue(const TChannelDb& db, const TChannelRec& r, ChannelSortKey key, uint32_t& value) {
    const unsigned tp = tpIndex(r);
    const bool tuned = tp < db.TransponderCount();
    switch (key) {
        case ChannelSortKey::Number: value = r.Number; return true;
        case ChannelSortKey::Transponder: value = tp; return true;
        case ChannelSortKey::Frequency: value = tuned ? db.Transponders[tp].FrequencyKhz : 0; return tuned;
        case ChannelSortKey::SymbolRate: value = tuned ? db.Transponders[tp].SymbolRate : 0; return tuned;
        case ChannelSortKey::Polarisation: value = tuned && isVertical(db.Transponders[tp]); return tuned;
        case ChannelSortKey::Ca: value = r.Ca; return true;
        case ChannelSortKey::VideoPid: value = r.VideoPid; return true;
        case ChannelSortKey::AudioPid: value = r.AudioPid; return true;
        case ChannelSortKey::Ac3Pid: value = r.Ac3Pid; return true;
        case ChannelSortKey::TtxPid: value = r.TtxPid; return true;
        case ChannelSortKey::PcrPid: value = r.PcrPid; return true;
        case ChannelSortKey::PmtPid: value = r.PmtPid; return true;
        case ChannelSortKey::ServiceId: value = r.ServiceId; return true;
        default: value = 0; return true;  // the name is compared as text
    }
}

}  // namespace

int TChannelDb::SortByKey(ChannelSortKey key, bool descending, uint16_t* entries, unsigned n) const {
    if (key >= ChannelSortKey::Count || (!entries && n != 0)) return 0;
    std::vector<SortItem> items(n);
    for (unsigned i = 0; i < n; ++i) {
        SortItem& item = items[i];
        item.channel = entries[i];
        item.missing = !isChannel(entries[i]);
        if (item.missing) continue;
        const TChannelRec& r = Channels[entries[i]];
        item.missing = !keyValue(*this, r, key, item.value);
        if (key == ChannelSortKey::Name) item.name = nameText(r.Name);
    }
    const bool byName = key == ChannelSortKey::Name;
    std::stable_sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) {
        if (a.missing || b.missing) return !a.missing && b.missing;
        const SortItem& first = descending ? b : a;
        const SortItem& second = descending ? a : b;
        return byName ? nameBefore(first.name, second.name) : first.value < second.value;
    });
    for (unsigned i = 0; i < n; ++i) entries[i] = items[i].channel;
    return 1;
}

int TChannelDb::SortChannels(uint8_t kind, uint8_t list, ChannelSortKey key, bool descending) {
    if (key >= ChannelSortKey::Count) return 0;
    if (kind == ViewFavourite) {
        if (list >= FavListCount()) return 0;
        const unsigned n = std::min<unsigned>(FavCounts[list], MaxFavSlots);
        std::array<uint16_t, MaxFavSlots> members;
        std::copy_n(Fav.Slots[list], n, members.begin());
        SortByKey(key, descending, members.data(), n);
        return ReorderFavList(list, members.data(), n);
    }
    if (!isNumberedView(kind)) return 0;
    // The rows as the view shows them, so that a stable sort keeps rows that are equal in key in place.
    std::array<uint16_t, MaxChannels> rows;
    uint16_t n = MaxChannels;
    CollectChannels(kind, list, rows.data(), n);
    SortByNumber(SortKeyNumber, rows.data(), n);
    SortByKey(key, descending, rows.data(), n);
    return RenumberInOrder(rows.data(), n);
}

// A channel from outside the view would take one of the view's numbers and repeat it in its own view,
// so the channels must all be the view's, as a favourite list's must be its members.
int TChannelDb::RenumberView(uint8_t kind, uint8_t list, const uint16_t* channels, unsigned n) {
    if (kind == ViewFavourite) return ReorderFavList(list, channels, n);
    if (!isNumberedView(kind) || (!channels && n != 0)) return 0;
    std::array<uint16_t, MaxChannels> rows;
    uint16_t count = MaxChannels;
    CollectChannels(kind, list, rows.data(), count);
    std::array<bool, MaxChannels> inView{};
    for (unsigned i = 0; i < count; ++i) inView[rows[i]] = true;
    for (unsigned i = 0; i < n; ++i)
        if (channels[i] >= MaxChannels || !inView[channels[i]]) return 0;
    return RenumberInOrder(channels, n);
}
