// Satellites and their transponder lists: one flat array of entries, sorted into one run per satellite.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/ChannelDb.h"
#include "model/Names.h"
#include "model/ScanTpOrder.h"

namespace {

constexpr uint32_t FirstOwnSatelliteId = 128;
constexpr uint32_t LastOwnSatelliteId = 499;
constexpr uint32_t MaxSatId = 0x1FF;  // the widest Id a scan transponder's 9-bit SatId can name

int sign(long long difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

// The Id of the satellite each position reference names, noted before the array is re-sorted;
// -1 where the reference names no satellite.
struct NotedReferences {
    std::array<long long, 49> satIndexTable{};
    std::array<long long, 10> satEntries{};
    std::vector<long long> transponders;
};

long long idAt(const TChannelDb& db, unsigned index) {
    return index < db.SatelliteCount() ? static_cast<long long>(db.Satellites[index].Id) : -1;
}

NotedReferences noteReferences(const TChannelDb& db) {
    NotedReferences noted;
    for (unsigned i = 0; i < noted.satIndexTable.size(); ++i)
        noted.satIndexTable[i] = idAt(db, db.SatIndex.Entries[i]);
    for (unsigned i = 0; i < noted.satEntries.size(); ++i)
        noted.satEntries[i] = idAt(db, db.SatEntries.Entries[i].SatIndex);
    for (unsigned t = 0; t < db.TransponderCount(); ++t)
        noted.transponders.push_back(idAt(db, db.Transponders[t].SatIndex));
    return noted;
}

// The lowest index whose satellite has the noted Id, or -1.
int indexOfId(const TChannelDb& db, long long id) {
    if (id < 0) return -1;
    for (unsigned s = 0; s < db.SatelliteCount(); ++s)
        if (db.Satellites[s].Id == id) return static_cast<int>(s);
    return -1;
}

void repointReferences(TChannelDb& db, const NotedReferences& noted) {
    for (unsigned i = 0; i < noted.satIndexTable.size(); ++i)
        db.SatIndex.Entries[i] = static_cast<uint32_t>(std::max(indexOfId(db, noted.satIndexTable[i]), 0));
    for (unsigned i = 0; i < noted.satEntries.size(); ++i) {
        TSatEntry& entry = db.SatEntries.Entries[i];
        const int index = indexOfId(db, noted.satEntries[i]);
        entry.SatIndex = static_cast<uint8_t>(std::max(index, 0));
        if (index < 0) entry.Byte1 = 0;
    }
    for (unsigned t = 0; t < noted.transponders.size(); ++t)
        db.Transponders[t].SatIndex = static_cast<uint8_t>(std::max(indexOfId(db, noted.transponders[t]), 0));
}

TScanTpRec newScanTp(uint32_t satelliteId) {
    TScanTpRec entry{};
    entry.FrequencyMhz = NewScanTpMhz;
    entry.SymbolRate = NewScanTpSymbolRate;
    setPolarisation(entry, 0);
    setBit2(entry, 1);
    setSystemCode(entry, SystemDvbS);
    setFec(entry, FecCodeAuto);
    setPilot(entry, 0);
    setSatId(entry, satelliteId & MaxSatId);
    return entry;
}

using scantporder::key;

using ScanTpRuns = scantporder::Runs;

// What assignRuns gives the satellite.
struct RunFields {
    uint32_t scanTps = 0;
    uint16_t bytes = 0;
};

RunFields runFields(uint32_t start, uint32_t length) {
    if (length == 0) return {};
    // A longer run than the 16-bit byte count can describe shows its first entries only.
    const auto entries = std::min<uint32_t>(length, TChannelDb::MaxScanTpsPerSatellite);
    return {start, static_cast<uint16_t>(entries * sizeof(TScanTpRec))};
}

RunFields runFields(uint32_t id, const std::array<uint32_t, 0x200>& start,
                    const std::array<uint32_t, 0x200>& length) {
    if (id > MaxSatId) return {};  // no 9-bit SatId names it
    return runFields(start[id], length[id]);
}

void assignRuns(TChannelDb& db, const std::array<uint32_t, 0x200>& start,
                const std::array<uint32_t, 0x200>& length) {
    // Counted once: the records written below could be the header for all the compiler knows.
    const unsigned satellites = db.SatelliteCount();
    for (unsigned s = 0; s < satellites; ++s) {
        const RunFields fields = runFields(db.Satellites[s].Id, start, length);
        db.Satellites[s].ScanTps = fields.scanTps;
        db.Satellites[s].ScanTpBytes = fields.bytes;
    }
}

// The runs once an entry has gone in at position `at` of a sorted array: it joins its SatId's run (or
// starts one there), and every run behind it moves up one place. The runs of a sorted array follow the
// SatIds, so those behind are the ones of greater SatIds.
void insertIntoRuns(std::array<uint32_t, 0x200>& start, std::array<uint32_t, 0x200>& length, uint32_t at,
                    unsigned id) {
    for (unsigned other = id + 1; other <= MaxSatId; ++other) start[other] += length[other] != 0;
    if (length[id] == 0) start[id] = at;
    ++length[id];
}

bool keyBefore(const TScanTpRec& a, const TScanTpRec& b) { return key(a) < key(b); }

}  // namespace

// The header's 9-bit count may claim more records than the array holds.
unsigned TChannelDb::SatelliteCount() const {
    return std::min<unsigned>(satCount(SatHeader), static_cast<unsigned>(Satellites.size()));
}

std::string_view TChannelDb::SatelliteName(unsigned satellite, char* out) const {
    const std::string_view name = satellite < SatelliteCount() ? nameText(Satellites[satellite].Name) : "";
    if (out) {
        // out holds 25 bytes: a name that fills the whole field loses its last byte rather than its NUL.
        const size_t length = std::min<size_t>(name.size(), NameFieldSize - 1);
        std::memcpy(out, name.data(), length);
        out[length] = '\0';
    }
    return name;
}

int TChannelDb::GetSatellitePosition(uint32_t satellite, TSatPosition* out) const {
    if (!out || satellite >= SatelliteCount()) return 0;
    out->Position = Satellites[satellite].Position;
    out->Word34 = Satellites[satellite].Word34;
    return 1;
}

int TChannelDb::SetSatellitePosition(uint32_t satellite, const TSatPosition* in) {
    if (!in || satellite >= SatelliteCount()) return 0;
    Satellites[satellite].Position = in->Position;
    Satellites[satellite].Word34 = in->Word34;
    return 1;
}

int TChannelDb::RenameSatellite(uint32_t satellite, const char* name) {
    if (!name || satellite >= SatelliteCount()) return -1;
    storeName(Satellites[satellite].Name, name, SatelliteNameLength);
    return 0;
}

int TChannelDb::NewSatelliteId() const {
    for (uint32_t id = FirstOwnSatelliteId; id <= LastOwnSatelliteId; ++id)
        if (indexOfId(*this, id) < 0) return static_cast<int>(id);
    return -1;
}

int TChannelDb::AddSatellite(const char* name) {
    if (!name || Satellites.empty() || SatelliteCount() >= MaxSatellites) return -1;
    const int id = NewSatelliteId();
    if (id < 0) return -1;
    const unsigned count = SatelliteCount() + 1;
    setSatCount(SatHeader, count);
    TSatelliteRec& added = Satellites[count - 1];
    added = TSatelliteRec{};
    added.Id = static_cast<uint32_t>(id);
    storeName(added.Name, name, SatelliteNameLength);

    const NotedReferences noted = noteReferences(*this);
    // Stable, so satellites with equal names keep their order; the placeholder at 0 never moves.
    std::stable_sort(
        Satellites.begin() + 1, Satellites.begin() + count,
        [](const TSatelliteRec& a, const TSatelliteRec& b) { return CompareSatelliteName(a, b) < 0; });
    repointReferences(*this, noted);
    return indexOfId(*this, id);
}

unsigned TChannelDb::TranspondersOnSatellite(uint32_t satellite) const {
    unsigned n = 0;
    for (unsigned t = 0; t < TransponderCount(); ++t) n += Transponders[t].SatIndex == satellite;
    return n;
}

unsigned TChannelDb::ChannelsOnSatellite(uint32_t satellite) const {
    unsigned n = 0;
    for (unsigned c = 0; c < ChannelCount(); ++c) {
        const unsigned tp = tpIndex(Channels[c]);
        n += tp < TransponderCount() && Transponders[tp].SatIndex == satellite;
    }
    return n;
}

// The references are re-pointed by position rather than by Id, so that a satellite sharing the removed
// one's Id keeps its own references.
int TChannelDb::DeleteSatellite(uint32_t satellite) {
    const unsigned count = SatelliteCount();
    if (satellite == 0 || satellite >= count) return -1;
    if (TranspondersOnSatellite(satellite) != 0) return SatelliteInUse;
    removeScanTpsOf(satellite);
    std::copy(Satellites.begin() + satellite + 1, Satellites.begin() + count, Satellites.begin() + satellite);
    Satellites[count - 1] = TSatelliteRec{};
    setSatCount(SatHeader, count - 1);
    // A later satellite's references move down with it; one to the removed satellite, or to no satellite
    // at all, names none afterwards, as when a satellite is added.
    const auto shifted = [&](unsigned index) -> int {
        if (index == satellite || index >= count) return -1;
        return static_cast<int>(index > satellite ? index - 1 : index);
    };
    for (uint32_t& entry : SatIndex.Entries) entry = static_cast<uint32_t>(std::max(shifted(entry), 0));
    for (TSatEntry& entry : SatEntries.Entries) {
        const int index = shifted(entry.SatIndex);
        entry.SatIndex = static_cast<uint8_t>(std::max(index, 0));
        if (index < 0) entry.Byte1 = 0;
    }
    for (unsigned t = 0; t < TransponderCount(); ++t)
        Transponders[t].SatIndex = static_cast<uint8_t>(std::max(shifted(Transponders[t].SatIndex), 0));
    IndexScanTps();
    return 0;
}

// The entries go with their satellite unless another satellite has the same Id and so shares them.
void TChannelDb::removeScanTpsOf(unsigned satellite) {
    const uint32_t id = Satellites[satellite].Id;
    if (id > MaxSatId) return;  // no entry names it
    for (unsigned s = 0; s < SatelliteCount(); ++s)
        if (s != satellite && Satellites[s].Id == id) return;
    std::vector<TScanTpRec>& entries = EditScanTps();
    entries.resize(scanTpTotal());
    std::erase_if(entries, [id](const TScanTpRec& e) { return satId(e) == id; });
    ScanTpHeader.Count = static_cast<uint32_t>(entries.size());
}

int TChannelDb::CompareSatelliteName(const TSatelliteRec& a, const TSatelliteRec& b) {
    return sign(nameText(a.Name).compare(nameText(b.Name)));
}

int TChannelDb::CompareScanTp(const TScanTpRec& a, const TScanTpRec& b) {
    const uint64_t ka = key(a), kb = key(b);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

unsigned TChannelDb::scanTpTotal() const {
    return static_cast<unsigned>(std::min<size_t>(ScanTpHeader.Count, ScanTps().size()));
}

void TChannelDb::ReplaceScanTps(std::vector<TScanTpRec>&& entries) noexcept {
    store_.entries = std::move(entries);
    store_.pending = PendingAdds{};
}

std::vector<TScanTpRec> TChannelDb::TakeScanTps() noexcept {
    std::vector<TScanTpRec> taken = std::move(store_.entries);
    store_.entries.clear();
    store_.pending = PendingAdds{};
    return taken;
}

void TChannelDb::mergePendingAdds() const {
    mergeWaitingAdds();
    store_.pending.checked.reset();
}

// The waiting adds go in from the back, each SatId's where a stable sort puts it (after every entry that
// is not greater), so every entry moves once. The adds reserved the room, so this allocates nothing.
void TChannelDb::mergeWaitingAdds() const {
    PendingAdds& waiting = store_.pending;
    if (waiting.total == 0) return;
    const bool noted =
        sortedScanTps_.data == store_.entries.data() && sortedScanTps_.size == store_.entries.size();
    const std::size_t stored = store_.entries.size();
    store_.entries.resize(stored + waiting.total);
    TScanTpRec* const first = store_.entries.data();
    std::size_t unmoved = stored, offset = waiting.total;
    for (unsigned id = MaxSatId + 1; id-- > 0 && offset != 0;) {
        const uint32_t n = waiting.count[id];
        if (n == 0) continue;
        const TScanTpRec added = newScanTp(id);
        const auto at =
            static_cast<std::size_t>(std::upper_bound(first, first + unmoved, added, keyBefore) - first);
        std::memmove(first + at + offset, first + at, (unmoved - at) * sizeof(TScanTpRec));
        offset -= n;
        std::fill(first + at + offset, first + at + offset + n, added);
        unmoved = at;
        waiting.count[id] = 0;
    }
    waiting.total = 0;
    if (noted) {
        sortedScanTps_.data = store_.entries.data();
        sortedScanTps_.size = store_.entries.size();
    }
}

int TChannelDb::IndexScanTps() {
    if (Satellites.empty()) return -1;
    // Stable, so entries equal in every key keep their order from one sort to the next. A saved file is
    // already in order, which one pass at memory speed sees.
    std::vector<TScanTpRec>& entries = EditScanTps();
    const auto first = entries.begin();
    const auto last = first + scanTpTotal();
    ScanTpRuns runs;
    if (scantporder::inOrder(entries.data(), scanTpTotal(), &runs)) return IndexScanTpRuns(runs);
    std::stable_sort(first, last, keyBefore);
    return IndexSortedScanTps();
}

int TChannelDb::IndexSortedScanTps() {
    if (Satellites.empty()) return -1;
    return IndexScanTpRuns(scantporder::runsOf(ScanTps().data(), scanTpTotal()));
}

int TChannelDb::IndexScanTpRuns(const ScanTpRuns& runs) {
    if (Satellites.empty()) return -1;
    mergePendingAdds();
    assignRuns(*this, runs.start, runs.length);
    sortedScanTps_.start = runs.start;
    sortedScanTps_.length = runs.length;
    noteSorted();
    return 0;
}

// The array is where it stood when it was last seen in order, and as long, and every satellite's run is
// the one noted then: only a write into the entries in place can have changed it since (the window's undo
// puts back an earlier array and its runs, which this sees). The list an add goes to is checked whole.
bool TChannelDb::knownSorted(unsigned id) const {
    if (!runsAsNoted()) return false;
    const SortedScanTps& known = sortedScanTps_;
    const TScanTpRec* const first = store_.entries.data();
    const std::size_t size = store_.entries.size();
    if (known.length[id] == 0) {
        const TScanTpRec* at =
            std::partition_point(first, first + size, [id](const TScanTpRec& e) { return satId(e) < id; });
        return at == first + size || satId(*at) != id;
    }
    const std::size_t from = known.start[id], to = from + known.length[id];
    if (to > size) return false;
    if (from > 0 && satId(first[from - 1]) >= id) return false;
    if (to < size && satId(first[to]) <= id) return false;
    return satId(first[from]) == id && satId(first[to - 1]) == id &&
           scantporder::inOrder(first + from, to - from);
}

// The array stands where and as long as noted, and the header counts it with the adds waiting beside it.
bool TChannelDb::arrayAsNoted() const {
    const SortedScanTps& known = sortedScanTps_;
    return known.data != nullptr && known.data == store_.entries.data() &&
           known.size == store_.entries.size() &&
           store_.entries.size() + store_.pending.total == ScanTpHeader.Count;
}

// The array as noted and every satellite holding its noted run (a satellite without one may hold any
// start).
bool TChannelDb::runsAsNoted() const {
    if (!arrayAsNoted()) return false;
    const SortedScanTps& known = sortedScanTps_;
    for (unsigned s = 0; s < SatelliteCount(); ++s) {
        const TSatelliteRec& sat = Satellites[s];
        const RunFields fields = runFields(sat.Id, known.start, known.length);
        if (sat.ScanTpBytes != fields.bytes || (fields.bytes != 0 && sat.ScanTps != fields.scanTps))
            return false;
    }
    return true;
}

// A trusted add's one pass over the satellites: each must hold exactly what assignRuns gave it from the
// noted runs, and those the new entry moves (its SatId's and the greater SatIds') take their new runs in
// the same pass, without a branch on the Id (the satellites are in name order). False, with every
// satellite put back as it was, when one did not hold its run.
bool TChannelDb::moveRunsAsNoted(unsigned id, uint32_t at) {
    const SortedScanTps& known = sortedScanTps_;
    const RunFields grown = runFields(known.length[id] == 0 ? at : known.start[id], known.length[id] + 1);
    TSatelliteRec* const sats = Satellites.data();
    const unsigned count = SatelliteCount();
    // Bytes rather than bits: a bit set's read-modify-write of one word chained every pass to the last.
    std::array<uint8_t, MaxSatellites> held;
    unsigned holding = 0;
    for (unsigned s = 0; s < count; ++s) {
        const uint32_t satellite = sats[s].Id;
        const RunFields noted = runFields(satellite, known.start, known.length);
        const bool holds = sats[s].ScanTps == noted.scanTps && sats[s].ScanTpBytes == noted.bytes;
        const bool behind = satellite > id && noted.bytes != 0;
        const uint32_t start = satellite == id ? grown.scanTps : noted.scanTps + behind;
        const uint16_t bytes = satellite == id ? grown.bytes : noted.bytes;
        sats[s].ScanTps = holds ? start : sats[s].ScanTps;
        sats[s].ScanTpBytes = holds ? bytes : sats[s].ScanTpBytes;
        held[s] = holds;
        holding += holds;
    }
    if (holding == count) return true;
    for (unsigned s = 0; s < count; ++s) {
        if (!held[s]) continue;
        const RunFields noted = runFields(sats[s].Id, known.start, known.length);
        sats[s].ScanTps = noted.scanTps;
        sats[s].ScanTpBytes = noted.bytes;
    }
    return false;
}

void TChannelDb::noteSorted() {
    sortedScanTps_.data = store_.entries.data();
    sortedScanTps_.size = store_.entries.size();
}

unsigned TChannelDb::ScanTpCount(unsigned satellite) const {
    return satellite < SatelliteCount() ? Satellites[satellite].ScanTpBytes / sizeof(TScanTpRec) : 0;
}

long TChannelDb::scanTpPosition(unsigned satellite, unsigned entry) const {
    if (entry >= ScanTpCount(satellite)) return -1;
    const unsigned long position = static_cast<unsigned long>(Satellites[satellite].ScanTps) + entry;
    return position < scanTpTotal() ? static_cast<long>(position) : -1;
}

void TChannelDb::GetScanTp(unsigned satellite, unsigned entry, TScanTpRec* out) const {
    if (!out) return;
    const long position = scanTpPosition(satellite, entry);
    *out = position < 0 ? TScanTpRec{} : ScanTps()[position];
}

// The array is in order, so the new entry goes where a stable sort would put it, after every entry that
// is not greater, and the runs are moved rather than found again. Once the array is known to be in order
// an add reads only the list it adds to (a write by hand there is still seen) and a binary search. The
// entry itself waits beside the array, as a count per SatId (every new entry of a SatId is the same
// record), until the next call that reads or writes the array merges them all in one pass; a script's
// adds then cost no move of the entries behind each one. An array filled out of order by hand is sorted
// whole.
int TChannelDb::AddScanTp(unsigned satellite) {
    if (satellite >= SatelliteCount() || ScanTpCount(satellite) >= MaxScanTpsPerSatellite) return -1;
    // Any other Id would be cut to 9 bits and hand the entry to another satellite's list.
    if (Satellites[satellite].Id > MaxSatId) return -1;
    const TScanTpRec added = newScanTp(Satellites[satellite].Id);
    const unsigned id = satId(added);
    PendingAdds& waiting = store_.pending;
    // Where the entry stands once merged matters only to the first entry of a run.
    const auto place = [&] {
        if (sortedScanTps_.length[id] != 0) return uint32_t{0};
        const TScanTpRec* const first = store_.entries.data();
        auto at = static_cast<uint32_t>(
            std::upper_bound(first, first + store_.entries.size(), added, keyBefore) - first);
        for (unsigned lower = 0; lower <= id; ++lower) at += waiting.count[lower];
        return at;
    };
    // While adds wait nothing else has touched the array, so a list an earlier add has checked is in order
    // still; only the header and the satellites' runs, plain members, are checked again.
    bool trusted = waiting.total != 0 && waiting.checked.test(id) && arrayAsNoted();
    if (trusted && ScanTpHeader.Count >= MaxScanTps) return -1;
    // Room for the merge, so that a read never allocates; doubling keeps the reservations few.
    const auto reserve = [&] {
        const std::size_t needed = store_.entries.size() + waiting.total + 1;
        if (store_.entries.capacity() < needed)
            store_.entries.reserve(std::max(needed, 2 * store_.entries.capacity()));
    };
    if (trusted) {
        reserve();
        trusted = moveRunsAsNoted(id, place());
    }
    if (!trusted) {
        mergeWaitingAdds();
        if (scanTpTotal() >= MaxScanTps) {  // a saved file must load again
            waiting.checked.reset();
            return -1;
        }
        if (!knownSorted(id)) {
            store_.entries.resize(scanTpTotal());
            IndexScanTps();
            waiting.checked.reset();
        }
        waiting.checked.set(id);
        reserve();
    }
    const uint32_t at = place();
    ++waiting.count[id];
    ++waiting.total;
    ++ScanTpHeader.Count;
    insertIntoRuns(sortedScanTps_.start, sortedScanTps_.length, at, id);
    if (!trusted) assignRuns(*this, sortedScanTps_.start, sortedScanTps_.length);
    noteSorted();
    return 0;
}

int TChannelDb::DeleteScanTp(unsigned satellite, unsigned entry) {
    const long position = scanTpPosition(satellite, entry);
    if (position < 0) return -1;
    const unsigned total = scanTpTotal();
    std::vector<TScanTpRec>& entries = EditScanTps();
    entries.resize(total);
    entries.erase(entries.begin() + position);
    ScanTpHeader.Count = total - 1;
    IndexScanTps();
    return 0;
}
