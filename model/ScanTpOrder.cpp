// The order check reads each entry as one little-endian word and builds its key with shifts and masks;
// a descent shows in the sign of the difference of two neighbouring keys (keys are 43 bits wide), so the
// loop has no branch and the compiler turns fixed-size blocks of it into vector code.
#include "model/ScanTpOrder.h"

#include <algorithm>
#include <cstring>

namespace scantporder {
namespace {

static_assert(sizeof(TScanTpRec) == 8);

// key() from the entry's bytes: frequency in bits 0-15, symbol rate 16-31, the packed word above.
uint64_t wordKey(uint64_t w) {
    return ((w >> 44) & 0x1FF) << 34 | (w & 0xFFFF) << 18 | ((w >> 16) & 0xFFFF) << 2 | ((w >> 32) & 3);
}

uint64_t wordAt(const TScanTpRec* e) {
    uint64_t w;
    std::memcpy(&w, e, sizeof w);
    return w;
}

constexpr std::size_t Block = 512;  // 4 KB: a copied block is still in the first-level cache

// Nonzero when an entry of [1, n) is below the one before it, n <= Block + 1. Each key is made once into
// a block on the stack; with n == Block + 1 both loops have a constant trip count, which lets -O2's cheap
// vectoriser take them (and AVX2, where the processor has it, takes four entries at a time).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
uint64_t
descents(const TScanTpRec* e, std::size_t n) {
    uint64_t keys[Block + 1];
    uint64_t found = 0;
    if (n == Block + 1) {
        for (std::size_t i = 0; i < Block; ++i) keys[i] = wordKey(wordAt(e + i));
        keys[Block] = wordKey(wordAt(e + Block));
        for (std::size_t i = 0; i < Block; ++i) found |= (keys[i + 1] - keys[i]) >> 63;
        return found;
    }
    for (std::size_t i = 0; i < n; ++i) keys[i] = wordKey(wordAt(e + i));
    for (std::size_t i = 1; i < n; ++i) found |= (keys[i] - keys[i - 1]) >> 63;
    return found;
}

// Blocks overlap by one entry, so each pair of neighbours is compared once.
template <class BeforeBlock>
bool checkBlocks(const TScanTpRec* first, std::size_t n, BeforeBlock beforeBlock) {
    uint64_t found = 0;
    std::size_t at = 0;
    for (; at + Block + 1 <= n; at += Block) {
        beforeBlock(at, Block + 1);
        found |= descents(first + at, Block + 1);
    }
    if (at < n) {
        beforeBlock(at, n - at);
        found |= descents(first + at, n - at);
    }
    return found == 0;
}

}  // namespace

bool inOrder(const TScanTpRec* first, std::size_t n) {
    return checkBlocks(first, n, [](std::size_t, std::size_t) {});
}

bool appendInOrder(std::vector<TScanTpRec>& to, const TScanTpRec* from, std::size_t n) {
    if (n == 0) return true;
    const std::size_t base = to.size();
    to.push_back(from[0]);
    // Each block's first entry is already there: the block before appended it.
    return checkBlocks(to.data() + base, n, [&to, from](std::size_t at, std::size_t count) {
        to.insert(to.end(), from + at + 1, from + at + count);
    });
}

namespace {

// Galloping from the run's start, then a binary search of the last step: the probes stay near the run,
// which is short beside the array.
const TScanTpRec* runEnd(const TScanTpRec* at, const TScanTpRec* last, unsigned id) {
    std::size_t step = 1;
    const TScanTpRec* inside = at;
    while (static_cast<std::size_t>(last - inside) > step && satId(inside[step]) == id) {
        inside += step;
        step *= 2;
    }
    const TScanTpRec* bound = static_cast<std::size_t>(last - inside) > step ? inside + step : last;
    return std::partition_point(inside, bound, [id](const TScanTpRec& e) { return satId(e) == id; });
}

}  // namespace

Runs runsOf(const TScanTpRec* first, std::size_t n) {
    Runs runs;
    const TScanTpRec* const last = first + n;
    for (const TScanTpRec* at = first; at != last;) {
        const unsigned id = satId(*at);
        const TScanTpRec* end = runEnd(at, last, id);
        runs.start[id] = static_cast<uint32_t>(at - first);
        runs.length[id] = static_cast<uint32_t>(end - at);
        at = end;
    }
    return runs;
}

}  // namespace scantporder
