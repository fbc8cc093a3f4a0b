// The find bar's question of one channel: a part of the name in either case, or a number equal to the
// service id or a PID.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "model/ChannelFind.h"

namespace {

// Checks which channels a search text finds, by building one record and asking a ChannelFind made
// from the text. channel fills a zeroed record, so a short name ends in a zero byte, and gives the
// service id, the PIDs and Ca different values, so a numeric hit points to one field. The table
// covers ordinary texts; the last two tests cover a name without a terminator and a search that
// can match nothing.
TChannelRec channel(const char* name) {
    TChannelRec rec{};
    std::memcpy(rec.Name, name, std::min(std::strlen(name), sizeof rec.Name));
    rec.ServiceId = 1001;
    rec.VideoPid = 0x101;
    rec.AudioPid = 0x201;
    rec.Ac3Pid = 0x301;
    rec.TtxPid = 0x401;
    rec.PcrPid = 0x501;
    rec.PmtPid = 0x601;
    rec.Ca = 77;
    return rec;
}

struct FindCase {
    const char* what;
    std::string text;
    std::string name;
    bool found;
};
class ChannelFindCases : public testing::TestWithParam<FindCase> {};

TEST_P(ChannelFindCases, FindsByNameOrNumber) {
    const FindCase& c = GetParam();
    EXPECT_EQ(ChannelFind(c.text).Matches(channel(c.name.c_str())), c.found) << c.what;
}

// 257 is 0x101, the video PID, and 1537 is 0x601, the PMT PID. Latin-1 capitals lie 0x20 below
// their small letters, but 0xD7 and 0xF7 are the multiplication and division signs and must not be
// paired.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChannelFindCases,
    testing::Values(FindCase{"empty text", "", "Das Erste", true},
                    FindCase{"part of the name", "erst", "Das Erste", true},
                    FindCase{"other case", "DAS e", "Das Erste", true},
                    FindCase{"Latin-1 capitals", "T\xC9L\xC9", "t\xE9l\xE9 5", true},
                    FindCase{"multiplication sign is no capital", "\xD7", "a\xF7", false},
                    FindCase{"longer than the name", "Das Erste HD", "Das Erste", false},
                    FindCase{"not in the name", "zdf", "Das Erste", false},
                    FindCase{"service id", "1001", "A", true}, FindCase{"video PID", "257", "A", true},
                    FindCase{"PMT PID with spaces", " 1537 ", "A", true},
                    FindCase{"CA is no PID", "77", "A", false},
                    FindCase{"digits in the name", "24", "N24 Doku", true},
                    FindCase{"a number too large for a field", "70000", "A", false},
                    FindCase{"percent signs", "%s", "50%s off", true}),
    [](const testing::TestParamInfo<FindCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so two descriptions must not differ in punctuation alone.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ChannelFind, ReadsTheNameOnlyUpToItsFieldsEnd) {
    TChannelRec rec = channel("");
    std::memset(rec.Name, 'N', sizeof rec.Name);  // no zero byte: the field is the whole name
    rec.Packed61 = 0x41414141;                    // "AAAA" right after the field
    EXPECT_TRUE(ChannelFind(std::string(25, 'n')).Matches(rec));
    // Would match only if the search read on from the last N into the bytes of Packed61.
    EXPECT_FALSE(ChannelFind("NA").Matches(rec));
}

TEST(ChannelFind, TextBeyondLatin1FindsNothing) {
    EXPECT_FALSE(ChannelFind::Nothing().Matches(channel("A")));
    // An empty text matches each channel, so a search for nothing must not report itself as empty.
    EXPECT_FALSE(ChannelFind::Nothing().Empty());
}

}  // namespace
