// Any bytes at all go to the loader. A file it takes must save, load again, and save to the same bytes;
// the reads the window and the checks before a save make after a load must stay inside the tables (the
// sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ChannelDb.h"
#include "Checks.h"

namespace {

void readEverything(TChannelDb& db) {
    for (uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 16}) {
        for (uint8_t list = 0; list < (kind == ViewFavourite ? MaxFavLists : 1); ++list) {
            db.SelectView(kind, list);
            for (unsigned row = 1; row <= db.ViewCount(); ++row) {
                TChannelRec rec;
                db.GetChannel(db.ViewChannel(row), &rec);
                TTransponderRec tp;
                db.GetTransponder(static_cast<int>(tpIndex(rec)), &tp);
            }
        }
    }
    for (unsigned s = 0; s < db.SatelliteCount(); ++s) {
        char name[NameFieldSize + 1];
        db.SatelliteName(s, name);
        for (unsigned e = 0; e < db.ScanTpCount(s); ++e) {
            TScanTpRec entry;
            db.GetScanTp(s, e, &entry);
        }
    }
    // The checks before a save, and the line of every finding, as the editor shows them.
    for (const Finding& finding : CheckDatabase(db)) (void)FindingText(db, finding).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto db = std::make_unique<TChannelDb>();
    if (db->LoadFromBytes(data, size) != 0) return 0;
    readEverything(*db);

    std::vector<uint8_t> first;
    if (db->SaveToBytes(first) != 0) __builtin_trap();
    auto again = std::make_unique<TChannelDb>();
    if (again->LoadFromBytes(first.data(), first.size()) != 0) __builtin_trap();
    std::vector<uint8_t> second;
    if (again->SaveToBytes(second) != 0 || second != first) __builtin_trap();
    return 0;
}
