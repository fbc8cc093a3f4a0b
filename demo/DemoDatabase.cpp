#include "demo/DemoDatabase.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "demo/DemoChannels.h"
#include "demo/ScanTables.h"
#include "model/ScanTable.h"

namespace {

int indexOfId(const TChannelDb& db, uint32_t id) {
    for (unsigned s = 1; s < db.SatelliteCount(); ++s)
        if (db.Satellites[s].Id == id) return static_cast<int>(s);
    return -1;
}

TScanTpRec scanTp(const TuningEntry& entry, uint32_t satelliteId) {
    TScanTpRec r{};
    r.FrequencyMhz = static_cast<uint16_t>(entry.frequencyKhz / 1000);
    r.SymbolRate = entry.symbolRate;
    setPolarisation(r, entry.polarisation);
    setBit2(r, 1);
    setSystemCode(r, entry.system);
    // Only FECs the system allows, so that editing any cell of the row does not change the FEC behind the
    // user's back.
    setFec(r, CorrectedFec(entry.system, entry.fec));
    setPilot(r, entry.pilot);
    setSatId(r, satelliteId);
    return r;
}

// Satellites go in through AddSatellite, which gives them their identifiers and keeps the array sorted
// by name; each add re-sorts, so positions and lists follow once all are in.
std::vector<PlacedSatellite> addSatellites(TChannelDb& db, const std::vector<DemoSatellite>& satellites) {
    db.Satellites.assign(MaxSatellites, TSatelliteRec{});
    setSatCount(db.SatHeader, 1);  // the placeholder
    std::vector<uint32_t> ids;
    for (const DemoSatellite& satellite : satellites) {
        const int index = db.AddSatellite(satellite.name.c_str());
        if (index < 0) break;
        ids.push_back(db.Satellites[index].Id);
    }
    std::vector<PlacedSatellite> placed;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int index = indexOfId(db, ids[i]);
        const TSatPosition position{satellites[i].position, 0};
        db.SetSatellitePosition(static_cast<uint32_t>(index), &position);
        for (const TuningEntry& entry : satellites[i].transponders)
            db.EditScanTps().push_back(scanTp(entry, ids[i]));
        placed.push_back({static_cast<uint8_t>(index), satellites[i].position, &satellites[i].transponders});
    }
    db.ScanTpHeader.Count = static_cast<uint32_t>(db.ScanTps().size());
    db.IndexScanTps();
    return placed;
}

void build(TChannelDb& db, const std::vector<DemoSatellite>& satellites) {
    db.Version = 3;
    // Lists that are never used hold no members in any slot, as the receiver writes them.
    std::fill_n(&db.Fav.Slots[0][0], MaxFavLists * MaxFavSlots, EmptyFavSlot);
    const std::vector<PlacedSatellite> placed = addSatellites(db, satellites);
    AddDemoChannels(db, placed);
    db.Settings = TDbSettings{};
    db.Settings.StartView = ViewTv;
    db.Settings.CurrentRow = 1;
    db.Settings.ListModeByte = 0;
    db.RecountFavs();
    db.SelectView(db.Settings.StartView, 0);
}

}  // namespace

int BuildDemoDatabase(TChannelDb& db, const std::string& scanTablesDir) {
    try {
        std::vector<DemoSatellite> satellites = ReadScanTables(scanTablesDir);
        if (satellites.empty()) satellites = BuiltinSatellites();
        // Built apart, so that db is replaced whole or, should memory run out, not at all.
        auto built = std::make_unique<TChannelDb>();
        build(*built, satellites);
        db = std::move(*built);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

std::string DefaultScanTablesDir() { return InstalledScanTableFolder(); }
