// Collecting a numbered view: one branch-free pass over the records, then each channel put in its
// number's slot when the numbers are out of order but close together (any renumbered table), a counting
// pass when one repeats, or a sort when they are far apart.
#include "model/NumberedView.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "model/ChannelDb.h"

namespace {

bool isTv(const TChannelRec& r) { return r.VideoPid != 0; }
bool isRadio(const TChannelRec& r) { return (r.VideoPid == 0) & ((r.AudioPid | r.Ac3Pid) != 0); }

// Numbers spread wider than this are sorted by comparison instead of one counting pass.
constexpr unsigned CountingRange = 2 * MaxChannels;

// Whether the numbers are in order, and their range.
struct NumberStats {
    unsigned lowest = 0xFFFF, highest = 0;
    bool ordered = true;
};

// One pass without an early exit or a branch, from entry `from` on (the ones before it already counted).
NumberStats portableStats(const uint16_t* numbers, unsigned from, unsigned n, NumberStats stats = {}) {
    unsigned descents = 0;
    for (unsigned i = from; i < n; ++i) {
        const unsigned number = numbers[i];
        descents += i > 0 && number < numbers[i - 1];
        stats.lowest = std::min(stats.lowest, number);
        stats.highest = std::max(stats.highest, number);
    }
    stats.ordered = stats.ordered && descents == 0;
    return stats;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define NUMBERED_VIEW_X86 1

// Sixteen numbers at a time; a number is not below the one before it exactly when it is their maximum.
__attribute__((target("avx2"))) NumberStats avx2Stats(const uint16_t* numbers, unsigned n) {
    if (n < 17) return portableStats(numbers, 0, n);
    __m256i lowest = _mm256_set1_epi16(-1), highest = _mm256_setzero_si256(), ordered = _mm256_set1_epi16(-1);
    unsigned i = 1;
    for (; i + 16 <= n; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(numbers + i));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(numbers + i - 1));
        lowest = _mm256_min_epu16(lowest, x);
        highest = _mm256_max_epu16(highest, x);
        ordered = _mm256_and_si256(ordered, _mm256_cmpeq_epi16(_mm256_max_epu16(x, before), x));
    }
    alignas(32) uint16_t low[16], high[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(low), lowest);
    _mm256_store_si256(reinterpret_cast<__m256i*>(high), highest);
    NumberStats stats;
    stats.ordered = _mm256_movemask_epi8(ordered) == -1;
    for (unsigned lane = 0; lane < 16; ++lane) {
        stats.lowest = std::min<unsigned>(stats.lowest, low[lane]);
        stats.highest = std::max<unsigned>(stats.highest, high[lane]);
    }
    stats = portableStats(numbers, 0, 1, stats);
    return portableStats(numbers, i, n, stats);
}
#endif

NumberStats statsOf(const uint16_t* numbers, unsigned n) {
#ifdef NUMBERED_VIEW_X86
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    if (avx2) return avx2Stats(numbers, n);
#endif
    return portableStats(numbers, 0, n);
}

// Writes the taken slots (those not EmptyFavSlot; a channel index is below 0x8000) to out in order and
// answers how many there are. The last slot is always taken (the highest number's), so out[k] is
// written only below that count.
unsigned portableCompact(const uint16_t* slots, unsigned range, uint16_t* out) {
    unsigned k = 0;
    for (unsigned b = 0; b < range; ++b) {
        const uint16_t channel = slots[b];
        out[k] = channel;
        k += (channel >> 15) ^ 1u;
    }
    return k;
}

#ifdef NUMBERED_VIEW_X86
// Thirty-two slots at a time: the taken ones packed to the front and stored under a mask, so nothing is
// written past them.
__attribute__((target("avx512f,avx512bw,avx512vbmi2"))) unsigned avx512Compact(const uint16_t* slots,
                                                                               unsigned range,
                                                                               uint16_t* out) {
    const __m512i empty = _mm512_set1_epi16(-1);
    unsigned k = 0;
    for (unsigned b = 0; b < range; b += 32) {
        const unsigned left = range - b;
        const auto in = static_cast<__mmask32>(left >= 32 ? ~0u : (1u << left) - 1);
        const __m512i channels = _mm512_maskz_loadu_epi16(in, slots + b);
        const __mmask32 taken = _mm512_mask_cmpneq_epi16_mask(in, channels, empty);
        const auto count = static_cast<unsigned>(__builtin_popcount(taken));
        const auto front = static_cast<__mmask32>(count >= 32 ? ~0u : (1u << count) - 1);
        _mm512_mask_storeu_epi16(out + k, front, _mm512_maskz_compress_epi16(taken, channels));
        k += count;
    }
    return k;
}
#endif

bool vectorPackingRuns() {
#ifdef NUMBERED_VIEW_X86
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2");
#else
    return false;
#endif
}

// Whether the slots are packed with vectors: when the processor runs it, unless a test asked otherwise.
bool& vectorPacking() {
    static bool vectors = vectorPackingRuns();
    return vectors;
}

unsigned compactSlots(const uint16_t* slots, unsigned range, uint16_t* out) {
#ifdef NUMBERED_VIEW_X86
    if (vectorPacking()) return avx512Compact(slots, range, out);
#endif
    return portableCompact(slots, range, out);
}

}  // namespace

bool NumberedView::UseVectorPacking(bool vectors) {
    if (vectors && !vectorPackingRuns()) return false;
    vectorPacking() = vectors;
    return true;
}

bool NumberedView::Collects(uint8_t kind) { return kind == ViewAll || IsTvView(kind) || IsRadioView(kind); }

// Every record is written down and only counted when it passes: no branch on the kind of channel, which
// a shuffled table would mispredict half the time.
template <class Pass>
void NumberedView::addWhere(const TChannelRec* records, unsigned first, unsigned n, Pass pass) {
    unsigned count = count_;
    n = std::min(n, MaxChannels - std::min(first, MaxChannels));
    for (unsigned i = 0; i < n; ++i) {
        const TChannelRec& r = records[i];
        numbers_[count] = r.Number;
        channels_[count] = static_cast<uint16_t>(first + i);
        count += pass(r);
    }
    count_ = count;
}

void NumberedView::Add(const TChannelRec* records, unsigned first, unsigned n) {
    if (kind_ == ViewAll)
        addWhere(records, first, n, [](const TChannelRec&) { return true; });
    else if (IsTvView(kind_))
        addWhere(records, first, n, [](const TChannelRec& r) { return isTv(r); });
    else if (IsRadioView(kind_))
        addWhere(records, first, n, [](const TChannelRec& r) { return isRadio(r); });
}

uint16_t NumberedView::Finish(uint16_t* out) const {
    const unsigned n = count_;
    const NumberStats stats = statsOf(numbers_.data(), n);
    const unsigned lowest = stats.lowest, highest = stats.highest;
    if (stats.ordered) {
        std::copy_n(channels_.begin(), n, out);
    } else if (highest - lowest < CountingRange) {
        if (!placeUnique(lowest, highest - lowest + 1, out)) countingSort(lowest, highest - lowest + 1, out);
    } else {
        // Numbers spread over the whole 16 bits (rare): each one packed above its place, which keeps
        // the sort stable.
        std::array<uint32_t, MaxChannels> packed;
        for (unsigned i = 0; i < n; ++i) packed[i] = uint32_t{numbers_[i]} << 12 | i;  // places < 4096
        std::sort(packed.begin(), packed.begin() + n);
        for (unsigned i = 0; i < n; ++i) out[i] = channels_[packed[i] & 0xFFF];
    }
    std::fill(out + n, out + MaxChannels, EmptyFavSlot);
    return static_cast<uint16_t>(n);
}

// Each channel goes straight to its number's slot, without reading it: a repeat shows as fewer slots
// taken than channels once they are packed.
bool NumberedView::placeUnique(unsigned lowest, unsigned range, uint16_t* out) const {
    std::array<uint16_t, CountingRange> slots;
    std::fill_n(slots.begin(), range, EmptyFavSlot);
    for (unsigned i = 0; i < count_; ++i) slots[numbers_[i] - lowest] = channels_[i];
    return compactSlots(slots.data(), range, out) == count_;
}

// The start of each number's places, the running sum kept in a register rather than read back.
void NumberedView::countingSort(unsigned lowest, unsigned range, uint16_t* out) const {
    std::array<uint16_t, CountingRange> start;
    std::fill_n(start.begin(), range, uint16_t{0});
    for (unsigned i = 0; i < count_; ++i) ++start[numbers_[i] - lowest];
    unsigned sum = 0;
    for (unsigned b = 0; b < range; ++b) {
        const unsigned here = start[b];
        start[b] = static_cast<uint16_t>(sum);
        sum += here;
    }
    for (unsigned i = 0; i < count_; ++i) out[start[numbers_[i] - lowest]++] = channels_[i];
}
