// Reading tuning files: both forms, the codes they map to, and everything they must skip.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "demo/TuningFile.h"

namespace {

// Feeds small texts to ParseTuningText and file names to SatelliteFromFileName and compares the
// results with exact expected values. Texts come in two forms: bracketed blocks of KEY = value
// lines, put together by block and dvbv5, and one-line legacy entries written out in the cases.
// The parameterised tests take one text or name each, so a new rule is mostly a new row in a
// table. Two further tests cover what a single entry cannot show: the order across mixed forms and
// the limit on the count.
std::string block(const std::string& lines) { return "[CHANNEL]\n" + lines; }

// Values go in as raw text, so a case can pass a malformed number or an unknown word. extra is
// appended after INNER_FEC and has to be whole lines, each with its own line end.
std::string dvbv5(const std::string& system, const std::string& frequency, const std::string& polarisation,
                  const std::string& symbolRate, const std::string& fec, const std::string& extra = "") {
    return block("\tDELIVERY_SYSTEM = " + system + "\n\tFREQUENCY = " + frequency + "\n\tPOLARIZATION = " +
                 polarisation + "\n\tSYMBOL_RATE = " + symbolRate + "\n\tINNER_FEC = " + fec + "\n" + extra);
}

// The symbol rate is in kS/s, while the texts give symbols per second. pol is 1 for vertical and
// right, 0 for horizontal and left. system is 0 for DVB-S2 QPSK, 1 for DVB-S2 8PSK and 2 for
// DVB-S. The fec codes used here include 1 for 2/3, 2 for 3/4, 3 for 3/5, 5 for 5/6, 7 for 7/8, 9
// for 9/10 and 10 for automatic.
TuningEntry entry(uint32_t khz, uint16_t symbolRate, uint8_t pol, uint8_t system, uint8_t fec,
                  uint8_t pilot = 0) {
    return {khz, symbolRate, pol, system, fec, pilot};
}

struct OneCase {
    const char* what;
    std::string text;
    // No value means the text must give no entry at all.
    std::optional<TuningEntry> expected;
};

class OneTransponder : public testing::TestWithParam<OneCase> {};

TEST_P(OneTransponder, IsReadIntoListCodesOrSkipped) {
    // The limit of 100 is far above the one entry expected, so a text wrongly read as two entries
    // fails the size check instead of being cut to one.
    const std::vector<TuningEntry> entries = ParseTuningText(GetParam().text, 100);
    if (!GetParam().expected) {
        EXPECT_TRUE(entries.empty()) << GetParam().what;
        return;
    }
    ASSERT_EQ(entries.size(), 1u) << GetParam().what;
    EXPECT_EQ(entries[0], *GetParam().expected) << GetParam().what;
}

// Limits apply to whole units after division by 1000: 13875999 kHz counts as 13875 MHz and passes,
// while 999999 symbols/s counts as 999 kS/s and fails. Range checks must come before narrowing to
// 16 bits: 201500 kS/s would wrap to 4892 and look valid. An unknown FEC only falls back to
// automatic, but an unknown polarisation, modulation or delivery system drops the entry.
INSTANTIATE_TEST_SUITE_P(
    Dvbv5Blocks, OneTransponder,
    testing::Values(
        OneCase{"DVB-S2 8PSK",
                dvbv5("DVBS2", "11362000", "HORIZONTAL", "22000000", "2/3", "\tMODULATION = PSK/8\n"),
                entry(11362000, 22000, 0, 1, 1)},
        OneCase{
            "DVB-S2 QPSK with pilot, right circular",
            dvbv5("DVBS2", "12207000", "RIGHT", "27500000", "9/10", "\tMODULATION = QPSK\n\tPILOT = ON\n"),
            entry(12207000, 27500, 1, 0, 9, 1)},
        OneCase{"DVB-S, left circular, automatic FEC", dvbv5("DVBS", "3496000", "LEFT", "1850000", "AUTO"),
                entry(3496000, 1850, 0, 2, 10)},
        OneCase{"kHz and symbols below a whole unit are dropped",
                dvbv5("DVBS", "10719750", "VERTICAL", "27499999", "3/4"), entry(10719750, 27499, 1, 2, 2)},
        OneCase{"DVB-S2 without a modulation is taken as 8PSK",
                dvbv5("DVBS2", "11494000", "H", "22000000", "NONE"), entry(11494000, 22000, 0, 1, 10)},
        OneCase{"8PSK makes a DVB-S entry DVB-S2",
                dvbv5("DVBS", "11034000", "V", "27500000", "5/6", "\tMODULATION = PSK/8\n"),
                entry(11034000, 27500, 1, 1, 5)},
        OneCase{"an unknown FEC is left automatic", dvbv5("DVBS", "11034000", "V", "27500000", "1/4"),
                entry(11034000, 27500, 1, 2, 10)},
        OneCase{
            "keys in any case, blanks around the sign",
            "[channel 11766000]\r\n delivery_system=DVBS\r\nfrequency   =  11766000\r\npolarization= V\r\n"
            "symbol_rate =27500000 \r\ninner_fec = 7/8\r\n",
            entry(11766000, 27500, 1, 2, 7)},
        OneCase{"16APSK", dvbv5("DVBS2", "11000000", "H", "30000000", "3/4", "\tMODULATION = APSK/16\n"),
                std::nullopt},
        OneCase{"another delivery system", dvbv5("ISDBS", "11000000", "H", "30000000", "3/4"), std::nullopt},
        OneCase{"no symbol rate",
                block("\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11000000\n\tPOLARIZATION = H\n"),
                std::nullopt},
        OneCase{"frequency in MHz by mistake", dvbv5("DVBS", "12207", "H", "27500000", "3/4"), std::nullopt},
        OneCase{"frequency beyond 65535 MHz", dvbv5("DVBS", "65536000", "H", "27500000", "3/4"),
                std::nullopt},
        OneCase{"frequency above the page's 13875 MHz", dvbv5("DVBS", "13876000", "H", "27500000", "3/4"),
                std::nullopt},
        OneCase{"symbol rate above the page's 45000 kS/s", dvbv5("DVBS", "11000000", "H", "45001000", "3/4"),
                std::nullopt},
        OneCase{"symbol rate below the page's 1000 kS/s", dvbv5("DVBS", "11000000", "H", "999999", "3/4"),
                std::nullopt},
        OneCase{"at the page's limits", dvbv5("DVBS", "13875999", "V", "45000999", "3/4"),
                entry(13875999, 45000, 1, 2, 2)},
        OneCase{"symbol rate beyond 65535 kS/s", dvbv5("DVBS", "11000000", "H", "201500000", "3/4"),
                std::nullopt},
        OneCase{"number beyond 64 bits", dvbv5("DVBS", "99999999999999999999999", "H", "27500000", "3/4"),
                std::nullopt},
        OneCase{"negative number", dvbv5("DVBS", "-11000000", "H", "27500000", "3/4"), std::nullopt},
        OneCase{"trailing junk", dvbv5("DVBS", "11000000kHz", "H", "27500000", "3/4"), std::nullopt},
        OneCase{"unknown polarisation", dvbv5("DVBS", "11000000", "CIRCULAR", "27500000", "3/4"),
                std::nullopt},
        OneCase{"keys before any block", "FREQUENCY = 11000000\nPOLARIZATION = H\nSYMBOL_RATE = 27500000\n",
                std::nullopt}));

// The fields are system, kHz, polarisation, symbol rate, FEC, one that is AUTO in these rows,
// modulation and stream id. Those from the FEC on may be missing, the first four may not. Several
// rows have no final line end, so the end of the text must also close a line.
INSTANTIATE_TEST_SUITE_P(
    LegacyLines, OneTransponder,
    testing::Values(
        OneCase{"DVB-S", "S 10719000 V 27500000 3/4\n", entry(10719000, 27500, 1, 2, 2)},
        OneCase{"DVB-S2 8PSK", "S2 11362000 H 22000000 2/3 AUTO 8PSK\n", entry(11362000, 22000, 0, 1, 1)},
        OneCase{"DVB-S2 QPSK with stream id", "S2 11012000 V 30000000 3/5 AUTO QPSK 11",
                entry(11012000, 30000, 1, 0, 3)},
        OneCase{"S1 and no FEC", "S1 12188000 L 27500000", entry(12188000, 27500, 0, 2, 10)},
        OneCase{"tabs between fields", "S\t10744000\tH\t22000000\t5/6", entry(10744000, 22000, 0, 2, 5)},
        OneCase{"32APSK", "S2 11000000 H 30000000 3/4 AUTO 32APSK", std::nullopt},
        OneCase{"terrestrial line", "T 506000000 8MHz 2/3 NONE QAM64 8k 1/8 NONE", std::nullopt},
        OneCase{"too few fields", "S 10719000 V", std::nullopt},
        OneCase{"comment", "# S 10719000 V 27500000 3/4", std::nullopt}));

TEST(TuningText, KeepsFileOrderAcrossBothFormsAndHeaders) {
    // The second block has brackets inside its header and no DELIVERY_SYSTEM, yet still counts.
    // The legacy line directly after it must not swallow that block or be taken for one of its
    // keys. 3496000 stays last, as entries are not sorted by frequency.
    const std::string text =
        "# Hotbird 13.0E\n"
        "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n\tPOLARIZATION = V\n"
        "\tSYMBOL_RATE = 27500000\n\tINVERSION = AUTO\n\tSTREAM_ID = 3\n"
        "[Sky [UK]]\n\tFREQUENCY = 10773000\n\tPOLARIZATION = H\n\tSYMBOL_RATE = 22000000\n"
        "S 10818000 V 22000000 5/6\n"
        "[channel 3496000]\n\tFREQUENCY = 3496000\n\tPOLARIZATION = V\n"
        "\tSYMBOL_RATE = 26583000\n";
    std::vector<uint32_t> frequencies;
    for (const TuningEntry& e : ParseTuningText(text, 100)) frequencies.push_back(e.frequencyKhz);
    EXPECT_EQ(frequencies, (std::vector<uint32_t>{10719000, 10773000, 10818000, 3496000}));
}

TEST(TuningText, StopsAtTheGivenNumberOfEntries) {
    std::string text;
    // The lines run from 10700 to 11699 MHz, all inside the accepted range, so only the limit can
    // shorten the list.
    for (int i = 0; i < 1000; ++i) text += "S " + std::to_string(10700000 + 1000 * i) + " H 27500000 3/4\n";
    EXPECT_EQ(ParseTuningText(text, 7).size(), 7u);
    EXPECT_EQ(ParseTuningText(text, 5000).size(), 1000u);
}

struct NameCase {
    const char* fileName;
    SatelliteTitle expected;
};

class FileName : public testing::TestWithParam<NameCase> {};

TEST_P(FileName, GivesSatelliteNameAndPosition) {
    const SatelliteTitle title = SatelliteFromFileName(GetParam().fileName);
    EXPECT_EQ(title, GetParam().expected) << GetParam().fileName;
    EXPECT_LE(title.name.size(), 24u);
}

// A name has at most 24 characters, and the position is kept at the cost of the text before it:
// "AzerSpace 1Africasat 1a" is cut to 18 characters to leave room for " 46.0E". Extra decimals are
// cut, not rounded, so 19.25E gives 192. An ending that is out of range, malformed or not set off
// by a separator stays in the name with position 0. Control and non-ASCII bytes are removed, and a
// name with nothing left becomes "Satellite".
INSTANTIATE_TEST_SUITE_P(
    TuningFiles, FileName,
    testing::Values(NameCase{"Astra-19.2E", {"Astra 19.2E", 192}}, NameCase{"Thor-1.0W", {"Thor 1.0W", -10}},
                    NameCase{"Eutelsat-5-West-A-5.0W", {"Eutelsat 5 West A 5.0W", -50}},
                    NameCase{"Eutelsat5_5.0W", {"Eutelsat5 5.0W", -50}},
                    NameCase{"EutelsatW2-16E", {"EutelsatW2 16.0E", 160}},
                    NameCase{"Intelsat-18-180.0E", {"Intelsat 18 180.0E", 1800}},
                    NameCase{"AzerSpace-1Africasat-1a-46.0E", {"AzerSpace 1Africas 46.0E", 460}},
                    NameCase{"Telstar-12-Vantage-15.0W", {"Telstar 12 Vantage 15.0W", -150}},
                    NameCase{"Odd-19.25E", {"Odd 19.2E", 192}}, NameCase{"-0.8W", {"0.8W", -8}},
                    NameCase{"Nowhere", {"Nowhere", 0}}, NameCase{"Far-999.0E", {"Far 999.0E", 0}},
                    NameCase{"Dots-1.2.3E", {"Dots 1.2.3E", 0}}, NameCase{"Glued19.2E", {"Glued19.2E", 0}},
                    NameCase{"A-very-long-satellite-name-without-position", {"A very long satellite na", 0}},
                    NameCase{"Tab\tand\xE9-7.0E", {"Taband 7.0E", 70}}, NameCase{"---", {"Satellite", 0}}));

}  // namespace
