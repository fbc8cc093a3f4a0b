// The receiver's rules against the texts and limits the pages show, code by code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/ReceiverRules.h"
#include "tests/support/ReceiverTexts.h"

namespace {

namespace rt = receivertexts;

// Walks all sixteen values the four-bit system and FEC fields can hold, in both directions: code
// to text for each value, then text back to code where a text exists. A text changed in only one
// direction therefore fails here.
TEST(ReceiverRules, EveryCodeReadsAsItsTextAndEveryTextNamesItsCode) {
    for (unsigned code = 0; code < 16; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        EXPECT_EQ(StandardText(code), rt::Standard[code]);
        EXPECT_EQ(ModulationText(code), rt::Modulation[code]);
        EXPECT_EQ(FecText(code), rt::Fec[code]);
        // A code without text has no way back: the lookup of an empty text finds nothing, so
        // comparing it with the code would fail.
        if (!rt::Fec[code].empty()) {
            EXPECT_EQ(FecOfText(rt::Fec[code]), code);
        }
        // The way back needs both texts, because the standard alone is ambiguous: DVB-S2 with QPSK
        // and DVB-S2 with 8PSK are two different codes.
        if (!rt::Standard[code].empty()) {
            EXPECT_EQ(SystemOfTexts(rt::Standard[code], rt::Modulation[code]), code);
        }
    }
    // These two loops stop at the end of the expected table, so a code past it is not checked.
    for (unsigned code = 0; code < rt::Polarisation.size(); ++code)
        EXPECT_EQ(PolarisationText(code), rt::Polarisation[code]) << code;
    for (unsigned code = 0; code < rt::Pilot.size(); ++code)
        EXPECT_EQ(PilotText(code), rt::Pilot[code]) << code;
}

TEST(ReceiverRules, NamedCodesMatchTheirTexts) {
    // Ties the named constants to the texts. Together with the test above, which ties texts to
    // numbers, this catches a constant that has been given the wrong number.
    const std::pair<unsigned, std::string_view> fecs[] = {
        {FecCode12, "1/2"}, {FecCode23, "2/3"},   {FecCode34, "3/4"},   {FecCode35, "3/5"},
        {FecCode45, "4/5"}, {FecCode56, "5/6"},   {FecCode67, "6/7"},   {FecCode78, "7/8"},
        {FecCode89, "8/9"}, {FecCode910, "9/10"}, {FecCodeAuto, "Auto"}};
    for (const auto& [code, text] : fecs) EXPECT_EQ(FecText(code), text);
    EXPECT_EQ(SystemOfTexts("DVB-S2", "QPSK"), SystemDvbS2Qpsk);
    EXPECT_EQ(SystemOfTexts("DVB-S2", "8PSK"), SystemDvbS28psk);
    EXPECT_EQ(SystemOfTexts("DVB-S", "QPSK"), SystemDvbS);
}

TEST(ReceiverRules, TextsThatNameNoCodeFindNothing) {
    // The lookup compares whole texts exactly: "auto" fails on its case and "3/4 " on its trailing
    // space, so a caller has to pass the text just as it is listed.
    for (std::string_view text : {"", "auto", "3/4 ", "1/3", "7/9"})
        EXPECT_EQ(FecOfText(text), std::nullopt) << text;
    // Both halves exist on their own, but the pair names no system, so the result is empty rather
    // than a nearest match.
    EXPECT_EQ(SystemOfTexts("DVB-S", "8PSK"), std::nullopt);
    EXPECT_EQ(SystemOfTexts("DVB-S2", ""), std::nullopt);
    EXPECT_EQ(SystemOfTexts("", "QPSK"), std::nullopt);
}

TEST(ReceiverRules, EachSystemOffersItsFecsInThePagesOrder) {
    for (unsigned system = 0; system < 16; ++system) {
        const auto allowed = AllowedFecs(system);
        // Copying into a vector makes the comparison cover the order as well as the contents.
        // Systems past the end of the expected table must offer an empty list.
        const std::vector<unsigned> got(allowed.begin(), allowed.end());
        EXPECT_EQ(got, system < rt::AllowedFecs.size() ? rt::AllowedFecs[system] : std::vector<unsigned>{})
            << "system " << system;
    }
}

// A FEC the system does not allow becomes 3/4 under DVB-S2 and Auto under DVB-S; codes without text, and
// any code of a system without text, are left alone.
TEST(ReceiverRules, CorrectedFecKeepsAllowedCodesAndReplacesTheOthers) {
    // Covers all 256 pairs. The expectation is worked out from the expected table and not from
    // AllowedFecs, so a mistake there cannot hide itself.
    for (unsigned system = 0; system < 16; ++system)
        for (unsigned fec = 0; fec < 16; ++fec) {
            unsigned expected = fec;
            if (system < rt::AllowedFecs.size() && fec <= 10) {
                const auto& allowed = rt::AllowedFecs[system];
                // Only a FEC missing from the system's list is replaced: system 2 falls back to
                // code 10, the other systems with a list to code 2.
                if (std::find(allowed.begin(), allowed.end(), fec) == allowed.end())
                    expected = system == 2 ? 10 : 2;
            }
            EXPECT_EQ(CorrectedFec(system, fec), expected) << "system " << system << " fec " << fec;
        }
}

// The first four fields go into the entry and the want fields are what must come out. The system
// has no want field because clamping must not change it.
struct ClampCase {
    uint16_t mhz, symbolRate;
    unsigned system, fec;
    uint16_t wantMhz, wantSymbolRate;
    unsigned wantFec;
};
class ClampScanTpTest : public testing::TestWithParam<ClampCase> {};

// FEC, system, pilot, polarisation and satellite id share one packed word, so the last checks
// prove that correcting the FEC leaves its neighbours alone.
TEST_P(ClampScanTpTest, BringsTheEntryIntoThePagesLimits) {
    const ClampCase& c = GetParam();
    TScanTpRec e{};
    e.FrequencyMhz = c.mhz;
    e.SymbolRate = c.symbolRate;
    // The fields that must survive get values other than zero; with zeros, a clamp that wiped them
    // would go unnoticed.
    setPolarisation(e, 1);
    setSystemCode(e, c.system);
    setFec(e, c.fec);
    setPilot(e, 1);
    setSatId(e, 300);
    ClampScanTp(e);
    EXPECT_EQ(e.FrequencyMhz, c.wantMhz);
    EXPECT_EQ(e.SymbolRate, c.wantSymbolRate);
    EXPECT_EQ(fec(e), c.wantFec);
    EXPECT_EQ(systemCode(e), c.system);
    EXPECT_EQ(polarisation(e), 1u);
    EXPECT_EQ(pilot(e), 1u);
    EXPECT_EQ(satId(e), 300u);
}

// The first two cases sit exactly on the limits and stay as they are. The next two are one step
// outside: 924 and 999 become 925 and 1000, and FEC 3 under system 2 becomes 10. The last two use
// the ends of the 16-bit range; system 5 keeps its FEC although both numbers are clamped.
INSTANTIATE_TEST_SUITE_P(Cases, ClampScanTpTest,
                         testing::Values(ClampCase{925, 1000, 2, 10, 925, 1000, 10},
                                         ClampCase{13875, 45000, 0, 9, 13875, 45000, 9},
                                         ClampCase{924, 999, 2, 3, 925, 1000, 10},
                                         ClampCase{13876, 45001, 0, 6, 13875, 45000, 2},
                                         ClampCase{0, 0, 1, 0, 925, 1000, 2},
                                         ClampCase{65535, 65535, 5, 3, 13875, 45000, 3}));

TEST(ReceiverRules, LimitsAreThoseOfThePages) {
    EXPECT_EQ(FrequencyLimitsMhz.min, 925u);
    EXPECT_EQ(FrequencyLimitsMhz.max, 13875u);
    EXPECT_EQ(SymbolRateLimits.min, 1000u);
    EXPECT_EQ(SymbolRateLimits.max, 45000u);
    // A wide value must not wrap into the limits.
    EXPECT_FALSE(FrequencyLimitsMhz.holds(uint64_t{1} << 32 | 11000));
    // Cut to 32 bits this value would be 11000, which lies inside the limits. Compared at full
    // width it is too large and clamps to the maximum.
    EXPECT_EQ(FrequencyLimitsMhz.clamp(uint64_t{1} << 32 | 11000), 13875u);
}

// Positions are in tenths of a degree, east positive and west negative, so 192 reads as 19.2 E.
struct PositionCase {
    int16_t tenths;
    std::string_view text;
};
class PositionTextTest : public testing::TestWithParam<PositionCase> {};

TEST_P(PositionTextTest, ShowsDegreesAndHemisphere) {
    EXPECT_EQ(PositionText(GetParam().tenths), GetParam().text);
    // The %s belongs to the name and must come out unchanged, which shows that a name is not used
    // as a format string.
    EXPECT_EQ(SatelliteListText("ASTRA %s", GetParam().tenths),
              "ASTRA %s  (" + std::string(GetParam().text) + ")");
}

// -8 is the delicate case: -8 / 10 is 0 in integers, so the hemisphere has to come from the sign
// of the whole value. -32768 has no positive counterpart in 16 bits, so its magnitude needs a
// wider type. Zero counts as east.
INSTANTIATE_TEST_SUITE_P(Cases, PositionTextTest,
                         testing::Values(PositionCase{192, "19.2 E"}, PositionCase{-50, "5.0 W"},
                                         PositionCase{0, "0.0 E"}, PositionCase{-8, "0.8 W"},
                                         PositionCase{-31082, "3108.2 W"}, PositionCase{32767, "3276.7 E"},
                                         PositionCase{-32768, "3276.8 W"}));

TEST(ReceiverRules, ViewKindsOfTvAndRadioFollowTheListMode) {
    // Runs through every value of a byte, so kinds 0 and 7 to 255 are proven to be neither TV nor
    // radio.
    for (unsigned kind = 0; kind < 256; ++kind) {
        const auto k = static_cast<uint8_t>(kind);
        EXPECT_EQ(IsTvView(k), kind == 1 || kind == 3 || kind == 5) << kind;
        EXPECT_EQ(IsRadioView(k), kind == 2 || kind == 4 || kind == 6) << kind;
    }
    EXPECT_EQ(ViewAll, 0);
    EXPECT_EQ(ViewFavourite, 16);
    // Mode m gives TV kind 2m + 1 and radio kind 2m + 2, so mode 1 gives 3 and 4. Modes from 3 up
    // have no view.
    const std::pair<uint8_t, uint8_t> byMode[] = {{1, 2}, {3, 4}, {5, 6}};
    for (uint8_t mode = 0; mode < 3; ++mode) {
        EXPECT_EQ(TvViewOfMode(mode), byMode[mode].first);
        EXPECT_EQ(RadioViewOfMode(mode), byMode[mode].second);
    }
    EXPECT_EQ(TvViewOfMode(3), std::nullopt);
    EXPECT_EQ(RadioViewOfMode(255), std::nullopt);
}

TEST(ReceiverRules, NameLengthsAreThoseThePagesStore) {
    // Lengths count characters without the terminator. A channel name holds one character less
    // than the other two, so the limits are not interchangeable.
    EXPECT_EQ(ChannelNameLength, 23u);
    EXPECT_EQ(SatelliteNameLength, 24u);
    EXPECT_EQ(FavListNameLength, 24u);
}

}  // namespace
