// Collecting a numbered view: one branch-free pass over the records, then one counting pass when the
// numbers are out of order but close together (any renumbered table), or a sort otherwise.
#include "NumberedView.h"

#include <algorithm>

#include "ChannelDb.h"

namespace {

bool isTv(const TChannelRec& r) { return r.VideoPid != 0; }
bool isRadio(const TChannelRec& r) { return (r.VideoPid == 0) & ((r.AudioPid | r.Ac3Pid) != 0); }

// Numbers spread wider than this are sorted by SortByNumber's radix passes instead of one counting pass.
constexpr unsigned CountingRange = 2 * MaxChannels;

}  // namespace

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
    // One pass without an early exit or a branch: whether the numbers are in order, and their range.
    unsigned descents = 0, lowest = 0xFFFF, highest = 0, previous = 0;
    for (unsigned i = 0; i < n; ++i) {
        const unsigned number = numbers_[i];
        descents += number < previous;
        previous = number;
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    if (descents == 0) {
        std::copy_n(channels_.begin(), n, out);
    } else if (highest - lowest < CountingRange) {
        // The start of each number's places, the running sum kept in a register rather than read back.
        std::array<uint16_t, CountingRange> start;
        const unsigned range = highest - lowest + 1;
        std::fill_n(start.begin(), range, uint16_t{0});
        for (unsigned i = 0; i < n; ++i) ++start[numbers_[i] - lowest];
        unsigned sum = 0;
        for (unsigned b = 0; b < range; ++b) {
            const unsigned here = start[b];
            start[b] = static_cast<uint16_t>(sum);
            sum += here;
        }
        for (unsigned i = 0; i < n; ++i) out[start[numbers_[i] - lowest]++] = channels_[i];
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
