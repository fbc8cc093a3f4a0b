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

// Any n: blocks of Block + 1 that overlap by one entry.
template <bool Notes>
uint64_t portableAll(const TScanTpRec* e, std::size_t n, RunNotes* notes) {
    uint64_t found = 0;
    std::size_t at = 0;
    for (; at + Block + 1 <= n; at += Block) found |= portableDescents<Notes>(e + at, Block + 1, notes);
    if (at + 1 < n) found |= portableDescents<Notes>(e + at, n - at, notes);
    return found;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define SCANTP_ORDER_X86 1

// The same with one byte shuffle per key: within each little-endian entry the bytes are put in the order
// SatId, frequency, symbol rate, polarisation, and the bits of other fields masked off. The key is below
// 2^61 with the SatId from bit 52, so a key minus the one before it is negative exactly at a descent, and
// their exclusive or is above BelowSatId at a change of SatId. Each entry is loaded and shuffled once:
// the keys before a vector's are the vector shifted up by one lane, the lowest lane from the vector before.
constexpr int64_t ShuffledKeyMask = 0x1FF0FFFFFFFF0300;
constexpr int64_t BelowSatId = (int64_t{1} << 52) - 1;

// Runs are noted only for an array in order, where the SatId never falls. So whether any SatId changes
// among 4 vectors shows in the last lane of the fourth against the last lane of the vector before them;
// the changes are looked for one by one only then (rare: a run is dozens of entries or more). An array
// out of order may have changes missed, and its runs are dropped.

#define SCANTP_AVX2 __attribute__((target("avx2")))

SCANTP_AVX2 inline __m256i keys256(__m256i words) {
    const __m256i order = _mm256_setr_epi8(-1, 4, 2, 3, 0, 1, 5, 6, -1, 12, 10, 11, 8, 9, 13, 14,  //
                                           -1, 4, 2, 3, 0, 1, 5, 6, -1, 12, 10, 11, 8, 9, 13, 14);
    return _mm256_and_si256(_mm256_shuffle_epi8(words, order), _mm256_set1_epi64x(ShuffledKeyMask));
}

// [last's lane 3, k's lanes 0-2].
SCANTP_AVX2 inline __m256i before256(__m256i k, __m256i last) {
    return _mm256_alignr_epi8(k, _mm256_permute2x128_si256(last, k, 0x21), 8);
}

SCANTP_AVX2 inline void noteChanges256(__m256i k, __m256i before, const TScanTpRec* at, RunNotes* notes) {
    const __m256i changed = _mm256_cmpgt_epi64(_mm256_xor_si256(k, before), _mm256_set1_epi64x(BelowSatId));
    for (auto bits = static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(changed))); bits != 0;
         bits &= bits - 1)
        notes->change(at + static_cast<unsigned>(__builtin_ctz(bits)));
}

template <bool Notes>
SCANTP_AVX2 uint64_t avx2Descents(const TScanTpRec* e, std::size_t n, RunNotes* notes) {
    constexpr std::size_t Lanes = 4;
    if (n < Lanes) return portableDescents<Notes>(e, n, notes);
    // Entry 0 as the one before itself: neither a descent nor a change.
    __m256i last = keys256(_mm256_set1_epi64x(static_cast<int64_t>(wordAt(e))));
    __m256i rises = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 4 * Lanes <= n; i += 4 * Lanes) {
        const auto at = [e, i](std::size_t v) { return reinterpret_cast<const __m256i*>(e + i + v * Lanes); };
        const __m256i k0 = keys256(_mm256_loadu_si256(at(0))), k1 = keys256(_mm256_loadu_si256(at(1))),
                      k2 = keys256(_mm256_loadu_si256(at(2))), k3 = keys256(_mm256_loadu_si256(at(3)));
        const __m256i b0 = before256(k0, last), b1 = before256(k1, k0), b2 = before256(k2, k1),
                      b3 = before256(k3, k2);
        rises = _mm256_or_si256(rises, _mm256_or_si256(_mm256_sub_epi64(k0, b0), _mm256_sub_epi64(k1, b1)));
        rises = _mm256_or_si256(rises, _mm256_or_si256(_mm256_sub_epi64(k2, b2), _mm256_sub_epi64(k3, b3)));
        if constexpr (Notes) {
            const __m256i changed =
                _mm256_cmpgt_epi64(_mm256_xor_si256(k3, last), _mm256_set1_epi64x(BelowSatId));
            if (!_mm256_testz_si256(changed, changed)) {
                noteChanges256(k0, b0, e + i, notes);
                noteChanges256(k1, b1, e + i + Lanes, notes);
                noteChanges256(k2, b2, e + i + 2 * Lanes, notes);
                noteChanges256(k3, b3, e + i + 3 * Lanes, notes);
            }
        }
        last = k3;
    }
    for (; i + Lanes <= n; i += Lanes) {
        const __m256i k = keys256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(e + i)));
        const __m256i before = before256(k, last);
        rises = _mm256_or_si256(rises, _mm256_sub_epi64(k, before));
        if constexpr (Notes) noteChanges256(k, before, e + i, notes);
        last = k;
    }
    const uint64_t seen = _mm256_movemask_pd(_mm256_castsi256_pd(rises)) != 0 ? 1 : 0;
    // The last few entries, each against the one before it.
    return seen | (i < n ? portableDescents<Notes>(e + i - 1, n - i + 1, notes) : 0);
}

#define SCANTP_AVX512 __attribute__((target("avx512f,avx512bw")))

SCANTP_AVX512 inline __m512i keys512(__m512i words) {
    constexpr int64_t low = 0x06050100030204FF, high = 0x0E0D09080B0A0CFF;  // keys256's order
    const __m512i order = _mm512_set_epi64(high, low, high, low, high, low, high, low);
    return _mm512_and_si512(_mm512_shuffle_epi8(words, order), _mm512_set1_epi64(ShuffledKeyMask));
}

// [last's lane 7, k's lanes 0-6]. (The unmasked form trips g++ 12's uninitialised-value warning.)
SCANTP_AVX512 inline __m512i before512(__m512i k, __m512i last) {
    return _mm512_maskz_alignr_epi64(0xFF, k, last, 7);
}

SCANTP_AVX512 inline void noteChanges512(__m512i k, __m512i before, __mmask8 valid, const TScanTpRec* at,
                                         RunNotes* notes) {
    for (unsigned bits =
             _mm512_mask_cmpgt_epi64_mask(valid, _mm512_xor_si512(k, before), _mm512_set1_epi64(BelowSatId));
         bits != 0; bits &= bits - 1)
        notes->change(at + static_cast<unsigned>(__builtin_ctz(bits)));
}

template <bool Notes>
SCANTP_AVX512 uint64_t avx512Descents(const TScanTpRec* e, std::size_t n, RunNotes* notes) {
    if (n < 2) return 0;
    constexpr std::size_t Lanes = 8;
    // Entry 0 as the one before itself: neither a descent nor a change.
    __m512i last = keys512(_mm512_set1_epi64(static_cast<int64_t>(wordAt(e))));
    __m512i rises = _mm512_setzero_si512();
    std::size_t i = 0;
    for (; i + 4 * Lanes <= n; i += 4 * Lanes) {
        const __m512i k0 = keys512(_mm512_loadu_si512(e + i)), k1 = keys512(_mm512_loadu_si512(e + i + 8)),
                      k2 = keys512(_mm512_loadu_si512(e + i + 16)),
                      k3 = keys512(_mm512_loadu_si512(e + i + 24));
        const __m512i b0 = before512(k0, last), b1 = before512(k1, k0), b2 = before512(k2, k1),
                      b3 = before512(k3, k2);
        // rises |= each key minus the one before it, two vectors per three-way OR.
        rises = _mm512_ternarylogic_epi64(rises, _mm512_sub_epi64(k0, b0), _mm512_sub_epi64(k1, b1), 0xFE);
        rises = _mm512_ternarylogic_epi64(rises, _mm512_sub_epi64(k2, b2), _mm512_sub_epi64(k3, b3), 0xFE);
        if constexpr (Notes)
            if (_mm512_cmpgt_epi64_mask(_mm512_xor_si512(k3, last), _mm512_set1_epi64(BelowSatId))) {
                noteChanges512(k0, b0, 0xFF, e + i, notes);
                noteChanges512(k1, b1, 0xFF, e + i + 8, notes);
                noteChanges512(k2, b2, 0xFF, e + i + 16, notes);
                noteChanges512(k3, b3, 0xFF, e + i + 24, notes);
            }
        last = k3;
    }
    // The rest a vector at a time, the last one loaded under a mask with its empty lanes made the
    // highest key: no descent onto them or between them, and no change noted.
    for (; i < n; i += Lanes) {
        const std::size_t left = n - i;
        const auto valid = static_cast<__mmask8>(left >= Lanes ? 0xFF : (1u << left) - 1);
        const __m512i k = _mm512_mask_mov_epi64(_mm512_set1_epi64(INT64_MAX), valid,
                                                keys512(_mm512_maskz_loadu_epi64(valid, e + i)));
        const __m512i before = before512(k, last);
        rises = _mm512_or_si512(rises, _mm512_sub_epi64(k, before));
        if constexpr (Notes) noteChanges512(k, before, valid, e + i, notes);
        last = k;
    }
    return _mm512_cmplt_epi64_mask(rises, _mm512_setzero_si512()) != 0 ? 1 : 0;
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
    return {portableAll<false>, portableAll<true>};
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

// The check with the runs noted; they are handed out only when the entries are in order. check(notes)
// answers whether the entries are in order, noting the changes of SatId when notes is given.
template <class Check>
bool checkNotingRuns(const TScanTpRec* first, std::size_t n, Runs* runs, Check check) {
    if (!runs) return check(nullptr);
    if (n == 0) {
        *runs = Runs{};
        return true;
    }
    RunNotes notes;
    notes.origin = first;
    notes.runs.start[satId(first[0])] = 0;
    if (!check(&notes)) return false;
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

// In place, nothing to bring to the cache: one pass over the whole array.
bool inOrder(const TScanTpRec* first, std::size_t n, Runs* runs) {
    return checkNotingRuns(first, n, runs,
                           [first, n](RunNotes* notes) { return descents(first, n, notes) == 0; });
}

bool appendInOrder(std::vector<TScanTpRec>& to, const TScanTpRec* from, std::size_t n, Runs* runs) {
    if (n == 0) return inOrder(nullptr, 0, runs);
    const std::size_t base = to.size();
    to.push_back(from[0]);
    // Each block's first entry is already there: the block before appended it.
    const TScanTpRec* const first = to.data() + base;
    const auto copy = [&to, from](std::size_t at, std::size_t count) {
        to.insert(to.end(), from + at + 1, from + at + count);
    };
    return checkNotingRuns(first, n, runs,
                           [first, n, &copy](RunNotes* notes) { return checkBlocks(first, n, notes, copy); });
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
