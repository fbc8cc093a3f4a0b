// What one step changed in the database, kept small: the bytes it overwrote, not a copy of the tables.
// A DbSnapshot takes the parts an operation may touch before it runs; DbDelta::between then keeps only the
// runs of bytes that differ afterwards, with their old values, and restore() writes them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"

// The parts of the database an operation may touch.
namespace dbpart {
enum : unsigned {
    Channels = 1 << 0,      // the channel table and its count
    Transponders = 1 << 1,  // the transponder table and its count
    Favourites = 1 << 2,    // the favourite block and the counts
    Bits = 1 << 3,          // the two channel bit sets
    Settings = 1 << 4,      // the receiver's settings (current row, start view)
    Satellites = 1 << 5,    // the satellite array and its header, the satellite index and entry tables
    ScanTps = 1 << 6,       // the scan-transponder array and its header
};
}

class DbSnapshot {
  public:
    DbSnapshot(const TChannelDb& db, unsigned parts);

  private:
    friend class DbDelta;
    unsigned parts_;
    std::vector<uint8_t> fixed_;  // the fixed-size parts, one after another
    std::vector<TSatelliteRec> satellites_;
    std::vector<TScanTpRec> scanTps_;
};

class DbDelta {
  public:
    DbDelta() = default;
    // The change from `before` to the database as it is now.
    static DbDelta between(const DbSnapshot& before, const TChannelDb& now);
    // Puts back every byte the change overwrote. The database must be as the change left it.
    void restore(TChannelDb& db) const;
    // Bytes held, for the memory measurement.
    std::size_t size() const;
    // The operation changed nothing in the parts.
    bool empty() const;

  private:
    // A run of changed bytes in the fixed parts: where it starts and what it held.
    struct Run {
        uint32_t offset;
        uint32_t length;
    };
    // A changed array, as the part between its equal start and its equal end.
    template <class Rec>
    struct Splice {
        std::size_t prefix = 0;  // records equal at the start
        std::size_t oldSize = 0, newSize = 0;
        std::vector<Rec> oldMiddle;  // what stood between prefix and the equal end
    };
    template <class Rec>
    static Splice<Rec> splice(const std::vector<Rec>& before, const std::vector<Rec>& now);
    template <class Rec>
    static void unsplice(const Splice<Rec>& s, std::vector<Rec>& now);

    unsigned parts_ = 0;
    std::vector<Run> runs_;
    std::vector<uint8_t> oldBytes_;
    Splice<TSatelliteRec> satellites_;
    Splice<TScanTpRec> scanTps_;
};
