// Sorting a tuning file's transponders into those a satellite's list gains, has, cannot hold or has no
// room for.
#include "model/ScanImport.h"

#include <unordered_map>

namespace {

constexpr uint32_t SatIdLimit = 1u << 9;  // the entry's SatId field is 9 bits wide

// What makes two entries one row for the user: frequency, symbol rate and polarisation as the page shows
// it (H for 0, V for anything else).
uint64_t rowKey(uint64_t mhz, uint64_t symbolRate, unsigned polarisation) {
    return mhz << 33 | symbolRate << 1 | (polarisation != 0 ? 1 : 0);
}

std::string limitsText(const ValueLimits& limits, const char* unit) {
    return std::to_string(limits.min) + " to " + std::to_string(limits.max) + " " + unit;
}

// Why the receiver cannot hold the entry; empty when it can.
std::string unheldReason(const ScanTableEntry& e) {
    if (!e.held()) return e.unheldSystem + ": the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only";
    if (!FrequencyLimitsMhz.holds(e.frequencyMhz()))
        return "frequency " + std::to_string(e.frequencyMhz()) + " MHz is outside " +
               limitsText(FrequencyLimitsMhz, "MHz");
    if (!SymbolRateLimits.holds(e.symbolRateKs()))
        return "symbol rate " + std::to_string(e.symbolRateKs()) + " kS/s is outside " +
               limitsText(SymbolRateLimits, "kS/s");
    return {};
}

// The entry as the list would hold it; the values must be within the limits, or they are clamped.
TScanTpRec listEntry(const ScanTableEntry& e, uint32_t satelliteId) {
    TScanTpRec r{};
    r.FrequencyMhz = static_cast<uint16_t>(FrequencyLimitsMhz.clamp(e.frequencyMhz()));
    r.SymbolRate = static_cast<uint16_t>(SymbolRateLimits.clamp(e.symbolRateKs()));
    setPolarisation(r, e.polarisation);
    setBit2(r, 1);  // as a new entry of the page has it
    setSystemCode(r, e.system);
    setFec(r, e.fec);
    setPilot(r, e.pilot);
    setSatId(r, satelliteId);
    ClampScanTp(r);
    return r;
}

int refusal(const TChannelDb& db, unsigned satellite, const ScanTable& table) {
    if (satellite == 0 || satellite >= db.SatelliteCount()) return ScanImportNoSatellite;
    if (db.Satellites[satellite].Id >= SatIdLimit) return ScanImportIdTooWide;
    if (!table.problems.empty()) return ScanImportFileProblems;
    return ScanImportPlanned;
}

}  // namespace

int PlanScanImport(const TChannelDb& db, unsigned satellite, const ScanTable& table, ScanImportPlan& plan) {
    if (const int refused = refusal(db, satellite, table); refused != ScanImportPlanned) return refused;
    ScanImportPlan planned;
    const uint32_t id = db.Satellites[satellite].Id;

    // The row of each key in the list, from 1 as the page numbers them; then the line of each key the
    // file brings.
    const unsigned listed = db.ScanTpCount(satellite);
    std::unordered_map<uint64_t, unsigned> listRow, fileLine;
    listRow.reserve(listed);
    for (unsigned i = listed; i-- > 0;) {  // backwards, so that the first of equal rows is named
        TScanTpRec r{};
        db.GetScanTp(satellite, i, &r);
        listRow[rowKey(r.FrequencyMhz, r.SymbolRate, polarisation(r))] = i + 1;
    }
    const unsigned room = TChannelDb::MaxScanTpsPerSatellite - listed;

    for (const ScanTableEntry& source : table.entries) {
        PlannedScanTp p{source, listEntry(source, id), unheldReason(source)};
        if (!p.reason.empty()) {
            planned.cannotHold.push_back(std::move(p));
            continue;
        }
        const uint64_t key = rowKey(p.entry.FrequencyMhz, p.entry.SymbolRate, polarisation(p.entry));
        if (const auto row = listRow.find(key); row != listRow.end()) {
            p.reason = "already in the list as TP# " + std::to_string(row->second);
            planned.present.push_back(std::move(p));
        } else if (const auto [line, first] = fileLine.try_emplace(key, source.line); !first) {
            p.reason = "repeats the transponder of line " + std::to_string(line->second);
            planned.present.push_back(std::move(p));
        } else if (planned.toAdd.size() >= room) {
            p.reason = "the list would hold more than " + std::to_string(TChannelDb::MaxScanTpsPerSatellite) +
                       " entries";
            planned.noRoom.push_back(std::move(p));
        } else {
            planned.toAdd.push_back(std::move(p));
        }
    }
    plan = std::move(planned);
    return ScanImportPlanned;
}

std::string ScanImportRefusalText(const TChannelDb& db, unsigned satellite, int result) {
    const std::string which = "satellite " + std::to_string(satellite);
    switch (result) {
        case ScanImportPlanned: return {};
        case ScanImportNoSatellite:
            return satellite == 0 ? "satellite 0 is the placeholder, which has no transponder list"
                                  : "there is no " + which;
        case ScanImportIdTooWide:
            return which + " has the Id " + std::to_string(db.Satellites[satellite].Id) +
                   ", which is wider than the 9 bits by which a transponder entry names its satellite";
        case ScanImportFileProblems: return "the file has lines that are no part of a tuning file";
        default: return "the import was refused";
    }
}

int ApplyScanImport(TChannelDb& db, unsigned satellite, const ScanImportPlan& plan) {
    std::vector<TScanTpRec> entries;
    entries.reserve(plan.toAdd.size());
    for (const PlannedScanTp& p : plan.toAdd) entries.push_back(p.entry);
    return db.AddScanTps(satellite, entries.data(), static_cast<unsigned>(entries.size()));
}
