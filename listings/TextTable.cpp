// Aligned output of a table, for reading in a terminal.
#include <algorithm>
#include <ostream>

#include "listings/Table.h"
#include "listings/Utf8Text.h"

namespace orbitax {

namespace {

// The cells as shown, with their control characters escaped.
std::vector<std::string> shownCells(const std::vector<std::string>& row) {
    std::vector<std::string> cells;
    cells.reserve(row.size());
    for (const std::string& cell : row) cells.push_back(terminalText(cell));
    return cells;
}

// Widths count characters of the shown cells, so that names beyond ASCII keep the columns straight.
std::vector<size_t> columnWidths(const Table& table, const std::vector<std::string>& titles) {
    std::vector<size_t> widths;
    for (const std::string& title : titles) widths.push_back(utf8Length(title));
    table.rows([&](const std::vector<std::string>& row) {
        const std::vector<std::string> cells = shownCells(row);
        for (size_t i = 0; i < cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], utf8Length(cells[i]));
    });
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

void writeAligned(const Table& table, std::ostream& out) {
    std::vector<std::string> titles;
    for (const Column& column : table.columns) titles.push_back(terminalText(column.title));
    const std::vector<size_t> widths = columnWidths(table, titles);
    writeLine(table, widths, titles, out);
    table.rows([&](const std::vector<std::string>& row) { writeLine(table, widths, shownCells(row), out); });
}

}  // namespace orbitax
