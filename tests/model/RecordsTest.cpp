// Records, bit fields and the plain accessors of the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/ChannelDb.h"
#include "tests/support/DbSetup.h"

namespace {

std::unique_ptr<TChannelDb> newDb() { return std::make_unique<TChannelDb>(); }

// Each write starts from a word with the surrounding bits set, since a setter that cleared too
// much would pass unnoticed on a zero word.
TEST(Records, PackedWordFieldsLeaveEveryOtherBitAlone) {
    TChannelRec r{};
    r.Packed61 = 0xFFFFF800u;  // bits 11-31 set, TpIndex 0
    setTpIndex(r, 5);
    EXPECT_EQ(uint32_t{r.Packed61}, 0xFFFFF805u);
    EXPECT_EQ(tpIndex(r), 5u);

    r.Packed61 = 0xFFFFFFFFu;
    // Field11 is 14 bits wide, bits 11 to 24, which is the mask 0x01FFF800. Clearing it from all
    // ones leaves 0xFE0007FF, and writing 0x3FFF, its largest value, restores the word.
    setField11(r, 0);
    EXPECT_EQ(uint32_t{r.Packed61}, 0xFE0007FFu);  // bits 0-10 and 25-31 untouched
    setField11(r, 0x3FFF);
    EXPECT_EQ(uint32_t{r.Packed61}, 0xFFFFFFFFu);

    // Bit 24, the top bit of Field11, is bit 0 of byte 64.
    TChannelRec s{};
    // Bit 13 of the field is bit 11 + 13 = 24 of the word. The word starts at byte 61 and is
    // stored low byte first, so that bit lands in byte 61 + 3 = 64.
    setField11(s, 1u << 13);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&s);
    EXPECT_EQ(bytes[64], 0x01);
}

// One starting byte, how it reads, and what it becomes after writing vertical and after writing
// horizontal.
struct PolarisationCase {
    uint8_t byte20;
    bool vertical;
    uint8_t afterSetV;
    uint8_t afterSetH;
};
class TransponderPolarisation : public testing::TestWithParam<PolarisationCase> {};

// Reading and writing are not symmetric: either of the two bits reads as vertical, while writing
// clears both and sets only bit 6 for vertical. A byte of 0x80 thus reads vertical and becomes
// 0x40 when vertical is written.
TEST_P(TransponderPolarisation, ReadsAndWritesBits6And7OfByte20Only) {
    const PolarisationCase c = GetParam();
    TTransponderRec t{};
    t.Packed19[1] = c.byte20;
    EXPECT_EQ(isVertical(t), c.vertical);
    setVertical(t, true);
    EXPECT_EQ(t.Packed19[1], c.afterSetV);
    // Puts the starting byte back, so the horizontal write is tested on it and not on the result
    // of the vertical write.
    t.Packed19[1] = c.byte20;
    setVertical(t, false);
    EXPECT_EQ(t.Packed19[1], c.afterSetH);
}

INSTANTIATE_TEST_SUITE_P(Byte20, TransponderPolarisation,
                         testing::Values(PolarisationCase{0x3F, false, 0x7F, 0x3F},
                                         PolarisationCase{0x40, true, 0x40, 0x00},
                                         PolarisationCase{0x80, true, 0x40, 0x00},
                                         PolarisationCase{0xC0, true, 0x40, 0x00},
                                         PolarisationCase{0xFF, true, 0x7F, 0x3F}));

// The count occupies nine bits from bit 10. Starting from all ones also proves that the old count
// is cleared: merely adding in the bits of 3 would leave 511.
TEST(Records, SatelliteCountKeepsTheHeaderWordsOtherBits) {
    TSatTableHeader h{};
    h.Packed = 0xFFFFFFFFu;
    setSatCount(h, 3);
    EXPECT_EQ(satCount(h), 3u);
    EXPECT_EQ(h.Packed & ~(0x1FFu << 10), 0xFFFFFFFFu & ~(0x1FFu << 10));
}

// Fixes the layout of the packed word: polarisation at bit 0, Bit2 at 2, system from 3, FEC from
// 7, pilot at 11 and satellite id from 12 to 20. Moving a field would change how stored entries
// read.
TEST(Records, ScanTpFieldsSitAtTheirBits) {
    TScanTpRec e{};
    setPolarisation(e, 1);
    setBit2(e, 1);
    setSystemCode(e, 2);
    setFec(e, 10);
    setPilot(e, 1);
    setSatId(e, 0x1FF);
    EXPECT_EQ(uint32_t{e.Packed}, 0x1u | 0x4u | (2u << 3) | (10u << 7) | (1u << 11) | (0x1FFu << 12));
    // Fills the eleven bits above the satellite id, then clears the id. The fields on both sides
    // of it, Spare21 and FEC, must keep their values.
    setSpare21(e, 0x7FF);
    setSatId(e, 0);
    EXPECT_EQ(satId(e), 0u);
    EXPECT_EQ(spare21(e), 0x7FFu);
    EXPECT_EQ(fec(e), 10u);
}

TEST(Tables, StartEmptyWithTheInitialSettings) {
    auto db = newDb();
    EXPECT_EQ(db->ChannelCount(), 0u);
    EXPECT_EQ(db->TransponderCount(), 0u);
    EXPECT_EQ(db->SatelliteCount(), 0u);
    EXPECT_EQ(db->Settings.StartView, 1);
    EXPECT_EQ(db->CurrentChannel(), 1u);
    EXPECT_EQ(db->ListMode(), 0);
    // The three bytes are joined with OR, so the result is zero only if each of them is.
    EXPECT_EQ(db->Settings.Byte8 | db->Settings.Byte9 | db->Settings.Byte10, 0);
}

TEST(Tables, ChannelRoundTripsEveryByte) {
    auto db = newDb();
    TChannelRec in;
    auto* bytes = reinterpret_cast<uint8_t*>(&in);
    // Two bytes of this pattern are equal only when they lie a multiple of 256 apart, so a dropped
    // or shifted byte shows up in the comparison.
    for (unsigned i = 0; i < sizeof in; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    // Put takes the record first and the index second; Get takes them the other way round.
    db->PutChannel(&in, 17);
    TChannelRec out{};
    db->GetChannel(17, &out);
    EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
    EXPECT_EQ(db->ChannelCount(), 0u) << "a put never changes the count";
}

// Reads outside a table must overwrite the caller's record with an empty one, so a caller never
// goes on with stale data. Writes outside it and null pointers are ignored.
TEST(Tables, IndexesOutsideATableAreNeverTouched) {
    auto db = newDb();
    TChannelRec c;
    // The filler differs from zero, so the zeros expected below can only come from the call.
    std::memset(&c, 0xAB, sizeof c);
    db->GetChannel(MaxChannels, &c);
    EXPECT_EQ(c.Number, 0) << "a slot outside the table reads as an empty record";
    db->GetChannel(-1, &c);
    EXPECT_EQ(uint32_t{c.Packed61}, 0u);
    TTransponderRec t;
    std::memset(&t, 0xAB, sizeof t);
    db->GetTransponder(MaxTransponders, &t);
    EXPECT_EQ(uint32_t{t.FrequencyKhz}, 0u);
    // No check follows these calls; they pass by returning without touching memory outside the
    // tables.
    db->PutChannel(&c, MaxChannels);
    db->PutTransponder(&t, MaxTransponders);
    db->GetChannel(0, nullptr);
    db->PutChannel(nullptr, 0);
}

// A count that is too large is cut to the capacity and not refused, so loops that run up to the
// count stay inside the arrays.
TEST(Tables, CountsNeverExceedTheCapacity) {
    auto db = newDb();
    db->SetChannelCount(65535);
    db->SetTransponderCount(601);
    EXPECT_EQ(db->ChannelCount(), MaxChannels);
    EXPECT_EQ(db->TransponderCount(), MaxTransponders);
}

TEST(Tables, SetCurrentChannelClearsTheUpperHalf) {
    auto db = newDb();
    // 4660 is 0x1234. A setter that wrote only the low 16 bits would leave 0xFFFF1234 in the row.
    db->Settings.CurrentRow = 0xFFFF0000u;
    db->SetCurrentChannel(4660);
    EXPECT_EQ(db->CurrentChannel(), 4660u);
}

TEST(Tables, ReleaseTablesFreesBothArraysAndClearsTheirHeaders) {
    // Releasing must also work when no satellites or scan transponders were ever loaded.
    auto fresh = newDb();
    fresh->ReleaseTables();
    EXPECT_EQ(fresh->SatelliteCount(), 0u);

    auto db = newDb();
    dbsetup::setSatellites(*db, {{130, "Astra"}});
    dbsetup::setScanTps(*db, {dbsetup::makeScanTp(130, 11000)});
    // Sets the header bits above the satellite count. Unlike setSatCount, which keeps them, a
    // release has to clear the whole word.
    db->SatHeader.Packed |= 0xFFF80000u;
    db->ScanTpHeader.Word0 = 9;
    db->ReleaseTables();
    EXPECT_TRUE(db->Satellites.empty());
    EXPECT_TRUE(db->ScanTps().empty());
    EXPECT_EQ(uint32_t{db->SatHeader.Packed}, 0u);
    EXPECT_EQ(uint32_t{db->ScanTpHeader.Word0 | db->ScanTpHeader.Count}, 0u);
    EXPECT_EQ(db->SatelliteCount(), 0u);
    // With no array left there is nothing to index, and the call reports that as -1.
    EXPECT_EQ(db->IndexScanTps(), -1);
}

TEST(Tables, CopyIsAWholeIndependentDatabase) {
    auto db = newDb();
    dbsetup::addTvChannels(*db, {1, 2});
    dbsetup::setSatellites(*db, {{128, "Astra"}});
    // The list is added before the copy, so list 0 exists in both databases and the count of 0
    // below shows that the later addition did not reach the copy.
    db->AddFavList();
    auto copy = std::make_unique<TChannelDb>(*db);
    db->AddSatellite("Hotbird");
    db->SetChannelNumber(0, 9);
    db->AddToFav(0, 1);
    // Two satellites are the placeholder at position 0 and Astra; Hotbird exists only in the
    // source.
    EXPECT_EQ(copy->SatelliteCount(), 2u);
    EXPECT_EQ(copy->ChannelNumber(0), 1);
    EXPECT_EQ(copy->FavCount(0), 0u);
    EXPECT_EQ(copy->ChannelCount(), 2u);
}

// Channel c is bit 0x80 >> (c % 8) of byte c / 8: channel 9 is 0x40 in byte 1, and channel 3999 is
// 0x01 in byte 499.
TEST(Tables, BitSetsUseTheMostSignificantBitForTheFirstChannelOfAByte) {
    auto db = newDb();
    db->SetBitA(0);
    db->SetBitA(9);
    db->SetBitB(3999);
    EXPECT_EQ(db->BitsA.Bytes[0], 0x80);
    EXPECT_EQ(db->BitsA.Bytes[1], 0x40);
    EXPECT_EQ(db->BitsB.Bytes[499], 0x01);
    // The test returns the masked bit and not 1, so callers may only compare the result with zero.
    EXPECT_EQ(db->TestBitA(9), 0x40u);
    EXPECT_EQ(db->TestBitB(9), 0u);
    db->ClearBitA(9);
    EXPECT_EQ(db->BitsA.Bytes[1], 0x00);
    EXPECT_EQ(db->BitsA.Bytes[0], 0x80) << "clearing one flag keeps its neighbours";
    db->SetBitA(4000);  // outside the set: ignored
    EXPECT_EQ(db->TestBitA(4000), 0u);
}

}  // namespace
