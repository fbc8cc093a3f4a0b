// A table of text cells that the listing commands build once and print either as CSV or aligned.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orbitax {

struct Column {
    std::string csvName;  // the CSV header, stable for scripts that read it
    std::string title;    // the heading of the aligned table
    bool number = false;  // right-aligned in the aligned table
};

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;  // one cell per column, UTF-8 text
};

// A header line of the CSV names, then one record per row, each field quoted and each record ended with
// CR LF as RFC 4180 asks.
void writeCsv(const Table& table, std::ostream& out);

// The titles, then the rows, in columns two blanks apart; numbers right-aligned; control characters
// shown escaped (terminalText).
void writeAligned(const Table& table, std::ostream& out);

// The field as it stands, or quoted with its quotes doubled when it holds a comma, quote, CR or LF.
std::string csvField(const std::string& field);

}  // namespace orbitax
