// Deleting channels: each hole is filled with the table's last record, and every reference follows it.
#include <algorithm>
#include <array>
#include <vector>

#include "ChannelDb.h"

void TChannelDb::DeleteChannels(uint16_t* channels, uint16_t n) {
    if (n == 0 || !channels) return;
    unsigned count = ChannelCount();
    for (unsigned i = 0; i < n; ++i) {
        const uint16_t c = channels[i];
        if (c >= count) continue;
        deleteOneChannel(c, count, channels + i + 1, n - i - 1);
        --count;
    }
    SetChannelCount(static_cast<uint16_t>(count));
    CompactTransponders();
    renumberAll();
}

void TChannelDb::deleteOneChannel(uint16_t c, unsigned count, uint16_t* later, unsigned laterCount) {
    const uint16_t last = static_cast<uint16_t>(count - 1);
    ClearBitA(c);
    ClearBitB(c);
    for (unsigned list = 0; list < FavListCount(); ++list) RemoveFromFav(static_cast<uint8_t>(list), c);
    if (TestBitA(last)) SetBitA(c);
    if (TestBitB(last)) SetBitB(c);
    Channels[c] = Channels[last];
    ReplaceInFavs(last, c);
    ClearBitA(last);
    ClearBitB(last);
    Channels[last] = TChannelRec{};
    // Later entries of the caller's list must go on naming the channel they named when the call began.
    std::replace(later, later + laterCount, last, c);
    for (unsigned k = 0; k < count; ++k) {
        const unsigned value = field11(Channels[k]);
        if (value >= count) setField11(Channels[k], value - 1);
    }
}

// TV and radio channels share one sequence: afterwards the numbers are exactly 1..ChannelCount().
void TChannelDb::renumberAll() {
    std::vector<uint16_t> order(MaxChannels);
    uint16_t count = MaxChannels;
    if (CollectAll(order.data(), count) != 1) return;
    SortByNumber(SortKeyNumber, order.data(), count);
    for (unsigned p = 0; p < count; ++p) SetChannelNumber(order[p], static_cast<uint16_t>(p + 1));
}

// Removes every transponder that no channel uses; the rest keep their order and their channels.
void TChannelDb::CompactTransponders() {
    const unsigned oldCount = TransponderCount();
    std::array<bool, MaxTransponders> used{};
    for (unsigned c = 0; c < ChannelCount(); ++c) {
        const unsigned tp = tpIndex(Channels[c]);
        if (tp < oldCount) used[tp] = true;
    }
    // Survivors move down in ascending order, so each record is read before anything overwrites it.
    std::array<uint16_t, MaxTransponders> newIndex{};
    unsigned kept = 0;
    for (unsigned t = 0; t < oldCount; ++t) {
        if (!used[t]) continue;
        if (t != kept) Transponders[kept] = Transponders[t];
        newIndex[t] = static_cast<uint16_t>(kept++);
    }
    SetTransponderCount(static_cast<uint16_t>(kept));
    for (unsigned c = 0; c < ChannelCount(); ++c) {
        const unsigned tp = tpIndex(Channels[c]);
        if (tp < oldCount && newIndex[tp] != tp) setTpIndex(Channels[c], newIndex[tp]);
    }
}
