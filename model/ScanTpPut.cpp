// Editing a scan transponder: the entry is overwritten and moved to its sorted place in one go, so that
// the array is always as a load leaves it and a saved file loads and saves again to the same bytes.
#include <algorithm>
#include <cstddef>

#include "model/ChannelDb.h"

namespace {

bool before(const TScanTpRec& a, const TScanTpRec& b) { return TChannelDb::CompareScanTp(a, b) < 0; }

// Whether the array is in order once the entry at `skip` is left out.
bool sortedWithout(const TScanTpRec* first, std::size_t size, std::size_t skip) {
    if (!std::is_sorted(first, first + skip, before) ||
        !std::is_sorted(first + skip + 1, first + size, before))
        return false;
    return skip == 0 || skip + 1 >= size || !before(first[skip + 1], first[skip - 1]);
}

// The place that `bound` finds in the sorted array without the entry at `skip`, counted without it.
template <class Bound>
std::size_t placeWithout(const TScanTpRec* first, std::size_t size, std::size_t skip, Bound bound) {
    const auto inFront = static_cast<std::size_t>(bound(first, first + skip) - first);
    if (inFront < skip) return inFront;
    return skip + static_cast<std::size_t>(bound(first + skip + 1, first + size) - (first + skip + 1));
}

}  // namespace

int TChannelDb::PutScanTp(unsigned satellite, unsigned entry, const TScanTpRec* in) {
    return PutScanTpNear(satellite, entry, in, entry);
}

int TChannelDb::PutScanTpNear(unsigned satellite, unsigned entry, const TScanTpRec* in, unsigned near) {
    const long position = scanTpPosition(satellite, entry);
    if (!in || position < 0) return -1;
    TScanTpRec* const first = EditScanTps().data();
    const std::size_t size = scanTpTotal();
    auto from = static_cast<std::size_t>(position);
    const TScanTpRec old = first[from];
    // Keys that stay keep the entry where it stands (every put of the window's FEC, pilot or system).
    if (CompareScanTp(old, *in) == 0 && near == entry) {
        first[from] = *in;
        return static_cast<int>(entry);
    }
    bool runsChange = satId(old) != satId(*in);
    if (!sortedWithout(first, size, from)) {
        // Only an array filled by hand gets here; a load sorts it, and every operation keeps it sorted.
        std::rotate(first + from, first + from + 1, first + size);
        from = size - 1;
        std::stable_sort(first, first + from, before);
        runsChange = true;
    }
    const auto lowest = placeWithout(first, size, from, [in](const TScanTpRec* f, const TScanTpRec* l) {
        return std::lower_bound(f, l, *in, before);
    });
    const auto highest = placeWithout(first, size, from, [in](const TScanTpRec* f, const TScanTpRec* l) {
        return std::upper_bound(f, l, *in, before);
    });
    const std::size_t wanted = std::size_t{Satellites[satellite].ScanTps} + near;
    const std::size_t to = std::clamp(wanted, lowest, highest);
    first[from] = *in;
    if (to > from) std::rotate(first + from, first + from + 1, first + to + 1);
    if (to < from) std::rotate(first + to, first + from, first + from + 1);
    if (runsChange) IndexScanTps();

    const std::size_t start = Satellites[satellite].ScanTps;
    if (satId(*in) != Satellites[satellite].Id || to < start || to - start >= ScanTpCount(satellite))
        return ScanTpLeftList;
    return static_cast<int>(to - start);
}
