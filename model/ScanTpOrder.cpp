// The order check reads each entry as one little-endian word and builds its key with shifts and masks;
// a descent shows in the sign of the difference of two neighbouring keys (keys are 43 bits wide), so the
// loop has no branch. On x86 the key is one byte shuffle and a mask, four or eight entries at a time.
#include "model/ScanTpOrder.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

// The runs, noted where the SatId changes while the order is checked: a change ends the run before it
// and starts the next. Only an array found in order has its runs kept, so an unordered one may leave
// anything here.
struct RunNotes {
    Runs runs;
    const TScanTpRec* origin = nullptr;

    void change(const TScanTpRec* at) {
        const auto place = static_cast<uint32_t>(at - origin);
        const unsigned before = satId(at[-1]), now = satId(*at);
        runs.length[before] = place - runs.start[before];
        runs.start[now] = place;
    }
};

// Nonzero when an entry of [1, n) is below the one before it, n <= Block + 1; with notes, each change of
// SatId is noted. Each key is made once into a block on the stack; with n == Block + 1 both loops have a
// constant trip count, which lets -O2's cheap vectoriser take them.
template <bool Notes>
uint64_t portableDescents(const TScanTpRec* e, std::size_t n, RunNotes* notes) {
    uint64_t keys[Block + 1];
    uint64_t found = 0;
    if (n == Block + 1) {
        for (std::size_t i = 0; i < Block; ++i) keys[i] = wordKey(wordAt(e + i));
        keys[Block] = wordKey(wordAt(e + Block));
        for (std::size_t i = 0; i < Block; ++i) found |= (keys[i + 1] - keys[i]) >> 63;
    } else {
        for (std::size_t i = 0; i < n; ++i) keys[i] = wordKey(wordAt(e + i));
        for (std::size_t i = 1; i < n; ++i) found |= (keys[i] - keys[i - 1]) >> 63;
    }
    if constexpr (Notes)
        for (std::size_t i = 1; i < n; ++i)
            if ((keys[i] ^ keys[i - 1]) >> 34) notes->change(e + i);  // the SatId is above bit 34
    return found;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define SCANTP_ORDER_X86 1

// The same with one byte shuffle per key: within each little-endian entry the bytes are put in the order
// SatId, frequency, symbol rate, polarisation, and the bits of other fields masked off. The key is below
// 2^61 with the SatId from bit 52, so a signed comparison of neighbours finds a descent and their
// exclusive or a change of SatId (rare: checked by a branch that is almost never taken). Each loop reads
// every entry twice, as the first and as the second of a pair, straight from the block.
constexpr int64_t ShuffledKeyMask = 0x1FF0FFFFFFFF0300;
constexpr int64_t BelowSatId = (int64_t{1} << 52) - 1;

template <bool Notes>
__attribute__((target("avx2"))) uint64_t avx2Descents(const TScanTpRec* e, std::size_t n, RunNotes* notes) {
    const __m256i order = _mm256_setr_epi8(-1, 4, 2, 3, 0, 1, 5, 6, -1, 12, 10, 11, 8, 9, 13, 14,  //
                                           -1, 4, 2, 3, 0, 1, 5, 6, -1, 12, 10, 11, 8, 9, 13, 14);
    const __m256i mask = _mm256_set1_epi64x(ShuffledKeyMask);
    const __m256i belowSatId = _mm256_set1_epi64x(BelowSatId);
    __m256i found = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 5 <= n; i += 4) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(e + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(e + i + 1));
        const __m256i ka = _mm256_and_si256(_mm256_shuffle_epi8(a, order), mask);
        const __m256i kb = _mm256_and_si256(_mm256_shuffle_epi8(b, order), mask);
        found = _mm256_or_si256(found, _mm256_cmpgt_epi64(ka, kb));
        if constexpr (Notes) {
            const __m256i changed = _mm256_cmpgt_epi64(_mm256_xor_si256(ka, kb), belowSatId);
            for (unsigned bits = static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(changed)));
                 bits != 0; bits &= bits - 1)
                notes->change(e + i + 1 + static_cast<unsigned>(__builtin_ctz(bits)));
        }
    }
    const uint64_t seen = _mm256_testz_si256(found, found) ? 0 : 1;
    return seen | (i + 1 < n ? portableDescents<Notes>(e + i, n - i, notes) : 0);
}

template <bool Notes>
__attribute__((target("avx512f,avx512bw"))) uint64_t avx512Descents(const TScanTpRec* e, std::size_t n,
                                                                    RunNotes* notes) {
    constexpr int64_t low = 0x06050100030204FF, high = 0x0E0D09080B0A0CFF;  // avx2Descents' order
    const __m512i order = _mm512_set_epi64(high, low, high, low, high, low, high, low);
    const __m512i mask = _mm512_set1_epi64(ShuffledKeyMask);
    const __m512i belowSatId = _mm512_set1_epi64(BelowSatId);
    __mmask8 found = 0;
    std::size_t i = 0;
    for (; i + 9 <= n; i += 8) {
        const __m512i a = _mm512_loadu_si512(e + i);
        const __m512i b = _mm512_loadu_si512(e + i + 1);
        const __m512i ka = _mm512_and_si512(_mm512_shuffle_epi8(a, order), mask);
        const __m512i kb = _mm512_and_si512(_mm512_shuffle_epi8(b, order), mask);
        found = static_cast<__mmask8>(found | _mm512_cmpgt_epi64_mask(ka, kb));
        if constexpr (Notes)
            for (unsigned bits = _mm512_cmpgt_epi64_mask(_mm512_xor_si512(ka, kb), belowSatId); bits != 0;
                 bits &= bits - 1)
                notes->change(e + i + 1 + static_cast<unsigned>(__builtin_ctz(bits)));
    }
    return (found != 0 ? 1 : 0) | (i + 1 < n ? portableDescents<Notes>(e + i, n - i, notes) : 0);
}
#endif

using Descents = uint64_t (*)(const TScanTpRec*, std::size_t, RunNotes*);

struct Versions {
    Descents plain, noting;
};

Versions versionsFor(Isa isa) {
#ifdef SCANTP_ORDER_X86
    if (isa == Isa::Avx512) return {avx512Descents<false>, avx512Descents<true>};
    if (isa == Isa::Avx2) return {avx2Descents<false>, avx2Descents<true>};
#else
    (void)isa;
#endif
    return {portableDescents<false>, portableDescents<true>};
}

Isa widestIsa() {
#ifdef SCANTP_ORDER_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) return Isa::Avx512;
    if (__builtin_cpu_supports("avx2")) return Isa::Avx2;
#endif
    return Isa::Portable;
}

// The widest version the processor runs, chosen once.
Versions& chosen() {
    static Versions versions = versionsFor(widestIsa());
    return versions;
}

uint64_t descents(const TScanTpRec* e, std::size_t n, RunNotes* notes) {
    const Versions& v = chosen();
    return (notes ? v.noting : v.plain)(e, n, notes);
}

// Blocks overlap by one entry, so each pair of neighbours is compared once.
template <class BeforeBlock>
bool checkBlocks(const TScanTpRec* first, std::size_t n, RunNotes* notes, BeforeBlock beforeBlock) {
    uint64_t found = 0;
    std::size_t at = 0;
    for (; at + Block + 1 <= n; at += Block) {
        beforeBlock(at, Block + 1);
        found |= descents(first + at, Block + 1, notes);
    }
    if (at < n) {
        beforeBlock(at, n - at);
        found |= descents(first + at, n - at, notes);
    }
    return found == 0;
}

// The check with the runs noted; they are handed out only when the entries are in order.
template <class BeforeBlock>
bool checkBlocksNotingRuns(const TScanTpRec* first, std::size_t n, Runs* runs, BeforeBlock beforeBlock) {
    if (!runs) return checkBlocks(first, n, nullptr, beforeBlock);
    if (n == 0) {
        *runs = Runs{};
        return true;
    }
    RunNotes notes;
    notes.origin = first;
    notes.runs.start[satId(first[0])] = 0;
    if (!checkBlocks(first, n, &notes, beforeBlock)) return false;
    const unsigned last = satId(first[n - 1]);
    notes.runs.length[last] = static_cast<uint32_t>(n) - notes.runs.start[last];
    *runs = notes.runs;
    return true;
}

}  // namespace

bool runsOn(Isa isa) { return isa <= widestIsa(); }

bool useIsa(Isa isa) {
    if (!runsOn(isa)) return false;
    chosen() = versionsFor(isa);
    return true;
}

bool inOrder(const TScanTpRec* first, std::size_t n, Runs* runs) {
    return checkBlocksNotingRuns(first, n, runs, [](std::size_t, std::size_t) {});
}

bool appendInOrder(std::vector<TScanTpRec>& to, const TScanTpRec* from, std::size_t n, Runs* runs) {
    if (n == 0) return checkBlocksNotingRuns(nullptr, 0, runs, [](std::size_t, std::size_t) {});
    const std::size_t base = to.size();
    to.push_back(from[0]);
    // Each block's first entry is already there: the block before appended it.
    return checkBlocksNotingRuns(to.data() + base, n, runs, [&to, from](std::size_t at, std::size_t count) {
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
