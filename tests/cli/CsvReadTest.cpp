// Reading back CSV as spreadsheets write it: each separator, byte-order mark, line end and quoting form,
// and the faults with the line they are on.
#include <gtest/gtest.h>

#include "listings/CsvRead.h"

using orbitax::CsvText;
using orbitax::readCsv;

namespace {

using Records = std::vector<std::pair<unsigned, std::vector<std::string>>>;

// Reduces the result to pairs of start line and fields, so that one EXPECT_EQ can compare every
// record and print both sides on a mismatch. The error text and its line are left out and are
// checked by the tests themselves.
Records records(const CsvText& text) {
    Records out;
    for (const auto& r : text.records) out.emplace_back(r.line, r.fields);
    return out;
}

struct FormCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    const char* name;
    std::string text;
    // Each number is the physical line, counted from 1, on which the record starts.
    Records expected;
};

class CsvFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(CsvFormTest, ReadsEveryRecordWithTheLineItStartsOn) {
    const CsvText read = readCsv(GetParam().text);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(records(read), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CsvFormTest,
    testing::Values(
        FormCase{"CommaLf", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        FormCase{"CommaCrLf", "a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        FormCase{"NoLastLineEnd", "a,b\r\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        FormCase{"Semicolon", "a;b\n1,5;2\n", {{1, {"a", "b"}}, {2, {"1,5", "2"}}}},
        FormCase{"SemicolonAfterQuotedComma", "\"a,x\";b\n1;2\n", {{1, {"a,x", "b"}}, {2, {"1", "2"}}}},
        FormCase{"ByteOrderMark",
                 "\xEF\xBB\xBFindex;name\r\n0;\xC3\xA9t\xC3\xA9\r\n",
                 {{1, {"index", "name"}}, {2, {"0", "\xC3\xA9t\xC3\xA9"}}}},
        FormCase{"DoubledQuotes", "a,b\n\"say \"\"hi\"\"\",2\n", {{1, {"a", "b"}}, {2, {"say \"hi\"", "2"}}}},
        FormCase{"LineBreakInQuotes",
                 "a,b\n\"two\r\nlines\",2\n3,4\n",
                 {{1, {"a", "b"}}, {2, {"two\r\nlines", "2"}}, {4, {"3", "4"}}}},
        FormCase{"EmptyFieldsAndBlankLines",
                 "a,b,c\n\n,,\r\n\r\n1,,3\n",
                 {{1, {"a", "b", "c"}}, {3, {"", "", ""}}, {5, {"1", "", "3"}}}},
        FormCase{"QuotedEmpty", "a\n\"\"\n", {{1, {"a"}}, {2, {""}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string text;
    unsigned line;
    std::string error;
};

class CsvFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(CsvFaultTest, NamesTheLineOfTheFault) {
    const CsvText read = readCsv(GetParam().text);
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_EQ(read.errorLine, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Faults, CsvFaultTest,
                         testing::Values(FaultCase{"UnclosedQuote", "a,b\n1,2\n\"open,3\n4,5\n", 3,
                                                   "a quoted field that is never closed"},
                                         FaultCase{"TextAfterQuote", "a,b\n\"x\"y,2\n", 2,
                                                   "text after the closing quote of a field"},
                                         FaultCase{"QuoteInBareField", "a,b\r\n1,2\r\nx\"y,2\r\n", 3,
                                                   "a quote inside an unquoted field"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
