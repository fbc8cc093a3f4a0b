/*
 * Builds records from zeroed structs and puts them into a TChannelDb through its own calls, then
 * reads views, favourite lists and scan lists back as plain vectors that a test can compare. The
 * append helpers take the database's current count as the next index, so repeated calls continue
 * where the last one ended. Satellites and scan transponders are replaced whole instead, and both
 * setters finish with IndexScanTps. overwriteScanTp finds its entry through the satellite's
 * ScanTps start, so it belongs after them.
 */
#include "tests/support/DbSetup.h"

#include "model/Names.h"

namespace dbsetup {

TChannelRec makeChannel(const ChannelFields& fields) {
    TChannelRec r{};
    r.Number = fields.number;
    r.VideoPid = fields.videoPid;
    r.AudioPid = fields.audioPid;
    r.Ac3Pid = fields.ac3Pid;
    r.ServiceId = fields.serviceId;
    setTpIndex(r, fields.tp);
    return r;
}

uint16_t addChannel(TChannelDb& db, const ChannelFields& fields) {
    const auto index = static_cast<uint16_t>(db.ChannelCount());
    const TChannelRec r = makeChannel(fields);
    db.PutChannel(&r, index);
    db.SetChannelCount(static_cast<uint16_t>(index + 1));
    return index;
}

// A number given twice makes two channels, since nothing here looks for duplicates.
void addTvChannels(TChannelDb& db, const std::vector<uint16_t>& numbers) {
    for (uint16_t n : numbers) addChannel(db, {.number = n, .serviceId = n});
}

void addTransponders(TChannelDb& db, unsigned n, uint8_t satIndex) {
    for (unsigned i = 0; i < n; ++i) {
        TTransponderRec t{};
        // Read afresh on each pass because the count grows below: from an empty database the third
        // record gets index 2 and 10002000 kHz.
        const unsigned index = db.TransponderCount();
        t.FrequencyKhz = 10000000 + 1000 * index;
        t.SatIndex = satIndex;
        db.PutTransponder(&t, static_cast<uint16_t>(index));
        db.SetTransponderCount(static_cast<uint16_t>(index + 1));
    }
}

// Takes at most MaxSatellites - 1 pairs, as slot 0 is used and the indexing is unchecked.
void setSatellites(TChannelDb& db, const std::vector<std::pair<uint32_t, std::string>>& satellites) {
    db.Satellites.assign(MaxSatellites, TSatelliteRec{});
    storeName(db.Satellites[0].Name, "(none)", SatelliteNameLength);
    unsigned index = 1;
    for (const auto& [id, name] : satellites) {
        db.Satellites[index].Id = id;
        storeName(db.Satellites[index].Name, name.c_str(), SatelliteNameLength);
        ++index;
    }
    // The count includes the placeholder: two pairs leave index at 3.
    setSatCount(db.SatHeader, index);
    db.IndexScanTps();
}

TScanTpRec makeScanTp(unsigned satId, uint16_t mhz, uint16_t symbolRate, unsigned pol) {
    TScanTpRec e{};
    e.FrequencyMhz = mhz;
    e.SymbolRate = symbolRate;
    setPolarisation(e, pol);
    setSatId(e, satId);
    return e;
}

TScanTpRec makeTunedScanTp(unsigned satId, uint16_t mhz, uint16_t symbolRate, unsigned pol, unsigned system,
                           unsigned fecCode, unsigned pilotBit) {
    TScanTpRec e = makeScanTp(satId, mhz, symbolRate, pol);
    setBit2(e, 1);
    setSystemCode(e, system);
    setFec(e, fecCode);
    setPilot(e, pilotBit);
    return e;
}

void setScanTps(TChannelDb& db, const std::vector<TScanTpRec>& entries) {
    // Passes on a copy, so the caller's vector keeps its order.
    db.ReplaceScanTps(std::vector<TScanTpRec>(entries));
    db.ScanTpHeader.Count = static_cast<uint32_t>(entries.size());
    db.IndexScanTps();
}

// An entry beyond the satellite's own run lands in whatever follows it; at() throws only past the
// end of the whole array.
void overwriteScanTp(TChannelDb& db, unsigned satellite, unsigned entry, const TScanTpRec& e) {
    db.EditScanTps().at(db.Satellites.at(satellite).ScanTps + entry) = e;
}

std::vector<uint16_t> viewChannels(const TChannelDb& db) {
    std::vector<uint16_t> out;
    // View rows count from 1, so the last row equals ViewCount().
    for (unsigned row = 1; row <= db.ViewCount(); ++row)
        out.push_back(static_cast<uint16_t>(db.ViewChannel(row)));
    return out;
}

std::vector<uint16_t> favMembers(const TChannelDb& db, uint8_t list) {
    return std::vector<uint16_t>(db.Fav.Slots[list], db.Fav.Slots[list] + db.FavCount(list));
}

std::vector<uint16_t> numbersOf(const TChannelDb& db, const std::vector<uint16_t>& channels) {
    std::vector<uint16_t> out;
    for (uint16_t c : channels) out.push_back(db.ChannelNumber(c));
    return out;
}

std::vector<uint16_t> listFrequencies(const TChannelDb& db, unsigned satellite) {
    std::vector<uint16_t> out;
    for (unsigned e = 0; e < db.ScanTpCount(satellite); ++e) {
        TScanTpRec r{};
        db.GetScanTp(satellite, e, &r);
        out.push_back(r.FrequencyMhz);
    }
    return out;
}

}  // namespace dbsetup
