// What the window reads after a load: every view, every record a view row names, every satellite and
// the ends of its transponder list (written back unchanged); and the checks before a save. The sanitizers
// watch that it all stays inside the tables.
#pragma once

#include <memory>
#include <vector>

#include "model/ChannelDb.h"
#include "model/Checks.h"

inline void readEverything(TChannelDb& db) {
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
        // The ends of each list and one past them: where a wrong run start or length reads outside.
        const unsigned n = db.ScanTpCount(s);
        for (unsigned e : {0u, n / 2, n - 1, n, n + 1}) {
            TScanTpRec entry;
            db.GetScanTp(s, e, &entry);
            db.PutScanTp(s, e, &entry);
        }
    }
    // The checks before a save, and the line of every finding, as the editor shows them.
    for (const Finding& finding : CheckDatabase(db)) (void)FindingText(db, finding).size();
}

// A database that saves, loads again and saves to exactly the same bytes, and again after that; traps
// otherwise.
inline void expectStableRoundTrip(TChannelDb& db) {
    std::vector<uint8_t> first;
    if (db.SaveToBytes(first) != 0) __builtin_trap();
    auto again = std::make_unique<TChannelDb>();
    if (again->LoadFromBytes(first.data(), first.size()) != 0) __builtin_trap();
    readEverything(*again);
    std::vector<uint8_t> second;
    if (again->SaveToBytes(second) != 0 || second != first) __builtin_trap();
    auto third = std::make_unique<TChannelDb>();
    std::vector<uint8_t> thirdImage;
    if (third->LoadFromBytes(second.data(), second.size()) != 0 || third->SaveToBytes(thirdImage) != 0 ||
        thirdImage != second)
        __builtin_trap();
}
