// Whatever the records hold, every operation stays inside its tables (run under ASan/UBSan to see it).
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "model/ChannelDb.h"
#include "model/RecordBytes.h"

namespace {

// Overwrites the object's bytes in place, each with the low eight bits of one random number,
// without regard to what its fields may hold.
template <class T>
void randomBytes(T& object, std::mt19937& random) {
    for (uint8_t& byte : recordbytes::bytesOf(object)) byte = static_cast<uint8_t>(random());
}

// Builds a database whose records are noise but whose containers are consistent: contents are
// written raw, while the channel and transponder counts go through the setters that cap them.
std::unique_ptr<TChannelDb> randomDatabase(std::mt19937& random) {
    auto db = std::make_unique<TChannelDb>();
    randomBytes(db->Channels, random);
    randomBytes(db->Transponders, random);
    randomBytes(db->Settings, random);
    randomBytes(db->Fav, random);
    randomBytes(db->SatIndex, random);
    randomBytes(db->SatEntries, random);
    randomBytes(db->SatHeader, random);
    // The header word is noise too, so the satellite count can come out as high as its cap. The
    // array gets its full size to back any such count.
    db->Satellites.resize(MaxSatellites);
    for (auto& sat : db->Satellites) randomBytes(sat, random);
    db->EditScanTps().resize(random() % 3000);
    for (auto& entry : db->EditScanTps()) {
        randomBytes(entry, random);
        // Replaces the random satellite id with one taken from the array, cut to the nine bits the
        // field can hold.
        setSatId(entry, db->Satellites[random() % MaxSatellites].Id & 0x1FF);
    }
    // About half the databases get a count that matches the array; the others get an arbitrary
    // one, so code that trusted the header over the array would run past its end.
    db->ScanTpHeader.Count = static_cast<uint32_t>(random() % 2 ? db->ScanTps().size() : random());
    db->SetChannelCount(static_cast<uint16_t>(random()));
    db->SetTransponderCount(static_cast<uint16_t>(random()));
    // Has to come after the random fill of the favourites, because the counts kept for the lists
    // must be derived from the slots as they now stand.
    db->RecountFavs();
    return db;
}

class RandomRecords : public testing::TestWithParam<unsigned> {};

// Results are ignored, since refusing a call is as good as carrying it out. What counts is that no
// access leaves a table and that the counts stay within their capacities after every step.
TEST_P(RandomRecords, EveryOperationStaysInsideItsTables) {
    std::mt19937 random(GetParam());
    auto db = randomDatabase(random);
    // Two draws in three fall in 0 to 4099, around the end of the channel table, where off-by-one
    // mistakes show. The rest use the full 16-bit range.
    const auto any16 = [&] { return static_cast<uint16_t>(random() % 3 ? random() % 4100 : random()); };
    const auto small = [&] { return static_cast<uint8_t>(random() % 24); };
    TChannelRec channel;
    TScanTpRec entry;
    TSatPosition position;
    char name[32];
    for (int step = 0; step < 400; ++step) {
        switch (random() % 20) {
            // Kinds reach 17, one past the favourite view, so an unknown kind is tried as well.
            case 0: db->SelectView(static_cast<uint8_t>(random() % 18), small()); break;
            case 1: db->MoveChannel(random() % 4100, random() % 4100); break;
            case 2: {
                // Zero to four channels, which may repeat or lie outside the table. An empty
                // vector may also hand over a null pointer with a count of 0.
                std::vector<uint16_t> doomed(random() % 5);
                for (auto& c : doomed) c = any16();
                db->DeleteChannels(doomed.data(), static_cast<uint16_t>(doomed.size()));
                break;
            }
            case 3: db->FindViewRow(any16(), any16()); break;
            case 4: db->GetChannel(any16(), &channel); break;
            case 5: db->AddToFav(small(), any16()); break;
            case 6: db->RemoveFromFav(small(), any16()); break;
            case 7: db->MoveInFav(small(), random() % 102, random() % 102); break;
            case 8: db->ReplaceInFavs(any16(), any16()); break;
            case 9: db->FavListName(small(), name); break;
            case 10: db->AddSatellite("New"); break;
            // Positions 0 to 259 run a little past the 256 satellite records; the same range is
            // used for the other satellite calls.
            case 11: db->RenameSatellite(random() % 260, "Renamed"); break;
            case 12: db->SatelliteName(random() % 260, name); break;
            case 13: db->GetScanTp(random() % 260, random() % 9000, &entry); break;
            case 14: db->PutScanTp(random() % 260, random() % 9000, &entry); break;
            case 15: db->AddScanTp(random() % 260); break;
            case 16: db->DeleteScanTp(random() % 260, random() % 40); break;
            case 17: db->GetSatellitePosition(random() % 260, &position); break;
            case 18: db->SetBitA(any16()), db->ClearBitB(any16()); break;
            case 19: db->AddFavList(); break;
        }
        // These stop the test at the first broken count, because later steps would only pile
        // further errors on top of it.
        ASSERT_LE(db->ChannelCount(), MaxChannels);
        ASSERT_LE(db->ViewCount(), MaxChannels);
        for (unsigned list = 0; list < MaxFavLists; ++list) ASSERT_LE(db->FavCount(list), MaxFavSlots);
    }
}

// The end of the range is excluded, so the seeds are 1 to 8, each running 400 steps.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRecords, testing::Range(1u, 9u));

}  // namespace
