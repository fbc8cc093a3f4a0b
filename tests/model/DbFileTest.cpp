// Reading and writing file images of versions 2 and 3: byte-exact round trips and all-or-nothing refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "tests/support/DbFileBuilder.h"
#include "tests/support/DbSetup.h"
#include "tests/support/DbTest.h"

using dbfile::DbFileBuilder;
using dbfile::readLe;
using dbfile::Section;
using dbfile::writeLe;

namespace {

// EXPECT is used because ASSERT needs a function returning void. A failed save is recorded with
// its reason and the test goes on with whatever out holds.
std::vector<uint8_t> saved(TChannelDb& db) {
    std::vector<uint8_t> out;
    EXPECT_EQ(db.SaveToBytes(out), 0) << db.LastError();
    return out;
}

int load(TChannelDb& db, const std::vector<uint8_t>& image) {
    return db.LoadFromBytes(image.data(), image.size());
}

}  // namespace

struct RoundTripCase {
    const char* name;
    uint32_t version;
    unsigned tv, radio, transponders, satellites, scanPerSat, lists, members;
};

// DbTest is already a fixture, so the parameter comes in through WithParamInterface; TestWithParam
// would add testing::Test as a base a second time.
class RoundTripTest : public DbTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, SavesBackTheBytesItLoaded) {
    const RoundTripCase& c = GetParam();
    const auto image = DbFileBuilder()
                           .version(c.version)
                           .channels(c.tv, c.radio)
                           .transponders(c.transponders)
                           .satellites(c.satellites)
                           .scanTps(c.scanPerSat)
                           .favLists(c.lists, c.members)
                           .build();
    ASSERT_EQ(load(db(), image), 0) << db().LastError();
    EXPECT_EQ(db().Version, c.version);
    EXPECT_EQ(db().ChannelCount(), c.tv + c.radio);
    EXPECT_EQ(db().TransponderCount(), c.transponders);
    EXPECT_EQ(db().SatelliteCount(), c.satellites);
    const auto out = saved(db());
    // std::mismatch below walks the image for out.size() bytes, so the sizes must be equal before
    // it runs; hence ASSERT. Comparing with EXPECT_TRUE gives the first differing offset on
    // failure in place of a dump of both vectors.
    ASSERT_EQ(out.size(), image.size());
    EXPECT_TRUE(out == image) << "first difference at byte "
                              << std::mismatch(out.begin(), out.end(), image.begin()).first - out.begin();
}

// The full cases sit on the limits: 3000 + 1000 channels are the 4000 of the channel table, with
// 600 transponders, 256 satellites and 20 lists of 100 members. Each size runs in both versions,
// since their channel records differ in length.
INSTANTIATE_TEST_SUITE_P(Files, RoundTripTest,
                         testing::Values(RoundTripCase{"EmptyV3", 3, 0, 0, 0, 0, 0, 0, 0},
                                         RoundTripCase{"EmptyV2", 2, 0, 0, 0, 0, 0, 0, 0},
                                         RoundTripCase{"SmallV3", 3, 3, 2, 4, 5, 3, 2, 3},
                                         RoundTripCase{"SmallV2", 2, 3, 2, 4, 5, 3, 2, 3},
                                         RoundTripCase{"FullV3", 3, 3000, 1000, 600, 256, 78, 20, 100},
                                         RoundTripCase{"FullV2", 2, 3000, 1000, 600, 256, 78, 20, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// The size is the sum of the fixed parts: header 128, settings 12, favourites 4502, satellite
// index table 196, satellite entry table 48, opaque 8000, two bit sets of 500 each, and the bare
// headers of the satellite and scan transponder sections, 8 and 12. A block that changes size
// breaks this number.
TEST_F(DbTest, EmptyVersion3DatabaseIs13906Bytes) {
    ASSERT_EQ(load(db(), DbFileBuilder().version(3).satellites(0).build()), 0) << db().LastError();
    const auto out = saved(db());
    ASSERT_EQ(out.size(), 13906u);
    EXPECT_EQ(readLe(out, 0), 3u);
    EXPECT_EQ(readLe(out, 4), 13906u);
    EXPECT_EQ(readLe(out, 8), 0u);
    EXPECT_EQ(readLe(out, 12), 0u);
    EXPECT_EQ(readLe(out, 32), 8u);
    EXPECT_EQ(readLe(out, 36), 12u);
}

TEST_F(DbTest, ChannelSectionSizeFollowsTheVersion) {
    for (uint32_t version : {2u, 3u}) {
        const auto image = DbFileBuilder().version(version).channels(3).build();
        // Three channels take 3 * 68 = 204 bytes in version 2 and 3 * 72 = 216 in version 3. The
        // saved file is checked as well: it keeps the version that was loaded.
        EXPECT_EQ(readLe(image, 12), version == 2 ? 204u : 216u);
        ASSERT_EQ(load(db(), image), 0) << db().LastError();
        EXPECT_EQ(db().ChannelCount(), 3u);
        EXPECT_EQ(readLe(saved(db()), 12), version == 2 ? 204u : 216u);
    }
}

// Run-time references and reserved header bytes mean nothing in a file; they come back as 0.
TEST_F(DbTest, RunTimeFieldsAndReservedBytesAreWrittenAsZero) {
    DbFileBuilder clean;
    clean.channels(2).satellites(3).scanTps(2);
    auto image = clean.build();
    const auto sat = dbfile::sectionOffset(image, Section::Satellites);
    writeLe(image, sat + 4, 0xDEADBEEF);                                         // TSatTableHeader.Records
    // Counted from the start of the section: 8 bytes of header, 40 for the record of satellite 0,
    // then the field inside the record of satellite 1.
    writeLe(image, sat + 8 + 40 + 30, 0x1234, 2);                                // satellite 1's ScanTpBytes
    writeLe(image, sat + 8 + 40 + 36, 0xCAFE);                                   // satellite 1's ScanTps
    writeLe(image, dbfile::sectionOffset(image, Section::ScanTps) + 8, 0xBEEF);  // TScanTpHeader.Records
    writeLe(image, 100, 0x55555555);                                             // reserved header bytes
    ASSERT_EQ(load(db(), image), 0) << db().LastError();
    EXPECT_TRUE(saved(db()) == clean.build());
}

TEST_F(DbTest, ScanTransponderEntriesComeBackSorted) {
    DbFileBuilder builder;
    builder.satellites(3).scanTps(4);
    auto image = builder.build();
    const auto first = dbfile::sectionOffset(image, Section::ScanTps) + 12;
    std::vector<uint8_t> entries(image.begin() + first, image.begin() + first + 8 * 8);
    std::vector<uint8_t> reversed;
    // Turns the order of the eight entries round while the eight bytes of each stay in place, so
    // the section is well formed but unsorted. The builder itself writes them sorted, which is
    // what the save must give back.
    for (int e = 7; e >= 0; --e)
        reversed.insert(reversed.end(), entries.begin() + 8 * e, entries.begin() + 8 * e + 8);
    std::copy(reversed.begin(), reversed.end(), image.begin() + first);
    ASSERT_EQ(load(db(), image), 0) << db().LastError();
    EXPECT_TRUE(saved(db()) == builder.build());
}

TEST_F(DbTest, BytesAfterTheLastSectionAreIgnored) {
    DbFileBuilder builder;
    builder.channels(2).satellites(2);
    // Built before trailing() is called, since that call changes the builder itself.
    const auto plain = builder.build();
    ASSERT_EQ(load(db(), builder.trailing({1, 2, 3, 4, 5}).build()), 0) << db().LastError();
    EXPECT_TRUE(saved(db()) == plain);
}

// Version 2 has room for the first three bytes of the tail; the other four are cleared, not left over
// from whatever the slot held.
TEST_F(DbTest, Version2ChannelKeepsTailBytes65To67AndClearsTheRest) {
    // Four version 3 channels go in first, so that slot 1 holds a full 72-byte record. A load that
    // copied 68 bytes and cleared nothing would leave its last four bytes behind.
    ASSERT_EQ(load(db(), DbFileBuilder().version(3).channels(4).build()), 0);
    const auto v2 = DbFileBuilder().version(2).channels(2).build();
    ASSERT_EQ(load(db(), v2), 0) << db().LastError();
    const auto record = dbfile::sectionOffset(v2, Section::Channels) + 68;  // the second channel
    // A channel in memory has the 72-byte layout of version 3, whose first 68 bytes are the
    // version 2 record, so file and memory can be compared byte by byte.
    const auto* mem = reinterpret_cast<const uint8_t*>(&db().Channels[1]);
    EXPECT_EQ(std::memcmp(mem, &v2[record], 68), 0);
    for (unsigned b = 68; b < 72; ++b) EXPECT_EQ(mem[b], 0) << "byte " << b;
}

TEST_F(DbTest, LoadSelectsTheStartViewAndCountsTheLists) {
    // Channels 0 to 2 are TV, 3 and 4 radio; start view 2 selects the radio view without a call to
    // SelectView.
    ASSERT_EQ(load(db(), DbFileBuilder().channels(3, 2).favLists(2, 3).startView(2).build()), 0);
    EXPECT_EQ(dbsetup::viewChannels(db()), (std::vector<uint16_t>{3, 4}));
    EXPECT_EQ(db().FavCount(0), 3u);
    EXPECT_EQ(db().FavCount(1), 3u);
    EXPECT_EQ(db().FavCount(2), 0u);
    EXPECT_EQ(db().ScanTpCount(1), 0u);
}

TEST_F(DbTest, MissingSettingsSectionKeepsThePreviousSettings) {
    // An empty section stands for a missing one. Nothing was loaded before, so the previous
    // settings are the initial ones, with StartView 1.
    ASSERT_EQ(load(db(), DbFileBuilder().channels(2).section(Section::Settings, {}).build()), 0);
    EXPECT_EQ(db().Settings.StartView, 1);
    EXPECT_EQ(db().CurrentChannel(), 1u);
}

// A gap, a member beyond the channel table and a repeated member would each break the list operations.
TEST_F(DbTest, LoadedFavouriteListsAreMadeConsistent) {
    DbFileBuilder builder;
    builder.channels(6).favLists(1, 0);
    auto fav = builder.sectionBytes(Section::Favourites);
    // 0xFFFF is an empty slot. Of the others, 9 is beyond the six channels and the second 4 is a
    // repeat, which leaves 4, 2, 5 in their old order.
    const uint16_t slots[] = {0xFFFF, 4, 9, 2, 4, 0xFFFF, 5};
    for (unsigned s = 0; s < std::size(slots); ++s) {
        // The slot table begins at byte 502 and ends the section: 502 + 20 lists * 100 slots * 2
        // bytes = 4502. Slots are stored low byte first.
        fav[502 + 2 * s] = static_cast<uint8_t>(slots[s]);
        fav[503 + 2 * s] = static_cast<uint8_t>(slots[s] >> 8);
    }
    ASSERT_EQ(load(db(), builder.section(Section::Favourites, fav).build()), 0);
    EXPECT_EQ(dbsetup::favMembers(db(), 0), (std::vector<uint16_t>{4, 2, 5}));
    EXPECT_EQ(db().FavCount(0), 3u);
    // Once the gaps are closed the three members fill slots 0 to 2, so slot 3, which held 2 in the
    // file, must be empty.
    EXPECT_EQ(db().Fav.Slots[0][3], EmptyFavSlot);
}

// --- Refused files ---------------------------------------------------------------------------------------

struct RefusalCase {
    // image is a function, so a case's file is built when its test runs and not while the suite is
    // registered. reason is a part of the expected LastError, not the whole text.
    const char* name;
    std::function<std::vector<uint8_t>()> image;
    const char* reason;
};

class RefusalTest : public DbTest, public testing::WithParamInterface<RefusalCase> {};

// Builds a file in which one header field is overwritten. Its 31 satellites would also suit
// version 1, which takes 30 to 255, so the satellite count is not what gets the file refused.
std::vector<uint8_t> withHeader(unsigned offset, uint32_t value, unsigned width = 4, uint32_t version = 3) {
    return DbFileBuilder()
        .version(version)
        .channels(2)
        .transponders(1)
        .satellites(31)
        .headerField(offset, value, width)
        .build();
}

std::vector<uint8_t> withSection(Section s, std::vector<uint8_t> bytes, uint32_t version = 3) {
    return DbFileBuilder().version(version).channels(2).satellites(31).section(s, std::move(bytes)).build();
}

// count is what the section says and records what it holds, so the two can be made to disagree.
// The count sits above the low ten bits of the first word, and a version 1 record is 48 bytes long
// instead of 40.
std::vector<uint8_t> satellitesClaiming(unsigned count, unsigned records, uint32_t version = 3) {
    std::vector<uint8_t> b(8 + records * (version == 1 ? 48 : 40), 0);
    writeLe(b, 0, count << 10);
    return b;
}

// The database is filled first, with scan transponders and favourites too, so that a load that
// stored part of its input before failing would show. Comparing saved bytes covers the tables that
// the counts do not.
TEST_P(RefusalTest, LeavesTheDatabaseAsItWasAndSaysWhy) {
    ASSERT_EQ(
        load(db(),
             DbFileBuilder().channels(5).transponders(2).satellites(4).scanTps(2).favLists(1, 2).build()),
        0);
    const auto before = saved(db());
    const unsigned view = db().ViewCount();

    EXPECT_EQ(load(db(), GetParam().image()), -1);
    EXPECT_NE(db().LastError().find(GetParam().reason), std::string::npos) << db().LastError();
    EXPECT_EQ(db().Version, 3u);
    EXPECT_EQ(db().ChannelCount(), 5u);
    EXPECT_EQ(db().ViewCount(), view);
    EXPECT_TRUE(saved(db()) == before);
}

// Many sizes lie just past a limit: 13 bytes for the 12-byte settings, 4001 channels, 601
// transponders. Some are wrong in one version only: 72 bytes are one channel in version 3 but no
// multiple of 68, and 256 satellites load in version 3 while version 1 stops at 255.
// SizesLongerThanFile claims three channels, 216 bytes, where two are stored.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        RefusalCase{"Version4", [] { return withHeader(0, 4); }, "version word 4 is not 1, 2 or 3"},
        RefusalCase{"Version0", [] { return withHeader(0, 0); }, "version word 0"},
        RefusalCase{"ShorterThanHeader", [] { return std::vector<uint8_t>(100, 0); },
                    "shorter than its 128-byte header"},
        RefusalCase{"EmptyFile", [] { return std::vector<uint8_t>(); }, "the file of 0 bytes"},
        RefusalCase{"SizesLongerThanFile", [] { return withHeader(12, 3 * 72); }, "shorter than the"},
        RefusalCase{"ChannelsNotWholeRecords",
                    [] { return withSection(Section::Channels, std::vector<uint8_t>(100)); },
                    "channel section of 100 bytes is not a whole number of 72-byte records"},
        RefusalCase{"V2ChannelsNotWholeRecords",
                    [] { return withSection(Section::Channels, std::vector<uint8_t>(72), 2); },
                    "68-byte records"},
        RefusalCase{"TooManyChannels",
                    [] { return withSection(Section::Channels, std::vector<uint8_t>(4001 * 72)); },
                    "more than the 4000"},
        RefusalCase{"TooManyTransponders",
                    [] { return withSection(Section::Transponders, std::vector<uint8_t>(601 * 88)); },
                    "more than the 600"},
        RefusalCase{"TranspondersNotWholeRecords",
                    [] { return withSection(Section::Transponders, std::vector<uint8_t>(87)); },
                    "88-byte records"},
        RefusalCase{"SettingsTooLarge",
                    [] { return withSection(Section::Settings, std::vector<uint8_t>(13)); },
                    "settings section of 13 bytes is larger than its 12-byte block"},
        RefusalCase{"FavouritesTooLarge",
                    [] { return withSection(Section::Favourites, std::vector<uint8_t>(4503)); },
                    "favourites section"},
        RefusalCase{"SatIndexTooLarge",
                    [] { return withSection(Section::SatIndex, std::vector<uint8_t>(197)); },
                    "satellite index table section"},
        RefusalCase{"SatEntriesTooLarge",
                    [] { return withSection(Section::SatEntries, std::vector<uint8_t>(49)); },
                    "satellite entry table section"},
        RefusalCase{"OpaqueTooLarge", [] { return withSection(Section::Opaque, std::vector<uint8_t>(8001)); },
                    "opaque"},
        RefusalCase{"BitsATooLarge", [] { return withSection(Section::BitsA, std::vector<uint8_t>(501)); },
                    "bit set A"},
        RefusalCase{"BitsBTooLarge", [] { return withSection(Section::BitsB, std::vector<uint8_t>(501)); },
                    "bit set B"},
        RefusalCase{"SatellitesWithoutHeader",
                    [] { return withSection(Section::Satellites, std::vector<uint8_t>(7)); },
                    "shorter than its 8-byte header"},
        RefusalCase{"SatellitesNotWholeRecords",
                    [] { return withSection(Section::Satellites, std::vector<uint8_t>(8 + 39)); },
                    "40-byte records"},
        RefusalCase{"SatelliteCountDisagrees",
                    [] { return withSection(Section::Satellites, satellitesClaiming(3, 2)); },
                    "says 3 satellites but holds 2"},
        RefusalCase{"TooManySatellites",
                    [] { return withSection(Section::Satellites, satellitesClaiming(257, 257)); },
                    "holds 257 satellites"},
        RefusalCase{"ScanTpsWithoutHeader",
                    [] { return withSection(Section::ScanTps, std::vector<uint8_t>(11)); },
                    "shorter than its 12-byte header"},
        RefusalCase{"ScanTpCountDisagrees",
                    [] {
                        // A 12-byte header and two 8-byte entries; the count at byte 4 claims
                        // three.
                        std::vector<uint8_t> b(12 + 16, 0);
                        writeLe(b, 4, 3);
                        return withSection(Section::ScanTps, b);
                    },
                    "says 3 entries but holds 2"},
        RefusalCase{"TooManyFavouriteLists",
                    [] {
                        auto fav = DbFileBuilder().sectionBytes(Section::Favourites);
                        fav[0] = 21;
                        return withSection(Section::Favourites, fav);
                    },
                    "names 21 lists, more than 20"},
        RefusalCase{"V1TooFewSatellites",
                    [] { return withSection(Section::Satellites, satellitesClaiming(29, 29, 1), 1); },
                    "holds 29 satellites; 30 to 255"},
        RefusalCase{"V1TooManySatellites",
                    [] { return withSection(Section::Satellites, satellitesClaiming(256, 256, 1), 1); },
                    "holds 256"},
        RefusalCase{"V1SatEntriesTooLarge",
                    [] { return withSection(Section::SatEntries, std::vector<uint8_t>(41), 1); },
                    "40-byte block"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cut can fall anywhere: inside the header, inside a section or on a section's boundary.
TEST_F(DbTest, EveryCutShortFileIsRefused) {
    const auto image =
        DbFileBuilder().channels(3).transponders(2).satellites(3).scanTps(2).favLists(1, 2).build();
    ASSERT_EQ(load(db(), image), 0);
    std::vector<std::size_t> cuts;
    for (std::size_t n = 0; n < 300; ++n) cuts.push_back(n);
    // Cuts below 300 are tried one by one, which covers the 128-byte header. From there on steps
    // of 37, which divides none of the record sizes 72, 88, 40 and 8, fall at shifting places
    // inside the records.
    for (std::size_t n = 300; n < image.size(); n += 37) cuts.push_back(n);
    for (Section s :
         {Section::Channels, Section::Settings, Section::Favourites, Section::SatIndex, Section::SatEntries,
          Section::Opaque, Section::BitsA, Section::BitsB, Section::Satellites, Section::ScanTps}) {
        const std::size_t at = dbfile::sectionOffset(image, s);
        cuts.insert(cuts.end(), {at - 1, at, at + 1});
    }
    // A cut must be shorter than the image, which loads at its full length; one byte less is the
    // longest that has to fail.
    cuts.push_back(image.size() - 1);
    for (std::size_t n : cuts) {
        std::vector<uint8_t> cut(image.begin(), image.begin() + n);
        ASSERT_EQ(load(db(), cut), -1) << "a file cut to " << n << " bytes was loaded";
    }
    EXPECT_EQ(db().ChannelCount(), 3u);
}
