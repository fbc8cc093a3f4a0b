// A table of text cells that the listing commands print either as CSV or aligned. The rows are made as
// they are written, one at a time, so that a listing's memory does not grow with its length.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace orbitax {

struct Column {
    std::string csvName;  // the CSV header, stable for scripts that read it
    std::string title;    // the heading of the aligned table
    bool number = false;  // right-aligned in the aligned table
};

// Takes one row, one cell per column, UTF-8 text; the row is gone when it returns.
using RowSink = std::function<void(const std::vector<std::string>&)>;

struct Table {
    std::vector<Column> columns;
    // Makes every row in order and hands each to the sink; it may be called more than once.
    std::function<void(const RowSink&)> rows;
};

// A header line of the CSV names, then one record per row, each field quoted and each record ended with
// CR LF as RFC 4180 asks.
void writeCsv(const Table& table, std::ostream& out);
// One such record.
void writeCsvRecord(const std::vector<std::string>& fields, std::ostream& out);

// The titles, then the rows, in columns two blanks apart; numbers right-aligned; control characters
// shown escaped (terminalText). The rows are made twice: once for the widths, once to be written.
void writeAligned(const Table& table, std::ostream& out);

// The field as it stands, or quoted with its quotes doubled when it holds a comma, quote, CR or LF.
std::string csvField(const std::string& field);

}  // namespace orbitax
