// Aligned output of a table, for reading in a terminal.
#include <algorithm>
#include <ostream>

#include "Table.h"
#include "Utf8Text.h"

namespace orbitax {

namespace {

// Widths count characters, so that names beyond ASCII keep the columns straight.
std::vector<size_t> columnWidths(const Table& table) {
    std::vector<size_t> widths;
    for (const Column& column : table.columns) widths.push_back(utf8Length(column.title));
    for (const auto& row : table.rows)
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], utf8Length(row[i]));
    return widths;
}

void writeLine(const Table& table, const std::vector<size_t>& widths, const std::vector<std::string>& cells,
               std::ostream& out) {
    std::string line;
    for (size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
        if (i > 0) line += "  ";
        const std::string padding(widths[i] - utf8Length(cells[i]), ' ');
        line += table.columns[i].number ? padding + cells[i] : cells[i] + padding;
    }
    line.erase(line.find_last_not_of(' ') + 1);  // an empty or short last cell leaves no trailing blanks
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out << '\n';
}

}  // namespace

// Cells are shown with their control characters escaped, and measured as shown.
void writeAligned(const Table& table, std::ostream& out) {
    Table shown{table.columns, {}};
    for (Column& column : shown.columns) column.title = terminalText(column.title);
    for (const auto& row : table.rows) {
        std::vector<std::string>& cells = shown.rows.emplace_back();
        for (const std::string& cell : row) cells.push_back(terminalText(cell));
    }
    const std::vector<size_t> widths = columnWidths(shown);
    std::vector<std::string> titles;
    for (const Column& column : shown.columns) titles.push_back(column.title);
    writeLine(shown, widths, titles, out);
    for (const auto& row : shown.rows) writeLine(shown, widths, row, out);
}

}  // namespace orbitax
