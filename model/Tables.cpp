// Accessors and lifecycle of the tables.
#include <algorithm>
#include <cstring>

#include "model/ChannelDb.h"

TChannelDb ChannelDb;

TChannelDb::TChannelDb() {
    Settings.StartView = ViewTv;
    Settings.CurrentRow = 1;
}

// A count above the capacity would let every walk over the table run past its end.
void TChannelDb::SetChannelCount(uint16_t count) {
    ChannelCountValue = static_cast<uint16_t>(std::min<unsigned>(count, MaxChannels));
}

void TChannelDb::SetTransponderCount(uint16_t count) {
    TransponderCountValue = static_cast<uint16_t>(std::min<unsigned>(count, MaxTransponders));
}

void TChannelDb::GetChannel(int index, TChannelRec* out) const {
    if (!out) return;
    // The bound is the table's capacity, not ChannelCountValue, so slots past the count can be
    // read. Outside it the caller gets a value-initialised record instead of whatever out held
    // before.
    if (index < 0 || static_cast<unsigned>(index) >= MaxChannels) {
        *out = TChannelRec{};
        return;
    }
    *out = Channels[index];
}

void TChannelDb::GetTransponder(int index, TTransponderRec* out) const {
    if (!out) return;
    if (index < 0 || static_cast<unsigned>(index) >= MaxTransponders) {
        *out = TTransponderRec{};
        return;
    }
    *out = Transponders[index];
}

// A null source or an index at or past the capacity is dropped without telling the caller, and the
// count is not raised: SetChannelCount does that separately.
void TChannelDb::PutChannel(const TChannelRec* source, uint16_t index) {
    if (source && index < MaxChannels) Channels[index] = *source;
}

void TChannelDb::PutTransponder(const TTransponderRec* source, uint16_t index) {
    if (source && index < MaxTransponders) Transponders[index] = *source;
}

void TChannelDb::ReleaseTables() {
    // Swapping with an empty temporary gives the storage back, which clear() would keep. The
    // headers are reset as well, so that no count outlives its entries.
    std::vector<TSatelliteRec>().swap(Satellites);
    ReplaceScanTps({});
    SatHeader = TSatTableHeader{};
    ScanTpHeader = TScanTpHeader{};
}

// One flag per channel index; the first channel of each byte is its most significant bit.
unsigned TChannelDb::testBit(const TChannelBits& set, uint16_t channel) {
    if (channel >= MaxChannels) return 0;
    // The result is the masked bit, not 1: channel 10 is in byte 1 under mask 0x20, so test it
    // only against zero.
    return set.Bytes[channel / 8] & (0x80u >> (channel % 8));
}

void TChannelDb::setBit(TChannelBits& set, uint16_t channel) {
    if (channel < MaxChannels) set.Bytes[channel / 8] |= static_cast<uint8_t>(0x80u >> (channel % 8));
}

void TChannelDb::clearBit(TChannelBits& set, uint16_t channel) {
    // For channel 10 the byte is ANDed with 0xDF, which leaves its seven neighbours as they were.
    if (channel < MaxChannels) set.Bytes[channel / 8] &= static_cast<uint8_t>(~(0x80u >> (channel % 8)));
}
