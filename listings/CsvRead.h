// Reading back CSV as spreadsheets write it: the separator is a comma or a semicolon (whichever the
// header line holds outside quotes), an optional UTF-8 byte-order mark, CR LF or LF line ends, quoted
// fields with doubled quotes and line breaks inside quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitax {

struct CsvRecord {
    unsigned line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
};

struct CsvText {
    std::vector<CsvRecord> records;  // blank lines are left out
    // Empty when the whole text was read; else why not, at errorLine.
    std::string error;
    unsigned errorLine = 0;
};

CsvText readCsv(std::string_view text);

}  // namespace orbitax
