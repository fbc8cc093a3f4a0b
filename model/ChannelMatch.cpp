// Matching in passes over channels sorted by their identity, so the work grows as n log n: first the
// same name at the same frequency, then the same name within the tolerance, then any name.
#include "model/ChannelMatch.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "model/Names.h"

namespace {

// Everything but the frequency that two matching channels must share, in one word.
// Small, so that the lists of a full database stay in the allocator's heap rather than fresh pages.
struct Identity {
    uint64_t group;
    uint64_t name;  // a hash: two names that differ share one with odds of 1 in 2^64, and then only
                    // the preference for the same name can go wrong, never the rules
    uint32_t khz;
    uint16_t order;  // place in the number order, for ties
    uint16_t index;
};

uint64_t nameHash(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a, the same on every platform
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3u;
    return hash;
}

uint64_t groupOf(const TChannelDb& db, const TChannelRec& c, uint32_t& khz) {
    khz = 0;
    uint64_t group = uint64_t{c.ServiceId} << 20;
    const unsigned tp = tpIndex(c);
    if (tp >= db.TransponderCount()) return group;
    const TTransponderRec& t = db.Transponders[tp];
    khz = t.FrequencyKhz;
    group |= 1u << 19 | (isVertical(t) ? 1u << 18 : 0u);
    // Index 0 is the placeholder, no satellite of the user's.
    if (t.SatIndex == 0 || t.SatIndex >= db.SatelliteCount()) return group;
    return group | 1u << 17 | static_cast<uint16_t>(db.Satellites[t.SatIndex].Position);
}

std::vector<Identity> identities(const TChannelDb& db) {
    const unsigned n = db.ChannelCount();
    std::vector<uint16_t> byNumber(n);
    std::iota(byNumber.begin(), byNumber.end(), 0);
    db.SortByNumber(SortKeyNumber, byNumber.data(), n);
    std::vector<Identity> ids(n);
    for (unsigned place = 0; place < n; ++place) {
        const uint16_t c = byNumber[place];
        const TChannelRec& r = db.Channels[c];
        Identity& id = ids[c];
        id.group = groupOf(db, r, id.khz);
        id.name = nameHash(nameText(r.Name));
        id.order = static_cast<uint16_t>(place);
        id.index = c;
    }
    return ids;
}

std::vector<Identity> unmatched(const std::vector<Identity>& ids, const std::vector<int>& partner,
                                bool byName) {
    std::vector<Identity> left;
    for (const Identity& id : ids)
        if (partner[id.index] < 0) left.push_back(id);
    std::sort(left.begin(), left.end(), [byName](const Identity& x, const Identity& y) {
        if (x.group != y.group) return x.group < y.group;
        if (byName && x.name != y.name) return x.name < y.name;
        if (x.khz != y.khz) return x.khz < y.khz;
        return x.order < y.order;
    });
    return left;
}

int compareKey(const Identity& x, const Identity& y, bool byName) {
    if (x.group != y.group) return x.group < y.group ? -1 : 1;
    if (!byName || x.name == y.name) return 0;
    return x.name < y.name ? -1 : 1;
}

// Within one key both runs are sorted by frequency; taking the lower one whenever the two are too far
// apart pairs as many as can be paired. Channels an earlier walk paired are passed over.
void pairRuns(const Identity* a, const Identity* aEnd, const Identity* b, const Identity* bEnd,
              uint32_t tolerance, ChannelMatches& m) {
    while (a != aEnd && b != bEnd) {
        if (m.partnerInB[a->index] >= 0) {
            ++a;
            continue;
        }
        if (m.partnerInA[b->index] >= 0) {
            ++b;
            continue;
        }
        const uint32_t gap = a->khz > b->khz ? a->khz - b->khz : b->khz - a->khz;
        if (gap <= tolerance) {
            m.partnerInB[a->index] = b->index;
            m.partnerInA[b->index] = a->index;
            ++m.matched;
            ++a;
            ++b;
        } else if (a->khz < b->khz) {
            ++a;
        } else {
            ++b;
        }
    }
}

// One walk over both sorted lists, pairing within each run of equal keys.
void walkRuns(const std::vector<Identity>& a, const std::vector<Identity>& b, bool byName, uint32_t tolerance,
              ChannelMatches& m) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int order = compareKey(a[i], b[j], byName);
        if (order < 0) {
            ++i;
        } else if (order > 0) {
            ++j;
        } else {
            size_t iEnd = i, jEnd = j;
            while (iEnd < a.size() && compareKey(a[iEnd], a[i], byName) == 0) ++iEnd;
            while (jEnd < b.size() && compareKey(b[jEnd], b[j], byName) == 0) ++jEnd;
            pairRuns(a.data() + i, a.data() + iEnd, b.data() + j, b.data() + jEnd, tolerance, m);
            i = iEnd;
            j = jEnd;
        }
    }
}

// The exact frequency first, so that a channel takes the nearer of two candidates.
void matchPass(const std::vector<Identity>& idsA, const std::vector<Identity>& idsB, bool byName,
               ChannelMatches& m) {
    const std::vector<Identity> a = unmatched(idsA, m.partnerInB, byName);
    const std::vector<Identity> b = unmatched(idsB, m.partnerInA, byName);
    for (const uint32_t tolerance : {0u, MatchToleranceKhz}) walkRuns(a, b, byName, tolerance, m);
}

}  // namespace

ChannelMatches MatchChannels(const TChannelDb& a, const TChannelDb& b) {
    ChannelMatches m;
    m.partnerInB.assign(a.ChannelCount(), -1);
    m.partnerInA.assign(b.ChannelCount(), -1);
    const std::vector<Identity> idsA = identities(a);
    const std::vector<Identity> idsB = identities(b);
    for (const bool byName : {true, false}) matchPass(idsA, idsB, byName, m);
    return m;
}
