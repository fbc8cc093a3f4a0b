// Many scan transponders into one satellite's list at once: one merge of two sorted runs instead of one
// sort of the whole array per entry.
#include <algorithm>
#include <vector>

#include "model/ChannelDb.h"

namespace {

constexpr uint32_t SatIdLimit = 1u << 9;  // the entry's SatId field is 9 bits wide

bool before(const TScanTpRec& a, const TScanTpRec& b) { return TChannelDb::CompareScanTp(a, b) < 0; }

}  // namespace

int TChannelDb::AddScanTps(unsigned satellite, const TScanTpRec* entries, unsigned n) {
    if (satellite >= SatelliteCount() || Satellites[satellite].Id >= SatIdLimit) return -1;
    if (n == 0) return 0;
    if (!entries || n > MaxScanTpsPerSatellite - ScanTpCount(satellite)) return -1;

    std::vector<TScanTpRec> added(entries, entries + n);
    for (TScanTpRec& entry : added) setSatId(entry, Satellites[satellite].Id);
    // Stable, as IndexScanTps sorts: the array reads the same as after adding the entries one by one.
    std::stable_sort(added.begin(), added.end(), before);

    const unsigned total = scanTpTotal();
    std::vector<TScanTpRec>& stored = EditScanTps();
    stored.resize(total);
    std::vector<TScanTpRec> merged(static_cast<std::size_t>(total) + n);
    // Entries already there come before new ones equal in every key.
    std::merge(stored.begin(), stored.end(), added.begin(), added.end(), merged.begin(), before);
    ReplaceScanTps(std::move(merged));
    ScanTpHeader.Count = total + n;
    // Sorted already, which IndexScanTps sees in one pass; unless the array was filled out of order by
    // hand, and then it sorts the array as the first single add would.
    IndexScanTps();
    return 0;
}
