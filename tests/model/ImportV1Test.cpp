// The version-1 import: wide records narrowed, EUROBIRD9 inserted at index 30, saved again as version 3.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

using dbfile::DbFileBuilder;
using dbfile::Section;
using dbfile::writeLe;

namespace {

// Builds version-1 images in memory, loads them and checks the tables they leave in the database.
// A test takes the fixture's builder, may replace a section with hand-written bytes, and passes
// the built image through load() into db(), where a return of 0 means success. Tests about
// leftover state load two files into one database, and some compare with a separate TChannelDb, so
// that a difference can be traced to the version or to the earlier load.
int load(TChannelDb& db, const std::vector<uint8_t>& image) {
    return db.LoadFromBytes(image.data(), image.size());
}

// A version-1 satellite section with the given ids.
std::vector<uint8_t> v1Satellites(const std::vector<uint32_t>& ids) {
    // Eight header bytes, then 48 bytes per satellite, so record 1 starts at 56. The zero fill
    // ends each name and leaves everything but id and name at 0, so a nonzero position found after
    // loading cannot come from these bytes.
    std::vector<uint8_t> b(8 + 48 * ids.size(), 0);
    // The count sits from bit 10 upward: 128 satellites are written as 0x20000.
    writeLe(b, 0, static_cast<uint32_t>(ids.size()) << 10);
    for (unsigned i = 0; i < ids.size(); ++i) {
        writeLe(b, 8 + 48 * i, ids[i]);
        const std::string name = "V1 SAT " + std::to_string(ids[i]);
        std::memcpy(&b[8 + 48 * i + 4], name.c_str(), name.size());
    }
    return b;
}

std::vector<uint32_t> idsFrom0(unsigned n) {
    std::vector<uint32_t> ids(n);
    for (unsigned i = 0; i < n; ++i) ids[i] = i;
    return ids;
}

}  // namespace

class ImportV1Test : public DbTest {
  protected:
    // Forty satellites include positions 30 to 39, at and past the insertion point, so shifted
    // references can be tested.
    DbFileBuilder v1() { return std::move(DbFileBuilder().version(1).satellites(40)); }
};

TEST_F(ImportV1Test, InsertsEurobird9AtIndex30AndTakesBuiltinPositionsInTenths) {
    ASSERT_EQ(load(db(), v1().section(Section::Satellites, v1Satellites(idsFrom0(128))).build()), 0)
        << db().LastError();
    ASSERT_EQ(db().SatelliteCount(), 129u);
    // The file holds ids 0 to 127, so 128 can only be the inserted entry: index 29 keeps id 29,
    // index 30 has 128 and index 31 has id 30.
    for (unsigned i = 0; i < 129; ++i) {
        const uint32_t id = db().Satellites[i].Id;
        EXPECT_EQ(id, i < 30 ? i : (i == 30 ? 128 : i - 1)) << "entry " << i;
    }
    EXPECT_EQ(db().SatelliteName(30), "EUROBIRD9");
    EXPECT_EQ(db().SatelliteName(1), "V1 SAT 1");
    // Positions are tenths of a degree with west negative, so 90 is 9.0 E. They are found by id,
    // not by index: entry 49 must have the position of id 48.
    EXPECT_EQ(int{db().Satellites[30].Position}, 90);
    EXPECT_EQ(int{db().Satellites[1].Position}, 750);    // ABS1, 75.0 E
    EXPECT_EQ(int{db().Satellites[49].Position}, 130);   // id 48, HOTBIRD, 13.0 E
    EXPECT_EQ(int{db().Satellites[7].Position}, -1073);  // ANIK_F1_C, 107.3 W
    EXPECT_EQ(int{db().Satellites[125].Position}, -8);   // THOR2/3, 0.8 W
}

TEST_F(ImportV1Test, UnknownSatelliteIdGetsTheEmptyRowsPosition) {
    std::vector<uint32_t> ids = idsFrom0(40);
    ids[5] = 400;
    ASSERT_EQ(load(db(), v1().section(Section::Satellites, v1Satellites(ids)).build()), 0);
    EXPECT_EQ(db().Satellites[5].Id, 400u);
    EXPECT_EQ(int{db().Satellites[5].Position}, 0);
    EXPECT_EQ(db().Satellites[5].Word34, 0);
    // The lookup turns an id into a built-in row and answers 0 when nothing matches. Id 128 has
    // row 30, which puts id 30 in row 31, the order the import produces.
    EXPECT_EQ(TChannelDb::FindBuiltinSatellite(400), 0);
    EXPECT_EQ(TChannelDb::FindBuiltinSatellite(128), 30);
    EXPECT_EQ(TChannelDb::FindBuiltinSatellite(30), 31);
}

TEST_F(ImportV1Test, AppendsTheFifteenEurobird9TranspondersInTheirRun) {
    ASSERT_EQ(load(db(), v1().satellites(40)
                             .scanTps(0)
                             .section(Section::ScanTps,
                                      [] {
                                          // A 12-byte header with the count at offset 4, then 8
                                          // bytes per entry: the frequency in the first two, a
                                          // packed word in the last four.
                                          std::vector<uint8_t> b(12 + 10 * 8, 0);
                                          writeLe(b, 4, 10);
                                          for (unsigned e = 0; e < 10; ++e) {
                                              writeLe(b, 12 + 8 * e, 11000 + e, 2);
                                              writeLe(b, 12 + 8 * e + 4, (1u + e % 3) << 12 | 1u << 2);
                                          }
                                          return b;
                                      }())
                             .build()),
              0)
        << db().LastError();
    // The ten file entries stay in front, so the added ones fill indexes 10 to 24 and the header
    // count must cover both.
    EXPECT_EQ(db().ScanTpHeader.Count, 25u);
    const uint32_t expected[15] = {0x80295, 0x80294, 0x80295, 0x80294, 0x80115, 0x80114, 0x80115, 0x80114,
                                   0x80114, 0x80115, 0x80114, 0x80114, 0x80295, 0x80114, 0x80114};
    for (unsigned e = 0; e < 15; ++e) EXPECT_EQ(uint32_t{db().ScanTps()[10 + e].Packed}, expected[e]) << e;
    EXPECT_EQ(uint16_t{db().ScanTps()[10].FrequencyMhz}, 11727);
    EXPECT_EQ(uint16_t{db().ScanTps()[18].SymbolRate}, 18613);
    EXPECT_EQ(db().ScanTpCount(30), 15u);
    EXPECT_EQ(dbsetup::listFrequencies(db(), 30).back(), 12092);
}

// Every field lands where the version-3 record keeps it; the version-1 builder marks skipped bytes and
// the bits above each field's width, so a field read from the wrong place or unmasked shows up.
TEST_F(ImportV1Test, ChannelsAndTranspondersMatchTheSameRecordsReadFromVersion3) {
    auto v3 = std::make_unique<TChannelDb>();
    const auto same = [](DbFileBuilder b) {
        // Thirty satellites fill positions 0 to 29, all below the insertion point, so references
        // need no shift and the records of both versions can be compared byte for byte.
        return std::move(b.channels(5, 2).transponders(6).satellites(30));
    };
    ASSERT_EQ(load(*v3, same(DbFileBuilder().version(3)).build()), 0);
    ASSERT_EQ(load(db(), same(v1()).build()), 0) << db().LastError();
    ASSERT_EQ(db().ChannelCount(), 7u);
    for (unsigned c = 0; c < 7; ++c) {
        TChannelRec expected = v3->Channels[c];
        // The one part where the versions may differ: the import zeroes it, so the expectation
        // does too, in a copy that leaves v3 as loaded.
        std::memset(expected.Tail65, 0, sizeof expected.Tail65);
        EXPECT_EQ(std::memcmp(&db().Channels[c], &expected, sizeof expected), 0) << "channel " << c;
    }
    ASSERT_EQ(db().TransponderCount(), 6u);
    for (unsigned t = 0; t < 6; ++t) {
        EXPECT_EQ(std::memcmp(&db().Transponders[t], &v3->Transponders[t], sizeof(TTransponderRec)), 0) << t;
        EXPECT_EQ(db().Transponders[t].Byte18, 1);
    }
}

TEST_F(ImportV1Test, ChannelTakesOnlyTheLow11BitsAsTransponder) {
    DbFileBuilder b = v1().channels(1);
    auto channels = b.sectionBytes(Section::Channels);
    // Only 0x1234 & 0x7FF = 0x234 may remain; bit 12 is set to show that higher bits are dropped.
    writeLe(channels, 44, 0x1234);
    ASSERT_EQ(load(db(), b.section(Section::Channels, channels).build()), 0);
    EXPECT_EQ(tpIndex(db().Channels[0]), 0x234u);
}

// The channel slot may hold a version-3 record's tail from an earlier load; version 1 has none.
TEST_F(ImportV1Test, ClearsTheTailAnEarlierFileLeftInTheSlot) {
    ASSERT_EQ(load(db(), DbFileBuilder().version(3).channels(2).build()), 0);
    ASSERT_EQ(load(db(), v1().channels(2).build()), 0);
    for (uint8_t b : db().Channels[1].Tail65) EXPECT_EQ(b, 0);
}

TEST_F(ImportV1Test, ForcesListMode2AndTheTvView) {
    DbFileBuilder b = v1().channels(3, 2);
    auto settings = b.sectionBytes(Section::Settings);
    // Makes channel 4 current, a radio channel, since 0 to 2 are TV and 3 and 4 radio. The load
    // keeps it although the view lists only TV channels.
    writeLe(settings, 4, 4);
    ASSERT_EQ(load(db(), b.section(Section::Settings, settings).build()), 0);
    EXPECT_EQ(db().Settings.StartView, 5);
    EXPECT_EQ(db().ListMode(), 2);
    EXPECT_EQ(db().CurrentChannel(), 4u);
    EXPECT_EQ(db().Settings.Byte8, 0x08);
    EXPECT_EQ(db().Settings.Byte10, 0x0A);
    EXPECT_EQ(dbsetup::viewChannels(db()), (std::vector<uint16_t>{0, 1, 2}));
}

// References by position follow their satellite past the inserted EUROBIRD9.
TEST_F(ImportV1Test, SatelliteReferencesAt30AndAboveMoveUpOne) {
    DbFileBuilder b = v1().transponders(2);
    auto tps = b.sectionBytes(Section::Transponders);
    // Each version-1 transponder takes 180 bytes with the satellite position at byte 20. Position
    // 29 is the last that stays, 30 the first that moves.
    tps[20] = 29;
    tps[180 + 20] = 30;
    auto index = b.sectionBytes(Section::SatIndex);
    writeLe(index, 0, 29);
    writeLe(index, 4, 30);
    writeLe(index, 8, 39);
    auto entries = b.sectionBytes(Section::SatEntries);
    // Entries of 4 bytes follow a 4-byte head, with the satellite position first, so entry 1 is at
    // byte 8 and entry 8 at byte 36.
    entries[4] = 29;
    entries[8] = 35;
    entries[4 + 4 * 8] = 31;  // entry 8, which entry 9 copies
    ASSERT_EQ(load(db(), b.section(Section::Transponders, tps)
                             .section(Section::SatIndex, index)
                             .section(Section::SatEntries, entries)
                             .build()),
              0)
        << db().LastError();
    EXPECT_EQ(db().Transponders[0].SatIndex, 29);
    EXPECT_EQ(db().Transponders[1].SatIndex, 31);
    EXPECT_EQ(db().SatIndex.Entries[0], 29u);
    EXPECT_EQ(db().SatIndex.Entries[1], 31u);
    EXPECT_EQ(db().SatIndex.Entries[2], 40u);
    EXPECT_EQ(db().SatEntries.Entries[0].SatIndex, 29);
    EXPECT_EQ(db().SatEntries.Entries[1].SatIndex, 36);
    EXPECT_EQ(db().SatEntries.Entries[8].SatIndex, 32);
    // Entry 9 must show one shift, 31 to 32; moving the position again after the copy would give
    // 33.
    EXPECT_EQ(db().SatEntries.Entries[9].SatIndex, 32);
    // The satellite named before and after is the same one.
    EXPECT_EQ(db().SatelliteName(db().Transponders[1].SatIndex), "SAT 030");
}

// With the first byte 1 the entries still come from this file alone.
TEST_F(ImportV1Test, SatelliteEntryTableDoesNotDependOnTheFileBefore) {
    DbFileBuilder b = v1();
    auto entries = b.sectionBytes(Section::SatEntries);
    entries[0] = 1;
    // The same bytes go into a used and a fresh database, so a difference between their entries
    // can only come from the earlier file.
    const auto image = b.section(Section::SatEntries, entries).build();
    ASSERT_EQ(load(db(), DbFileBuilder().version(3).satellites(10).build()), 0);
    ASSERT_EQ(load(db(), image), 0);
    const SatEntryTable afterOther = db().SatEntries;
    auto fresh = std::make_unique<TChannelDb>();
    ASSERT_EQ(load(*fresh, image), 0);
    EXPECT_EQ(std::memcmp(&afterOther.Entries, &fresh->SatEntries.Entries, sizeof afterOther.Entries), 0);
    EXPECT_EQ(fresh->SatEntries.Byte0, 1);
    EXPECT_EQ(std::memcmp(&fresh->SatEntries.Entries[9], &fresh->SatEntries.Entries[8], 4), 0);
    EXPECT_EQ(fresh->SatEntries.Entries[8].Byte1, 9);
    EXPECT_EQ(fresh->SatEntries.Word2, 0);
}

TEST_F(ImportV1Test, IsSavedAsVersion3AndReadsBackTheSame) {
    ASSERT_EQ(load(db(), v1().channels(4, 1).transponders(3).scanTps(2).favLists(2, 3).build()), 0);
    EXPECT_EQ(db().Version, 1u);
    std::vector<uint8_t> first;
    ASSERT_EQ(db().SaveToBytes(first), 0);
    EXPECT_EQ(dbfile::readLe(first, 0), 3u);
    // Three transponders of 88 bytes, 5 channels of 72, 41 satellites of 40, and 8-byte scan
    // entries: two for each of 39 satellites plus the 15 added. With the fixed 13906 bytes that
    // makes 16914.
    EXPECT_EQ(first.size(), 13906u + 3 * 88 + 5 * 72 + 41 * 40 + (39 * 2 + 15) * 8);
    auto again = std::make_unique<TChannelDb>();
    ASSERT_EQ(load(*again, first), 0) << again->LastError();
    // Saving the re-read database must reproduce the first save byte for byte; a second insertion
    // of EUROBIRD9, for example, would show here.
    std::vector<uint8_t> second;
    ASSERT_EQ(again->SaveToBytes(second), 0);
    EXPECT_TRUE(first == second);
}
