/*
 * Gathers what is inconsistent in a channel database and puts each finding into words.
 * CheckDatabase reads a const database in one pass after another, and each pass appends to the
 * same vector, so the order of the calls is the order of the kinds in the result. A finding holds
 * a kind and one or two indexes, not text. FindingText looks these indexes up again, so it needs
 * the database in the state it was checked in; after an edit an index may name another record.
 */
#include "model/Checks.h"

#include <algorithm>
#include <bitset>

#include "model/Duplicates.h"
#include "model/Names.h"
#include "model/ReceiverRules.h"

namespace {

// A view's channels as number << 16 | index, sorted: number order, the channel index breaking ties, so the
// first of equal numbers is the lowest index.
std::vector<uint32_t> byNumber(const TChannelDb& db, bool tv) {
    // The count goes in as the room in the buffer and comes back as the number of channels
    // collected.
    std::vector<uint16_t> channels(MaxChannels);
    uint16_t count = static_cast<uint16_t>(channels.size());
    if (tv)
        db.CollectTv(channels.data(), count);
    else
        db.CollectRadio(channels.data(), count);
    std::vector<uint32_t> keys;
    keys.reserve(count);
    // Number 5 on channel 12 gives 5 << 16 | 12 = 327692, which sorts after every channel numbered
    // 4 and before channel 13 with number 5. The number is widened to uint32_t before the shift,
    // as one above 32767 would not fit a signed int afterwards.
    for (unsigned i = 0; i < count; ++i)
        keys.push_back(uint32_t{db.ChannelNumber(channels[i])} << 16 | channels[i]);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Zero numbers are findings of their own, so they are not repeats as well.
void checkDuplicateNumbers(const TChannelDb& db, std::vector<Finding>& out) {
    std::vector<Finding> found;
    // TV and radio are compared separately, so a number used once in each view is no finding.
    for (bool tv : {true, false}) {
        const std::vector<uint32_t> keys = byNumber(db, tv);
        for (size_t i = 1, first = 0; i < keys.size(); ++i) {
            const uint32_t number = keys[i] >> 16;
            // first stays at the start of a run of equal numbers. If channels 3, 8 and 9 all have
            // number 5, the findings are 8 with 3 and 9 with 3; channel 3 itself is not reported.
            if (number != keys[i - 1] >> 16) first = i;
            if (number != 0 && first != i)
                found.push_back({FindingKind::DuplicateNumber, keys[i] & 0xFFFF, keys[first] & 0xFFFF});
        }
    }
    // Until here the findings stand in number order, TV before radio; the result promises index
    // order within a kind.
    std::sort(found.begin(), found.end(),
              [](const Finding& a, const Finding& b) { return a.index < b.index; });
    out.insert(out.end(), found.begin(), found.end());
}

void checkChannels(const TChannelDb& db, std::vector<Finding>& out) {
    // Two loops instead of one, because a single loop would mix the two kinds when a channel has
    // both faults.
    for (unsigned c = 0; c < db.ChannelCount(); ++c)
        if (db.ChannelNumber(static_cast<uint16_t>(c)) == 0) out.push_back({FindingKind::ZeroNumber, c});
    for (unsigned c = 0; c < db.ChannelCount(); ++c)
        if (db.ChannelTransponder(static_cast<uint16_t>(c)) >= db.TransponderCount())
            out.push_back({FindingKind::MissingTransponder, c});
}

// Index 0 is the placeholder, which a satellite reference that was not found is pointed at.
bool namesSatellite(const TChannelDb& db, unsigned satIndex) {
    return satIndex != 0 && satIndex < db.SatelliteCount();
}

void checkTransponders(const TChannelDb& db, std::vector<Finding>& out) {
    for (unsigned t = 0; t < db.TransponderCount(); ++t)
        if (!namesSatellite(db, db.Transponders[t].SatIndex))
            out.push_back({FindingKind::MissingSatellite, t});
}

void checkFavourites(const TChannelDb& db, std::vector<Finding>& out) {
    // The stored count is cut to MaxFavSlots, so that a larger one does not lead the loop past the
    // list's slots.
    for (unsigned list = 0; list < db.FavListCount(); ++list)
        for (unsigned slot = 0; slot < std::min(db.FavCount(static_cast<uint8_t>(list)), MaxFavSlots); ++slot)
            if (db.Fav.Slots[list][slot] >= db.ChannelCount())
                out.push_back({FindingKind::MissingFavMember, list, slot});
}

// The placeholder owns no list the editor shows, so its identifier owns nothing either.
void checkScanTps(const TChannelDb& db, std::vector<Finding>& out) {
    std::bitset<512> owned;  // SatId is 9 bits wide
    // The size test comes first because bitset::set throws for a position of 512 or more. An Id
    // that large could not match the 9 bits of a scan transponder anyway.
    for (unsigned s = 1; s < db.SatelliteCount(); ++s)
        if (db.Satellites[s].Id < owned.size()) owned.set(db.Satellites[s].Id);
    const std::vector<TScanTpRec>& entries = db.ScanTps();
    // The header's count and the array may differ. The smaller one limits the loop: entries beyond
    // the count are not looked at, and a count beyond the array reads nothing outside it.
    const size_t total = std::min<size_t>(db.ScanTpHeader.Count, entries.size());
    for (size_t i = 0; i < total; ++i)
        if (!owned.test(satId(entries[i])))
            out.push_back({FindingKind::UnownedScanTp, static_cast<unsigned>(i)});
}

// Each member of a group after the first is paired with the one before it, which lies within the
// tolerance of it.
void checkDuplicateChannels(const TChannelDb& db, std::vector<Finding>& out) {
    // A group's first member gets no finding, so a group of three channels gives two. The findings
    // arrive group by group and are sorted by channel afterwards.
    const DuplicateGroups groups = FindDuplicates(db);
    std::vector<Finding> found;
    for (std::size_t g = 0; g < groups.groupCount(); ++g)
        for (std::size_t i = groups.starts[g] + 1; i < groups.groupEnd(g); ++i)
            found.push_back({FindingKind::DuplicateChannel, groups.channels[i], groups.channels[i - 1]});
    std::sort(found.begin(), found.end(),
              [](const Finding& a, const Finding& b) { return a.index < b.index; });
    out.insert(out.end(), found.begin(), found.end());
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// As the user knows the channel: by its number and name, never by its place in the table.
std::string channelText(const TChannelDb& db, unsigned c) {
    TChannelRec r{};
    db.GetChannel(static_cast<int>(c), &r);
    return "channel " + std::to_string(r.Number) + " " + quoted(nameText(r.Name));
}

// Takes whole MHz, as scan transponders store them. Callers with a transponder record divide its
// kHz by 1000, which drops the fraction: 11953500 kHz is shown as 11953 MHz.
std::string tuningText(uint32_t mhz, unsigned polarisation, unsigned symbolRate) {
    return std::to_string(mhz) + " MHz " + std::string(PolarisationText(polarisation)) + ", " +
           std::to_string(symbolRate) + " kS/s";
}

std::string satellitesText(const TChannelDb& db) {
    // Index 0 is the placeholder, so a count of 5 reads "1 to 4", and a count of 0 or 1 means that
    // there are none.
    return db.SatelliteCount() > 1 ? "satellites are 1 to " + std::to_string(db.SatelliteCount() - 1)
                                   : std::string("there are no satellites");
}

std::string duplicateText(const TChannelDb& db, const Finding& f) {
    TChannelRec first{};
    db.GetChannel(static_cast<int>(f.other), &first);
    // Both channels of the finding were collected from the same view, so the video PID of the one
    // that has the number first is enough to name it.
    const char* view = first.VideoPid != 0 ? "TV" : "radio";
    return channelText(db, f.index) + ": the " + view + " view has this number also for " +
           quoted(nameText(first.Name));
}

// The twin is named as the user finds it, with the tuning they share.
std::string twinText(const TChannelDb& db, const Finding& f) {
    TChannelRec r{};
    db.GetChannel(static_cast<int>(f.index), &r);
    TTransponderRec t{};
    db.GetTransponder(static_cast<int>(tpIndex(r)), &t);
    std::string where = tuningText(t.FrequencyKhz / 1000, isVertical(t) ? 1 : 0, t.SymbolRate);
    // The position is added only when the index names a real satellite; otherwise the tuning
    // stands alone.
    if (t.SatIndex != 0 && t.SatIndex < db.SatelliteCount())
        where += ", " + PositionText(db.Satellites[t.SatIndex].Position);
    return channelText(db, f.index) + ": service id " + std::to_string(r.ServiceId) + " on " + where +
           " is also " + channelText(db, f.other);
}

std::string satelliteText(const TChannelDb& db, const Finding& f) {
    TTransponderRec t{};
    db.GetTransponder(static_cast<int>(f.index), &t);
    return "transponder " + std::to_string(f.index) + " (" +
           tuningText(t.FrequencyKhz / 1000, isVertical(t) ? 1 : 0, t.SymbolRate) +
           "): its satellite index " + std::to_string(t.SatIndex) + " names no satellite (" +
           satellitesText(db) + ")";
}

std::string favMemberText(const TChannelDb& db, const Finding& f) {
    // The bounds are those of the slot table, not the current counts, so a finding with indexes
    // outside the table gives an empty text instead of a read beyond it. Positions are stored from
    // 0 and shown from 1.
    if (f.index >= MaxFavLists || f.other >= MaxFavSlots) return {};
    const auto list = static_cast<uint8_t>(f.index);
    const uint16_t member = db.Fav.Slots[f.index][f.other];
    const std::string where = "favourite list " + std::to_string(f.index) + " " +
                              quoted(db.FavListName(list)) + ", position " + std::to_string(f.other + 1) +
                              ": ";
    // An empty slot is also reported as a member that is no channel, but it gets its own wording,
    // since its value was never meant as a channel index.
    if (member == EmptyFavSlot) return where + "an empty slot among the list's members";
    return where + "a member that is no channel of the file (it has " + std::to_string(db.ChannelCount()) +
           " channels)";
}

std::string scanTpText(const TChannelDb& db, const Finding& f) {
    if (f.index >= db.ScanTps().size()) return {};
    const TScanTpRec& e = db.ScanTps()[f.index];
    return "scan transponder " + std::to_string(f.index) + " (" +
           tuningText(e.FrequencyMhz, polarisation(e), e.SymbolRate) + "): no satellite has its Id " +
           std::to_string(satId(e));
}

}  // namespace

std::vector<Finding> CheckDatabase(const TChannelDb& db) {
    std::vector<Finding> findings;
    // The calls follow the order of FindingKind, and nothing sorts across kinds later. A new check
    // belongs at the place its enumerator has.
    checkDuplicateNumbers(db, findings);
    checkChannels(db, findings);
    checkTransponders(db, findings);
    checkFavourites(db, findings);
    checkScanTps(db, findings);
    checkDuplicateChannels(db, findings);
    return findings;
}

std::string FindingText(const TChannelDb& db, const Finding& f) {
    switch (f.kind) {
        case FindingKind::DuplicateNumber: return duplicateText(db, f);
        case FindingKind::ZeroNumber: return channelText(db, f.index) + ": channel numbers start at 1";
        case FindingKind::MissingTransponder:
            return channelText(db, f.index) + ": its transponder " +
                   std::to_string(db.ChannelTransponder(static_cast<uint16_t>(f.index))) +
                   " does not exist (there are " + std::to_string(db.TransponderCount()) + ")";
        case FindingKind::MissingSatellite: return satelliteText(db, f);
        case FindingKind::MissingFavMember: return favMemberText(db, f);
        case FindingKind::UnownedScanTp: return scanTpText(db, f);
        case FindingKind::DuplicateChannel: return twinText(db, f);
    }
    // Reached only when kind holds a value that is none of the enumerators.
    return {};
}
