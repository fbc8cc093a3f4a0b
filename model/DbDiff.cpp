// Comparing two databases: each part paired first, then the pairs compared field by field.
#include "model/DbDiff.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>

#include "model/Names.h"

// Builds the difference between two databases in three passes that fill one DbDifferences:
// channels, satellites with their transponder lists, then favourite lists. Each pass pairs the
// items of a with those of b, files the unpaired ones as removed (a) or added (b), and keeps a
// pair only when something in it differs. That is why empty vectors are enough for Equal. The
// channel pairing stays in the result, since the favourite pass translates members of a into
// channels of b through it. Entry changes are only counted here; ForEachEntryChange repeats the
// merge to deliver the entries themselves.
bool DbDifferences::Equal() const {
    return channelsAdded.empty() && channelsRemoved.empty() && channelsChanged.empty() &&
           satellitesAdded.empty() && satellitesRemoved.empty() && satellitesChanged.empty() &&
           favListsAdded.empty() && favListsRemoved.empty() && favListsChanged.empty();
}

namespace {

// Channel indexes 0 to count-1, rearranged by channel number, so that the results come out in
// number order while still holding indexes.
std::vector<uint16_t> numberOrder(const TChannelDb& db) {
    std::vector<uint16_t> order(db.ChannelCount());
    std::iota(order.begin(), order.end(), 0);
    db.SortByNumber(SortKeyNumber, order.data(), static_cast<unsigned>(order.size()));
    return order;
}

// The tuning a channel's transponder gives it, or nothing when its index names no transponder.
bool tuning(const TChannelDb& db, const TChannelRec& c, uint32_t& khz, uint16_t& symbolRate) {
    // An index outside the table leaves khz and symbolRate untouched, so the caller has to set
    // them beforehand.
    if (tpIndex(c) >= db.TransponderCount()) return false;
    const TTransponderRec& t = db.Transponders[tpIndex(c)];
    khz = t.FrequencyKhz;
    symbolRate = t.SymbolRate;
    return true;
}

uint32_t changedFields(const TChannelDb& a, const TChannelRec& x, const TChannelDb& b, const TChannelRec& y) {
    uint32_t fields = 0;
    if (nameText(x.Name) != nameText(y.Name)) fields |= FieldName;
    // words and bits run in parallel: the pair at position k decides the bit at position k, so a
    // new field needs an entry at the same place in both.
    const std::pair<uint16_t, uint16_t> words[] = {
        {x.Number, y.Number}, {x.VideoPid, y.VideoPid}, {x.AudioPid, y.AudioPid}, {x.Ac3Pid, y.Ac3Pid},
        {x.PcrPid, y.PcrPid}, {x.TtxPid, y.TtxPid},     {x.PmtPid, y.PmtPid},     {x.Ca, y.Ca}};
    const uint32_t bits[] = {FieldNumber, FieldVideoPid, FieldAudioPid, FieldAc3Pid,
                             FieldPcrPid, FieldTtxPid,   FieldPmtPid,   FieldCa};
    for (unsigned k = 0; k < std::size(words); ++k)
        if (words[k].first != words[k].second) fields |= bits[k];
    // The zeros stand when a channel has no transponder. Two such channels therefore compare
    // equal, while one with and one without differ through hasA and hasB, even if the tuning
    // itself were zero.
    uint32_t khzA = 0, khzB = 0;
    uint16_t srA = 0, srB = 0;
    const bool hasA = tuning(a, x, khzA, srA), hasB = tuning(b, y, khzB, srB);
    if (hasA != hasB || khzA != khzB || srA != srB) fields |= FieldTransponder;
    return fields;
}

void diffChannels(const TChannelDb& a, const TChannelDb& b, DbDifferences& d) {
    d.matches = MatchChannels(a, b);
    for (uint16_t c : numberOrder(a)) {
        const int partner = d.matches.partnerInB[c];
        if (partner < 0) {
            d.channelsRemoved.push_back(c);
            continue;
        }
        const uint32_t fields = changedFields(a, a.Channels[c], b, b.Channels[partner]);
        if (fields) d.channelsChanged.push_back({c, static_cast<uint16_t>(partner), fields});
    }
    for (uint16_t c : numberOrder(b))
        if (d.matches.partnerInA[c] < 0) d.channelsAdded.push_back(c);
}

// What a list entry says, without the satellite it belongs to and the bits nothing shows.
uint64_t entryKey(const TScanTpRec& e) {
    constexpr uint32_t Shown = 0xFFB;  // polarisation, system, FEC, pilot; not Bit2
    // Frequency takes the highest bits, then symbol rate, then the shown bits of Packed, so
    // comparing keys sorts by frequency first. Two entries that differ only in Bit2 get the same
    // key and count as the same entry.
    return uint64_t{e.FrequencyMhz} << 48 | uint64_t{e.SymbolRate} << 32 | (e.Packed & Shown);
}

// A list as the page shows it is in this order already, unless an entry was edited since the last sort.
std::vector<TScanTpRec> sortedList(const TChannelDb& db, unsigned satellite) {
    std::vector<TScanTpRec> list(db.ScanTpCount(satellite));
    for (unsigned e = 0; e < list.size(); ++e) db.GetScanTp(satellite, e, &list[e]);
    const auto before = [](const TScanTpRec& x, const TScanTpRec& y) { return entryKey(x) < entryKey(y); };
    if (!std::is_sorted(list.begin(), list.end(), before)) std::stable_sort(list.begin(), list.end(), before);
    return list;
}

// One merge of the two sorted lists: removed gets the entries only a's list holds, added those only b's.
template <class Removed, class Added>
void mergeLists(const TChannelDb& a, const TChannelDb& b, const SatelliteChange& change, Removed removed,
                Added added) {
    const std::vector<TScanTpRec> x = sortedList(a, change.a), y = sortedList(b, change.b);
    size_t i = 0, j = 0;
    while (i < x.size() || j < y.size()) {
        // The end checks come first, so neither list is read past its end. Equal keys advance both
        // sides by one, which pairs duplicates one to one: with keys 5, 5, 9 in a and 5, 7 in b,
        // the first 5 pairs, the second is removed, 7 is added and 9 is removed.
        if (j == y.size() || (i < x.size() && entryKey(x[i]) < entryKey(y[j]))) {
            removed(x[i++]);
        } else if (i == x.size() || entryKey(y[j]) < entryKey(x[i])) {
            added(y[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

void diffLists(const TChannelDb& a, const TChannelDb& b, SatelliteChange& change) {
    mergeLists(
        a, b, change, [&](const TScanTpRec&) { ++change.entriesRemoved; },
        [&](const TScanTpRec&) { ++change.entriesAdded; });
}

void diffSatellites(const TChannelDb& a, const TChannelDb& b, DbDifferences& d) {
    std::map<uint32_t, std::vector<unsigned>> byId;  // b's satellites of each Id, in index order
    for (unsigned s = 1; s < b.SatelliteCount(); ++s) byId[b.Satellites[s].Id].push_back(s);
    // How many of b's satellites with each Id are already used. If an Id stands at 1 and 4 in a
    // but only at 2 in b, 1 pairs with 2 and 4 is reported as removed.
    std::map<uint32_t, size_t> taken;
    std::vector<bool> paired(b.SatelliteCount());
    for (unsigned s = 1; s < a.SatelliteCount(); ++s) {
        const uint32_t id = a.Satellites[s].Id;
        const auto found = byId.find(id);
        size_t& next = taken[id];
        if (found == byId.end() || next >= found->second.size()) {
            d.satellitesRemoved.push_back(s);
            continue;
        }
        SatelliteChange change{s, found->second[next++]};
        paired[change.b] = true;
        change.renamed = a.SatelliteName(s) != b.SatelliteName(change.b);
        change.moved = a.Satellites[s].Position != b.Satellites[change.b].Position;
        // Has to run before the test below, which reads the counts it fills in.
        diffLists(a, b, change);
        if (change.renamed || change.moved || change.entriesAdded || change.entriesRemoved)
            d.satellitesChanged.push_back(std::move(change));
    }
    for (unsigned s = 1; s < b.SatelliteCount(); ++s)
        if (!paired[s]) d.satellitesAdded.push_back(s);
}

std::vector<uint16_t> members(const TChannelDb& db, unsigned list) {
    const uint16_t* slots = db.Fav.Slots[list];
    return std::vector<uint16_t>(slots, slots + db.FavCount(static_cast<uint8_t>(list)));
}

FavListChange compareLists(const TChannelDb& a, unsigned la, const TChannelDb& b, unsigned lb,
                           const ChannelMatches& m) {
    FavListChange change{la, lb};
    change.renamed = a.FavListName(static_cast<uint8_t>(la)) != b.FavListName(static_cast<uint8_t>(lb));
    const std::vector<uint16_t> inA = members(a, la), inB = members(b, lb);
    // Lookup by channel index, so that each member of a is tested without searching b's list.
    // Members beyond the channel table are left out here and end up among the added ones.
    std::vector<bool> inListB(b.ChannelCount());
    for (uint16_t c : inB)
        if (c < inListB.size()) inListB[c] = true;
    std::vector<bool> keptInB(b.ChannelCount());
    std::vector<uint16_t> commonInAOrder;
    // Common members are noted as b's indexes, so both orders can be compared directly. If a lists
    // 1, 2, 3 with partners 11, 12, 13 and b lists 13, 11, 20, then 2 is removed, 20 is added, and
    // 11, 13 against 13, 11 means reordered.
    for (uint16_t c : inA) {
        const int partner = c < m.partnerInB.size() ? m.partnerInB[c] : -1;
        if (partner >= 0 && inListB[partner]) {
            keptInB[partner] = true;
            commonInAOrder.push_back(static_cast<uint16_t>(partner));
        } else {
            change.membersRemoved.push_back(c);
        }
    }
    std::vector<uint16_t> commonInBOrder;
    for (uint16_t c : inB) {
        if (c < keptInB.size() && keptInB[c])
            commonInBOrder.push_back(c);
        else
            change.membersAdded.push_back(c);
    }
    change.reordered = commonInAOrder != commonInBOrder;
    return change;
}

void diffFavLists(const TChannelDb& a, const TChannelDb& b, DbDifferences& d) {
    const unsigned na = a.FavListCount(), nb = b.FavListCount();
    std::vector<int> partner(na, -1);
    std::vector<bool> taken(nb);
    // Names are settled for all lists before any index is tried; otherwise an index pair could
    // take a list that a later one matches by name. With News, Sport in a and Sport, Kids in b,
    // Sport pairs with Sport, News finds index 0 taken and is removed, and Kids is added.
    for (unsigned la = 0; la < na; ++la)
        for (unsigned lb = 0; lb < nb; ++lb)
            if (!taken[lb] &&
                a.FavListName(static_cast<uint8_t>(la)) == b.FavListName(static_cast<uint8_t>(lb))) {
                partner[la] = static_cast<int>(lb);
                taken[lb] = true;
                break;
            }
    for (unsigned la = 0; la < na; ++la)
        if (partner[la] < 0 && la < nb && !taken[la]) {
            partner[la] = static_cast<int>(la);
            taken[la] = true;
        }
    for (unsigned la = 0; la < na; ++la) {
        if (partner[la] < 0) {
            d.favListsRemoved.push_back(la);
            continue;
        }
        FavListChange change = compareLists(a, la, b, static_cast<unsigned>(partner[la]), d.matches);
        if (change.renamed || change.reordered || !change.membersAdded.empty() ||
            !change.membersRemoved.empty())
            d.favListsChanged.push_back(std::move(change));
    }
    for (unsigned lb = 0; lb < nb; ++lb)
        if (!taken[lb]) d.favListsAdded.push_back(lb);
}

}  // namespace

DbDifferences DiffDatabases(const TChannelDb& a, const TChannelDb& b) {
    DbDifferences d;
    // Must come first: diffFavLists reads the matches this stores in d.
    diffChannels(a, b, d);
    diffSatellites(a, b, d);
    diffFavLists(a, b, d);
    return d;
}

// Only the two satellite indexes of change are used, so a and b must still be as they were when
// diffed. The entry handed to visit lives in a temporary sorted copy; a visitor that needs it
// later must copy it.
void ForEachEntryChange(const TChannelDb& a, const TChannelDb& b, const SatelliteChange& change,
                        EntrySide side, const std::function<void(const TScanTpRec&)>& visit) {
    const auto skip = [](const TScanTpRec&) {};
    if (side == EntrySide::Added)
        mergeLists(a, b, change, skip, visit);
    else
        mergeLists(a, b, change, visit, skip);
}
