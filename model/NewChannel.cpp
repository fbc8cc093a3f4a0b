/*
 * Turns a request for a channel into a record appended to the database, along with a new
 * transponder when its tuning matches none there. CheckNewChannel finds every refusal before the
 * first write, so AddChannel can then fill the tables without a way back. What the request leaves
 * open is decided by a vote over the existing records, field by field; for a channel only those of
 * the same kind, TV or radio, take part. The votes read the live tables, so they must be finished
 * before the new record is counted in.
 */
#include "model/NewChannel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "model/Names.h"
#include "model/ReceiverRules.h"

namespace {

bool isTv(const TChannelRec& r) { return r.VideoPid != 0; }
bool isRadio(const TChannelRec& r) { return r.VideoPid == 0 && (r.AudioPid != 0 || r.Ac3Pid != 0); }

// The value most of `values` hold, the smallest of equally common ones; a default value when empty.
template <class T>
T mostCommon(std::vector<T> values) {
    if (values.empty()) return T{};
    // Sorting puts equal values side by side, so the length of a run is its count. Only a longer
    // run replaces the best: 1, 1, 2, 3, 3 gives 1.
    std::sort(values.begin(), values.end());
    T best = values.front();
    std::size_t bestRun = 0;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t end = i;
        while (end < values.size() && values[end] == values[i]) ++end;
        if (end - i > bestRun) {
            bestRun = end - i;
            best = values[i];
        }
        i = end;
    }
    return best;
}

// A field's value in each record, as bytes, so that arrays and words are counted alike.
template <std::size_t N, class Rec, class Pick>
std::array<uint8_t, N> commonBytes(const std::vector<const Rec*>& recs, Pick pick) {
    // Arrays compare byte by byte from the front, so a tie need not go to the smaller number: of
    // two little-endian words, 0x0100 (bytes 00 01) wins over 0x0001 (bytes 01 00).
    std::vector<std::array<uint8_t, N>> values;
    values.reserve(recs.size());
    for (const Rec* r : recs) {
        std::array<uint8_t, N> v{};
        std::memcpy(v.data(), pick(*r), N);
        values.push_back(v);
    }
    return mostCommon(std::move(values));
}

// Reaches the field by its offset and copies bytes, because a field of a packed record may be
// misaligned, where an ordinary pointer or reference to it would not do.
template <class Rec, std::size_t Offset, std::size_t N>
void takeCommon(Rec& out, const std::vector<const Rec*>& recs) {
    static_assert(Offset + N <= sizeof(Rec));
    const auto v =
        commonBytes<N, Rec>(recs, [](const Rec& r) { return reinterpret_cast<const uint8_t*>(&r) + Offset; });
    std::memcpy(reinterpret_cast<uint8_t*>(&out) + Offset, v.data(), N);
}

#define TAKE(Rec, field, out, recs) takeCommon<Rec, offsetof(Rec, field), sizeof(Rec::field)>(out, recs)

// Bits 11-31 of the packed word: Field11, the three flags and Field28, each counted on its own.
void takePackedBits(TChannelRec& out, const std::vector<const TChannelRec*>& recs) {
    struct Part {
        unsigned first, width;
    };
    // Each part is voted on alone, so records that differ in one still agree on the others. Bits
    // 0-10 stay 0 here; AddChannel sets the transponder index afterwards.
    for (const Part p : {Part{11, 14}, Part{25, 1}, Part{26, 1}, Part{27, 1}, Part{28, 4}}) {
        std::vector<uint32_t> values;
        values.reserve(recs.size());
        for (const TChannelRec* r : recs) values.push_back(bits::get(r->Packed61, p.first, p.width));
        out.Packed61 = bits::set(out.Packed61, p.first, p.width, mostCommon(std::move(values)));
    }
}

struct ChannelTemplate {
    TChannelRec rec{};
    bool bitA = false, bitB = false;
};

ChannelTemplate channelTemplate(const TChannelDb& db, bool radio) {
    std::vector<const TChannelRec*> kin;
    std::vector<uint8_t> bitsA, bitsB;
    for (unsigned c = 0; c < db.ChannelCount(); ++c) {
        const TChannelRec& r = db.Channels[c];
        // A record with no video, audio or AC-3 PID counts for neither kind. When no record of the
        // wanted kind exists, the template stays all zero with both flags false.
        if (radio ? !isRadio(r) : !isTv(r)) continue;
        kin.push_back(&r);
        bitsA.push_back(db.TestBitA(static_cast<uint16_t>(c)) != 0);
        bitsB.push_back(db.TestBitB(static_cast<uint16_t>(c)) != 0);
    }
    ChannelTemplate t;
    TAKE(TChannelRec, Word14, t.rec, kin);
    TAKE(TChannelRec, Word18, t.rec, kin);
    TAKE(TChannelRec, Byte22, t.rec, kin);
    TAKE(TChannelRec, Byte23, t.rec, kin);
    TAKE(TChannelRec, Byte24, t.rec, kin);
    TAKE(TChannelRec, Byte25, t.rec, kin);
    TAKE(TChannelRec, Byte26, t.rec, kin);
    TAKE(TChannelRec, Byte27, t.rec, kin);
    TAKE(TChannelRec, Data28, t.rec, kin);
    TAKE(TChannelRec, Data32, t.rec, kin);
    TAKE(TChannelRec, Tail65, t.rec, kin);
    takePackedBits(t.rec, kin);
    // A tie gives false, because mostCommon prefers the smaller value: two channels with the flag
    // and two without leave it clear.
    t.bitA = mostCommon(std::move(bitsA)) != 0;
    t.bitB = mostCommon(std::move(bitsB)) != 0;
    return t;
}

// Of Packed19 only the polarisation bits are known; the rest of byte 20 is counted on its own.
TTransponderRec transponderTemplate(const TChannelDb& db) {
    std::vector<const TTransponderRec*> all;
    for (unsigned t = 0; t < db.TransponderCount(); ++t) all.push_back(&db.Transponders[t]);
    TTransponderRec t{};
    TAKE(TTransponderRec, Word4, t, all);
    TAKE(TTransponderRec, Word6, t, all);
    TAKE(TTransponderRec, Word8, t, all);
    TAKE(TTransponderRec, Byte12, t, all);
    TAKE(TTransponderRec, Byte13, t, all);
    TAKE(TTransponderRec, Byte15, t, all);
    TAKE(TTransponderRec, Byte16, t, all);
    TAKE(TTransponderRec, Byte17, t, all);
    TAKE(TTransponderRec, Byte18, t, all);
    TAKE(TTransponderRec, Packed19, t, all);
    TAKE(TTransponderRec, Data24, t, all);
    // Replaces the byte just taken by a vote on its low six bits: 0x45, 0x85 and 0x03 count as 5,
    // 5 and 3, so 5 wins. The top two bits stay 0 until putTuning calls setVertical.
    std::vector<uint8_t> low;
    for (const TTransponderRec* r : all) low.push_back(r->Packed19[1] & 0x3F);
    t.Packed19[1] = mostCommon(std::move(low));
    return t;
}

#undef TAKE

// Uses the same PID tests as isTv and isRadio, so an accepted channel is later counted as the kind
// it was asked for.
AddChannelRefusal checkKind(const NewChannelRequest& q) {
    if (!q.radio) return q.videoPid != 0 ? AddChannelRefusal::None : AddChannelRefusal::TvWithoutVideo;
    if (q.videoPid != 0) return AddChannelRefusal::RadioWithVideo;
    if (q.audioPid == 0 && q.ac3Pid == 0) return AddChannelRefusal::RadioWithoutAudio;
    return AddChannelRefusal::None;
}

AddChannelRefusal checkTuning(const TChannelDb& db, const NewTuning& tuning) {
    // Index 0 is refused like one past the end: with five satellites, 1 to 4 pass.
    if (tuning.satellite == 0 || tuning.satellite >= db.SatelliteCount())
        return AddChannelRefusal::NoSuchSatellite;
    if (!FrequencyLimitsMhz.holds(tuning.frequencyMhz)) return AddChannelRefusal::FrequencyOutOfRange;
    if (!SymbolRateLimits.holds(tuning.symbolRate)) return AddChannelRefusal::SymbolRateOutOfRange;
    return AddChannelRefusal::None;
}

// The transponder the channel goes on, or the refusal; `added` when it is to be made.
AddChannelRefusal chooseTransponder(const TChannelDb& db, const NewChannelRequest& q, unsigned& tp,
                                    bool& added) {
    added = false;
    // An index given in the request decides alone; the tuning is then neither checked nor used.
    if (q.transponder >= 0) {
        if (static_cast<unsigned>(q.transponder) >= db.TransponderCount())
            return AddChannelRefusal::NoSuchTransponder;
        tp = static_cast<unsigned>(q.transponder);
        return AddChannelRefusal::None;
    }
    if (const AddChannelRefusal r = checkTuning(db, q.tuning); r != AddChannelRefusal::None) return r;
    if (const int existing = ExistingTransponder(db, q.tuning); existing >= 0) {
        tp = static_cast<unsigned>(existing);
        return AddChannelRefusal::None;
    }
    // A full table refuses only a tuning that no transponder has, since a match has already
    // returned above.
    if (db.TransponderCount() >= MaxTransponders) return AddChannelRefusal::TranspondersFull;
    tp = db.TransponderCount();
    added = true;
    return AddChannelRefusal::None;
}

// An empty table gives 0, so its first channel gets number 1.
unsigned highestNumber(const TChannelDb& db) {
    unsigned highest = 0;
    for (unsigned c = 0; c < db.ChannelCount(); ++c)
        highest = std::max<unsigned>(highest, db.Channels[c].Number);
    return highest;
}

// tp must equal the transponder count, as chooseTransponder sets it for a new one: the count
// becomes tp + 1, so a smaller tp would cut the table short.
void putTuning(TChannelDb& db, unsigned tp, const NewTuning& tuning) {
    TTransponderRec t = transponderTemplate(db);
    t.FrequencyKhz = tuning.frequencyMhz * 1000;
    t.SymbolRate = tuning.symbolRate;
    t.SatIndex = static_cast<uint8_t>(tuning.satellite);
    setVertical(t, tuning.vertical);
    db.PutTransponder(&t, static_cast<uint16_t>(tp));
    db.SetTransponderCount(static_cast<uint16_t>(tp + 1));
}

}  // namespace

int ExistingTransponder(const TChannelDb& db, const NewTuning& tuning) {
    for (unsigned t = 0; t < db.TransponderCount(); ++t) {
        const TTransponderRec& r = db.Transponders[t];
        // The stored frequency is cut to whole MHz, so 11747500 kHz matches a request for 11747.
        // The first match is taken.
        if (r.SatIndex == tuning.satellite && r.FrequencyKhz / 1000 == tuning.frequencyMhz &&
            r.SymbolRate == tuning.symbolRate && isVertical(r) == tuning.vertical)
            return static_cast<int>(t);
    }
    return -1;
}

AddChannelRefusal AddChannelBlocked(const TChannelDb& db) {
    if (db.ChannelCount() >= MaxChannels) return AddChannelRefusal::ChannelsFull;
    // Satellite 0 cannot be chosen, so with fewer than two satellites there is none for a new
    // transponder.
    if (db.TransponderCount() == 0 && db.SatelliteCount() < 2) return AddChannelRefusal::NoSuchSatellite;
    return AddChannelRefusal::None;
}

AddChannelRefusal CheckNewChannel(const TChannelDb& db, const NewChannelRequest& q) {
    if (db.ChannelCount() >= MaxChannels) return AddChannelRefusal::ChannelsFull;
    // A NUL inside the name is refused too, since storeName stops at the first one and would lose
    // the rest.
    if (q.name.size() > ChannelNameLength || q.name.find('\0') != std::string::npos)
        return AddChannelRefusal::NameTooLong;
    if (const AddChannelRefusal r = checkKind(q); r != AddChannelRefusal::None) return r;
    // Past this point highest + 1 fits the 16-bit Number; from 65535 it would wrap to 0. Gaps
    // below the highest number are not used.
    if (highestNumber(db) >= 0xFFFF) return AddChannelRefusal::NoFreeNumber;
    unsigned tp = 0;
    bool added = false;
    return chooseTransponder(db, q, tp, added);
}

AddedChannel AddChannel(TChannelDb& db, const NewChannelRequest& q) {
    AddedChannel result;
    result.refusal = CheckNewChannel(db, q);
    if (result.refusal != AddChannelRefusal::None) return result;
    const unsigned highest = highestNumber(db);
    unsigned tp = 0;
    // The result can be ignored: db is unchanged since CheckNewChannel got None from the same
    // call, so this repeats its choice to fetch tp and newTransponder.
    chooseTransponder(db, q, tp, result.newTransponder);

    // The template is counted before the new records join the tables.
    const ChannelTemplate t = channelTemplate(db, q.radio);
    if (result.newTransponder) putTuning(db, tp, q.tuning);
    TChannelRec r = t.rec;
    r.Number = static_cast<uint16_t>(highest + 1);
    r.ServiceId = q.serviceId;
    r.VideoPid = q.videoPid;
    r.AudioPid = q.audioPid;
    r.Ac3Pid = q.ac3Pid;
    r.PcrPid = q.pcrPid;
    r.TtxPid = q.ttxPid;
    r.PmtPid = q.pmtPid;
    r.Ca = q.ca;
    storeName(r.Name, q.name.c_str(), ChannelNameLength);
    setTpIndex(r, tp);
    const auto index = static_cast<uint16_t>(db.ChannelCount());
    db.PutChannel(&r, index);
    db.SetChannelCount(static_cast<uint16_t>(index + 1));
    // Both branches write the flag, so whatever stood at this index before does not carry over to
    // the new channel.
    if (t.bitA)
        db.SetBitA(index);
    else
        db.ClearBitA(index);
    if (t.bitB)
        db.SetBitB(index);
    else
        db.ClearBitB(index);
    result.channel = index;
    return result;
}

// The limits are spelled out in these texts, so they must change along with MaxChannels,
// MaxTransponders, ChannelNameLength, FrequencyLimitsMhz and SymbolRateLimits. Without a default
// case a compiler can warn about an enumerator that has no text; the return after the switch
// covers values outside the enumeration.
std::string_view AddChannelRefusalText(AddChannelRefusal refusal) {
    switch (refusal) {
        case AddChannelRefusal::None: return {};
        case AddChannelRefusal::ChannelsFull: return "the channel table is full (4000 channels)";
        case AddChannelRefusal::TranspondersFull:
            return "the transponder table is full (600 transponders): choose one of the file's";
        case AddChannelRefusal::NoSuchTransponder: return "the file has no such transponder";
        case AddChannelRefusal::NoSuchSatellite: return "the file has no such satellite";
        case AddChannelRefusal::FrequencyOutOfRange: return "the frequency is not within 925 to 13875 MHz";
        case AddChannelRefusal::SymbolRateOutOfRange:
            return "the symbol rate is not within 1000 to 45000 kS/s";
        case AddChannelRefusal::TvWithoutVideo: return "a TV channel needs a video PID";
        case AddChannelRefusal::RadioWithVideo: return "a radio channel has no video PID";
        case AddChannelRefusal::RadioWithoutAudio: return "a radio channel needs an audio or AC-3 PID";
        case AddChannelRefusal::NameTooLong: return "the name is longer than 23 characters";
        case AddChannelRefusal::NoFreeNumber: return "no channel number is free after 65535";
    }
    return {};
}
