// libFuzzer harness of the tuning-file reader and the import plan: any bytes, read as a tuning file and
// planned into a small database's list, must neither crash nor leave the list out of order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/ChannelDb.h"
#include "model/ScanImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static TChannelDb db = [] {
        TChannelDb d;
        d.Satellites.assign(MaxSatellites, TSatelliteRec{});
        setSatCount(d.SatHeader, 2);
        d.Satellites[1].Id = 300;
        d.IndexScanTps();
        return d;
    }();
    const ScanTable table = ParseScanTable(std::string_view(reinterpret_cast<const char*>(data), size));
    ScanImportPlan plan;
    if (PlanScanImport(db, 1, table, plan) != ScanImportPlanned) return 0;
    TChannelDb copy = db;
    if (ApplyScanImport(copy, 1, plan) != 0) std::abort();
    if (copy.ScanTpCount(1) != plan.toAdd.size()) std::abort();
    for (unsigned e = 1; e < copy.ScanTpCount(1); ++e) {
        TScanTpRec a{}, b{};
        copy.GetScanTp(1, e - 1, &a);
        copy.GetScanTp(1, e, &b);
        if (TChannelDb::CompareScanTp(a, b) >= 0) std::abort();
    }
    return 0;
}
