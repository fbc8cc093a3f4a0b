// add-channels: the fixture's channels copied into databases made from it with orbitax edit, the counts
// printed for each rule, the choice by view and number, the favourites, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/Names.h"
#include "tests/cli/CliTest.h"

namespace {

std::string counts(unsigned added, unsigned present, unsigned refused, unsigned tps, unsigned sats) {
    const auto line = [](const std::string& label, unsigned n) {
        return label + std::string(26 - label.size(), ' ') + std::to_string(n) + "\n";
    };
    return line("Added:", added) + line("Already present:", present) + line("Cannot add:", refused) +
           line("Transponders added:", tps) + line("Satellites added:", sats);
}

// The fixture by index: 0 "Das Erste" TV No. 2 on transponder 0, 1 radio No. 1 on transponder 1,
// 2 "Lost" TV No. 3 on no transponder, 3 "Data" No. 4 on transponder 0.
struct CopyCase {
    std::string what;
    std::string script;  // makes the open database from the fixture, which is the source
    std::vector<std::string> options;
    std::string counts;
    unsigned channels;  // of the saved output
};
class AddChannelsTest : public CliTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(AddChannelsTest, PrintsTheCountsAndSavesTheCopies) {
    const CopyCase& p = GetParam();
    const std::string in = path("in.bin");
    ASSERT_EQ(run({"edit", "FILE", in, "-"}, p.script).status, 0);
    std::vector<std::string> args{"add-channels", "FILE", in, "OUT"};
    args.insert(args.end(), p.options.begin(), p.options.end());
    const Result r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, p.counts);
    EXPECT_EQ(load(out())->ChannelCount(), p.channels);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, AddChannelsTest,
    testing::Values(
        CopyCase{"itself", "", {}, counts(0, 4, 0, 0, 0), 4},
        // Its transponder went with it and comes back.
        CopyCase{"radio_deleted", "DeleteChannels 1", {"--view", "radio"}, counts(1, 0, 0, 1, 0), 4},
        // Das Erste's transponder stayed with Data.
        CopyCase{"by_number", "DeleteChannels 0", {"--channels", "2"}, counts(1, 0, 0, 0, 0), 4},
        CopyCase{
            "ranges", "DeleteChannels 0\nDeleteChannels 0", {"--channels=1-2,4"}, counts(2, 1, 0, 1, 0), 4},
        CopyCase{"no_transponder_cannot_be_added",
                 "DeleteChannels 2",
                 {"--channels", "3"},
                 counts(0, 0, 1, 0, 0),
                 3},
        // Das Erste brings Astra back with its transponder; Lost has no transponder to bring.
        CopyCase{"satellite_deleted",
                 "DeleteChannels 0\nDeleteChannels 0\nDeleteChannels 0\nDeleteChannels 0\nDeleteSatellite 1",
                 {"--view", "tv"},
                 counts(1, 0, 1, 1, 1),
                 1}),
    [](const auto& info) { return info.param.what; });

TEST_F(CliTest, AddChannelsTakesTheFavouriteMembershipsAlong) {
    const std::string in = path("in.bin");
    ASSERT_EQ(run({"edit", "FILE", in, "-"}, "DeleteChannels 0\nDeleteChannels 1").status, 0);
    const Result r = run({"add-channels", "FILE", in, "OUT", "--favourites"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out).at(5), "Favourite lists made:     0");
    EXPECT_EQ(lines(r.out).at(6), "Memberships left:         0");
    const auto db = load(out());
    ASSERT_EQ(db->ChannelCount(), 4u);
    // "Favorite 1" held Lost and Das Erste; both are copies now, at the end, Lost first.
    std::vector<uint16_t> members;
    for (unsigned i = 0; i < db->FavCount(0); ++i) members.push_back(db->Fav.Slots[0][i]);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(nameText(db->Channels[members[0]].Name), "Lost");
    EXPECT_EQ(nameText(db->Channels[members[1]].Name), "Das Erste");
}

struct AddUsageCase {
    std::vector<std::string> args;
    std::string message;
};
class AddChannelsUsageTest : public CliTest, public testing::WithParamInterface<AddUsageCase> {};

TEST_P(AddChannelsUsageTest, RefusesWithoutWriting) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(lines(r.err).at(0), "orbitax: " + GetParam().message);
    EXPECT_FALSE(std::filesystem::exists(out()));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, AddChannelsUsageTest,
    testing::Values(AddUsageCase{{"add-channels", "FILE", "FILE", "OUT", "--channels", "x"},
                                 "--channels: 'x' is no channel number or range of them"},
                    AddUsageCase{{"add-channels", "FILE", "FILE", "OUT", "--channels", "9-4"},
                                 "--channels: '9-4' is no channel number or range of them"},
                    AddUsageCase{{"add-channels", "FILE", "FILE", "OUT", "--channels=1,"},
                                 "--channels: '' is no channel number or range of them"},
                    AddUsageCase{{"add-channels", "FILE", "FILE", "OUT", "--view", "fav=0"},
                                 "--view takes tv, radio or all here, not 'fav=0'"},
                    AddUsageCase{{"add-channels", "FILE", "OUT"}, "add-channels takes 3 arguments, not 2"},
                    AddUsageCase{{"apply-order", "FILE", "FILE", "OUT", "--channels", "1"},
                                 "apply-order has no option --channels"}));

}  // namespace
