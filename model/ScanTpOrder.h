// The order of the scan-transponder array at memory speed: the check a load makes while it copies the
// entries, and each SatId's run found in a sorted array without reading every entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Records.h"

namespace scantporder {

inline constexpr unsigned SatIds = 0x200;  // the entry's SatId field is 9 bits wide

// The four sort keys in one word, most significant first, so that comparing words compares entries.
inline uint64_t key(const TScanTpRec& r) {
    return uint64_t{satId(r)} << 34 | uint64_t{r.FrequencyMhz} << 18 | uint64_t{r.SymbolRate} << 2 |
           polarisation(r);
}

// Where each SatId's run starts in a sorted array and how many entries it has (0: none).
struct Runs {
    std::array<uint32_t, SatIds> start{}, length{};
};

// Whether the n entries are in order (no entry's key below the one before it). runs, when given,
// receives their runs if they are, found in the same pass.
bool inOrder(const TScanTpRec* first, std::size_t n, Runs* runs = nullptr);
// Appends n entries to `to`, which has room for them (no reallocation), and answers whether they are in
// order (with their runs, as inOrder); the check reads each block while it is still in the cache the copy
// brought it to.
bool appendInOrder(std::vector<TScanTpRec>& to, const TScanTpRec* from, std::size_t n, Runs* runs = nullptr);
// The instruction sets the order check has a version for, each wider than the one before. A load uses the
// widest the processor runs; tests make each one it runs check the same arrays.
enum class Isa { Portable, Avx2, Avx512 };
bool runsOn(Isa isa);
// Makes the check use that version from now on; false (nothing changed) when the processor lacks it.
bool useIsa(Isa isa);

// The runs of a sorted array: one binary search per run.
Runs runsOf(const TScanTpRec* first, std::size_t n);

}  // namespace scantporder
