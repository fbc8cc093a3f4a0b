/*
 * Lays the chosen parts of the database end to end as one byte string, so that a change can be
 * kept as offsets into it. DbSnapshot takes that string before an operation, between() compares it
 * with a fresh one, and restore() walks the same pieces to put old bytes in place. The satellite
 * and scan-transponder arrays can change length, so they are compared record by record instead.
 * The parts mask passes from snapshot to delta, as the offsets mean something only for the same
 * parts.
 */
#include "ui/commands/DbDelta.h"

#include <algorithm>
#include <cstring>

#include "model/RecordBytes.h"

namespace {

// One fixed-size piece of the database, as bytes.
struct Piece {
    uint8_t* at;
    std::size_t size;
};

template <class T>
Piece piece(T& value) {
    const auto bytes = recordbytes::bytesOf(value);
    return {bytes.data(), bytes.size()};
}

// The fixed-size pieces of the parts, always in the same order. The two counts are private, so they
// travel through a scratch word that the caller reads and writes back.
struct Counts {
    uint16_t channels = 0, transponders = 0;
};

// The pieces point into `db` and `counts`, so both must stay where they are while the list is
// used. A changed order or a new piece shifts the offsets for between() and restore() alike, which
// is why both build the list here.
std::vector<Piece> pieces(TChannelDb& db, unsigned parts, Counts& counts) {
    std::vector<Piece> p;
    if (parts & dbpart::Channels) {
        p.push_back(piece(db.Channels));
        p.push_back(piece(counts.channels));
    }
    if (parts & dbpart::Transponders) {
        p.push_back(piece(db.Transponders));
        p.push_back(piece(counts.transponders));
    }
    if (parts & dbpart::Favourites) {
        p.push_back(piece(db.Fav));
        p.push_back(piece(db.FavCounts));
    }
    if (parts & dbpart::Bits) {
        p.push_back(piece(db.BitsA));
        p.push_back(piece(db.BitsB));
    }
    if (parts & dbpart::Settings) p.push_back(piece(db.Settings));
    if (parts & dbpart::Satellites) {
        p.push_back(piece(db.SatHeader));
        p.push_back(piece(db.SatIndex));
        p.push_back(piece(db.SatEntries));
    }
    if (parts & dbpart::ScanTps) p.push_back(piece(db.ScanTpHeader));
    return p;
}

Counts countsOf(const TChannelDb& db) {
    return {static_cast<uint16_t>(db.ChannelCount()), static_cast<uint16_t>(db.TransponderCount())};
}

// Copies the fixed pieces out of a database that the caller does not change.
std::vector<uint8_t> fixedBytes(const TChannelDb& db, unsigned parts) {
    Counts counts = countsOf(db);
    std::vector<uint8_t> bytes;
    // The cast only serves to share pieces() with restore(); the bytes are just read here.
    for (const Piece& p : pieces(const_cast<TChannelDb&>(db), parts, counts))
        bytes.insert(bytes.end(), p.at, p.at + p.size);
    return bytes;
}

// Runs closer than this are kept as one, so a row of small changes costs one run.
constexpr uint32_t JoinGap = 8;

}  // namespace

DbSnapshot::DbSnapshot(const TChannelDb& db, unsigned parts) : parts_(parts), fixed_(fixedBytes(db, parts)) {
    if (parts & dbpart::Satellites) satellites_ = db.Satellites;
    if (parts & dbpart::ScanTps) scanTps_ = db.ScanTps();
}

template <class Rec>
DbDelta::Splice<Rec> DbDelta::splice(const std::vector<Rec>& before, const std::vector<Rec>& now) {
    Splice<Rec> s;
    s.oldSize = before.size();
    s.newSize = now.size();
    const auto same = [](const Rec& a, const Rec& b) { return std::memcmp(&a, &b, sizeof(Rec)) == 0; };
    const std::size_t shorter = std::min(before.size(), now.size());
    while (s.prefix < shorter && same(before[s.prefix], now[s.prefix])) ++s.prefix;
    std::size_t suffix = 0;
    // The bound keeps the equal end from overlapping the equal start. From [A, A] to [A] the
    // prefix is 1 and the bound 0, so the remaining A is kept as oldMiddle and not counted twice.
    while (suffix < shorter - s.prefix &&
           same(before[before.size() - 1 - suffix], now[now.size() - 1 - suffix]))
        ++suffix;
    s.oldMiddle.assign(before.begin() + static_cast<std::ptrdiff_t>(s.prefix),
                       before.end() - static_cast<std::ptrdiff_t>(suffix));
    return s;
}

template <class Rec>
void DbDelta::unsplice(const Splice<Rec>& s, std::vector<Rec>& now) {
    // The equal end is not stored but worked out. From [A, B, C, D] to [A, C, D] the prefix is 1
    // and oldMiddle is [B], so the suffix is 4 - 1 - 1 = 2; nothing is erased and B goes back in
    // at index 1.
    const std::size_t suffix = s.oldSize - s.prefix - s.oldMiddle.size();
    const auto first = now.begin() + static_cast<std::ptrdiff_t>(s.prefix);
    const auto last = now.end() - static_cast<std::ptrdiff_t>(suffix);
    now.erase(first, last);
    now.insert(now.begin() + static_cast<std::ptrdiff_t>(s.prefix), s.oldMiddle.begin(), s.oldMiddle.end());
}

DbDelta DbDelta::between(const DbSnapshot& before, const TChannelDb& now) {
    DbDelta d;
    d.parts_ = before.parts_;
    const std::vector<uint8_t> after = fixedBytes(now, before.parts_);
    const std::vector<uint8_t>& old = before.fixed_;
    const auto n = static_cast<uint32_t>(std::min(after.size(), old.size()));
    for (uint32_t i = 0; i < n;) {
        if (old[i] == after[i]) {
            ++i;
            continue;
        }
        uint32_t end = i + 1, lastDiff = i;
        // The scan goes on until no difference lies within JoinGap of the last one. Differences at
        // 10 and 18 give one run of 9 bytes, while 10 and 19 give two runs of one byte. The equal
        // bytes after lastDiff are left out of the run.
        while (end < n && end - lastDiff <= JoinGap) {
            if (old[end] != after[end]) lastDiff = end;
            ++end;
        }
        d.runs_.push_back({i, lastDiff + 1 - i});
        d.oldBytes_.insert(d.oldBytes_.end(), old.begin() + i, old.begin() + lastDiff + 1);
        i = lastDiff + 1;
    }
    if (d.parts_ & dbpart::Satellites) d.satellites_ = splice(before.satellites_, now.Satellites);
    if (d.parts_ & dbpart::ScanTps) d.scanTps_ = splice(before.scanTps_, now.ScanTps());
    d.runs_.shrink_to_fit();
    d.oldBytes_.shrink_to_fit();
    return d;
}

void DbDelta::restore(TChannelDb& db) const {
    Counts counts = countsOf(db);
    const std::vector<Piece> p = pieces(db, parts_, counts);
    std::size_t piece = 0, pieceStart = 0;
    const uint8_t* source = oldBytes_.data();
    for (const Run& run : runs_) {
        // A run may cross from one piece into the next.
        for (uint32_t done = 0; done < run.length;) {
            const std::size_t at = run.offset + done;
            while (at >= pieceStart + p[piece].size) pieceStart += p[piece++].size;
            // Copies no further than the end of the piece. With pieces of 100 and 2 bytes, a run
            // of 4 at offset 98 is written as 2 and 2. The runs ascend, so the piece index never
            // has to go back.
            const std::size_t n = std::min<std::size_t>(run.length - done, pieceStart + p[piece].size - at);
            std::memcpy(p[piece].at + (at - pieceStart), source, n);
            source += n;
            done += static_cast<uint32_t>(n);
        }
    }
    // The loop wrote the old counts only into the scratch word, so they are handed to the database
    // here.
    if (parts_ & dbpart::Channels) db.SetChannelCount(counts.channels);
    if (parts_ & dbpart::Transponders) db.SetTransponderCount(counts.transponders);
    if (parts_ & dbpart::Satellites) unsplice(satellites_, db.Satellites);
    if (parts_ & dbpart::ScanTps) unsplice(scanTps_, db.EditScanTps());
}

bool DbDelta::empty() const {
    // Records added at the end leave oldMiddle empty, so the sizes are compared too: [A] to [A, B]
    // differs only in 1 against 2.
    return runs_.empty() && satellites_.oldSize == satellites_.newSize && satellites_.oldMiddle.empty() &&
           scanTps_.oldSize == scanTps_.newSize && scanTps_.oldMiddle.empty();
}

std::size_t DbDelta::size() const {
    return sizeof *this + runs_.capacity() * sizeof(Run) + oldBytes_.capacity() +
           satellites_.oldMiddle.capacity() * sizeof(TSatelliteRec) +
           scanTps_.oldMiddle.capacity() * sizeof(TScanTpRec);
}
