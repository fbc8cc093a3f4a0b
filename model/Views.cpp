// Channel views and numbering: which channels the grid shows, in which order, and moving by rotation.
#include <algorithm>
#include <array>
#include <vector>

#include "model/ChannelDb.h"
#include "model/NumberedView.h"

namespace {
bool isTv(const TChannelRec& r) { return r.VideoPid != 0; }
bool isRadio(const TChannelRec& r) { return r.VideoPid == 0 && (r.AudioPid != 0 || r.Ac3Pid != 0); }

}  // namespace

const TChannelRec* TChannelDb::channelRec(unsigned channel) const {
    return channel < MaxChannels ? &Channels[channel] : nullptr;
}

int TChannelDb::SelectView(uint8_t kind, uint8_t list) {
    if (NumberedView::Collects(kind)) {
        NumberedView view(kind);
        view.Add(Channels.data(), 0, ChannelCount());
        ViewLength = view.Finish(ViewList.data());
        return 0;
    }
    // A favourite list keeps its own order; any other kind collects nothing.
    uint16_t count = MaxChannels;
    if (CollectChannels(kind, list, ViewList.data(), count) != 1) count = 0;
    ViewLength = count;
    return 0;
}

int TChannelDb::CollectChannels(uint8_t kind, uint8_t list, uint16_t* out, uint16_t& count) const {
    if (kind == ViewAll) return CollectAll(out, count);
    if (IsTvView(kind)) return CollectTv(out, count);
    if (IsRadioView(kind)) return CollectRadio(out, count);
    if (kind == ViewFavourite) return CollectFavourite(list, out, count);
    count = 0;
    return 1;
}

template <class Pass>
int TChannelDb::collectWhere(uint16_t* out, uint16_t& count, Pass pass) const {
    if (!out || count == 0) return 0;
    const unsigned capacity = count;
    std::fill_n(out, capacity, EmptyFavSlot);
    unsigned written = 0;
    for (unsigned c = 0; c < ChannelCount() && written < capacity; ++c)
        if (pass(Channels[c])) out[written++] = static_cast<uint16_t>(c);
    count = static_cast<uint16_t>(written);
    return 1;
}

int TChannelDb::CollectAll(uint16_t* out, uint16_t& count) const {
    return collectWhere(out, count, [](const TChannelRec&) { return true; });
}

int TChannelDb::CollectTv(uint16_t* out, uint16_t& count) const { return collectWhere(out, count, isTv); }

int TChannelDb::CollectRadio(uint16_t* out, uint16_t& count) const {
    return collectWhere(out, count, isRadio);
}

// A slot that names no channel (a file may hold one) is left out of the view.
int TChannelDb::CollectFavourite(uint8_t list, uint16_t* out, uint16_t& count) const {
    if (!out || count == 0) return 0;
    if (list >= FavListCount()) {
        count = 0;
        return 0;
    }
    const unsigned capacity = count;
    std::fill_n(out, capacity, EmptyFavSlot);
    const unsigned members = std::min<unsigned>(FavCounts[list], capacity);
    unsigned written = 0;
    for (unsigned slot = 0; slot < members; ++slot)
        if (isChannel(Fav.Slots[list][slot])) out[written++] = Fav.Slots[list][slot];
    count = static_cast<uint16_t>(written);
    return 1;
}

// Stable, so channels with equal numbers keep the order in which they were collected.
// A stable sort by CompareNumber. Each entry's 17-bit key (its number, or 0x10000 for an index outside
// the table) is packed above its 12-bit place, and the packed words are radix-sorted on the key in two
// stable passes, so each record is read once and no comparison is made.
int TChannelDb::SortByNumber(uint8_t key, uint16_t* entries, unsigned n) const {
    if (key != SortKeyNumber || !entries || n > MaxChannels) return 0;
    std::array<uint32_t, MaxChannels> packed, other;
    bool sorted = true;
    uint32_t previous = 0;
    for (unsigned i = 0; i < n; ++i) {
        const TChannelRec* r = channelRec(entries[i]);
        const uint32_t k = r ? uint32_t{r->Number} : 0x10000u;
        sorted = sorted && k >= previous;
        previous = k;
        packed[i] = k << 12 | i;  // places < 4096
    }
    if (sorted) return 0;
    const auto pass = [n](const std::array<uint32_t, MaxChannels>& from,
                          std::array<uint32_t, MaxChannels>& to, unsigned shift, unsigned buckets) {
        std::array<uint16_t, 0x201> start{};
        for (unsigned i = 0; i < n; ++i) ++start[(from[i] >> shift & (buckets - 1)) + 1];
        for (unsigned b = 1; b <= buckets; ++b) start[b] = static_cast<uint16_t>(start[b] + start[b - 1]);
        for (unsigned i = 0; i < n; ++i) to[start[from[i] >> shift & (buckets - 1)]++] = from[i];
    };
    pass(packed, other, 12, 0x100);  // key bits 0-7
    pass(other, packed, 20, 0x200);  // key bits 8-16
    std::array<uint16_t, MaxChannels> original;
    std::copy_n(entries, n, original.begin());
    for (unsigned i = 0; i < n; ++i) entries[i] = original[packed[i] & 0xFFF];
    return 0;
}

// An index outside the table sorts after every channel.
int TChannelDb::CompareNumber(uint16_t a, uint16_t b) const {
    const TChannelRec* ra = channelRec(a);
    const TChannelRec* rb = channelRec(b);
    const uint32_t ka = ra ? ra->Number : 0x10000u;
    const uint32_t kb = rb ? rb->Number : 0x10000u;
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// A stale entry (the view was not rebuilt after a delete) that names no channel is not found.
int TChannelDb::ViewChannel(uint32_t row) const {
    if (row == 0 || row > ViewLength) return -1;
    const uint16_t channel = ViewList[row - 1];
    return isChannel(channel) ? channel : -1;
}

unsigned TChannelDb::FindViewRow(uint16_t serviceId, uint16_t transponder) const {
    for (unsigned row = 1; row <= ViewLength; ++row) {
        const int channel = ViewChannel(row);
        if (channel < 0) continue;
        const TChannelRec& r = Channels[channel];
        if (tpIndex(r) == transponder && r.ServiceId == serviceId) return row;
    }
    return 0;
}

uint16_t TChannelDb::ChannelNumber(uint16_t channel) const {
    const TChannelRec* r = channelRec(channel);
    return r ? r->Number : 0;
}

uint16_t TChannelDb::SetChannelNumber(uint16_t channel, uint16_t number) {
    if (number == 0 || channel >= MaxChannels) return 0;
    Channels[channel].Number = number;
    return number;
}

uint16_t TChannelDb::ChannelServiceId(uint16_t channel) const {
    const TChannelRec* r = channelRec(channel);
    return r ? r->ServiceId : 0;
}

unsigned TChannelDb::ChannelTransponder(uint16_t channel) const {
    const TChannelRec* r = channelRec(channel);
    return r ? tpIndex(*r) : 0;
}

void TChannelDb::MoveChannel(uint32_t from, uint32_t to) {
    if (from == to || from == 0 || to == 0 || from > ViewLength || to > ViewLength) return;
    const uint32_t lo = std::min(from, to);
    const uint32_t hi = std::max(from, to);
    std::vector<uint16_t> channels;
    std::vector<uint16_t> numbers;
    for (uint32_t row = lo; row <= hi; ++row) {
        const int channel = ViewChannel(row);
        if (channel < 0) return;  // a stale view: rotating around a hole would scramble the numbers
        channels.push_back(static_cast<uint16_t>(channel));
        numbers.push_back(Channels[channel].Number);
    }
    // The numbers of rows lo..hi rotate by one place, so the moved row takes the number at the far end.
    if (from < to)
        std::rotate(numbers.begin(), numbers.end() - 1, numbers.end());
    else
        std::rotate(numbers.begin(), numbers.begin() + 1, numbers.end());
    for (size_t i = 0; i < channels.size(); ++i) SetChannelNumber(channels[i], numbers[i]);
}

int TChannelDb::RenumberInOrder(const uint16_t* channels, unsigned n) {
    if (!channels || n > ChannelCount()) return 0;
    std::array<bool, MaxChannels> seen{};
    std::vector<uint16_t> numbers(n);
    for (unsigned i = 0; i < n; ++i) {
        const uint16_t c = channels[i];
        if (!isChannel(c) || seen[c]) return 0;
        seen[c] = true;
        numbers[i] = Channels[c].Number;
    }
    std::sort(numbers.begin(), numbers.end());
    for (unsigned i = 0; i < n; ++i) Channels[channels[i]].Number = numbers[i];
    return 1;
}
