// A printed channel list without the painting: what each cell holds, and how the rows fall onto pages.
// A page holds blocks of rows side by side, as many as its width takes; the rows run down the first
// block, then down the next, then onto the next page, so a list reads as a newspaper column does.
#pragma once

#include <string>
#include <vector>

#include "model/ChannelDb.h"

namespace orbitax {

// The printed columns, left to right.
enum PrintColumn : unsigned {
    PrintNumber,
    PrintName,
    PrintFrequency,
    PrintPolarisation,
    PrintSymbolRate,
    PrintSatellite,
    PrintServiceId,
    PrintColumnCount
};

using PrintRow = std::vector<std::string>;  // PrintColumnCount UTF-8 cells

// One row per view row given (from 1, of the view the database has selected), in the order given; a row
// that names no channel is left out. The number is the view row, as the receiver numbers its channels;
// the transponder's cells stay empty for a channel on none, and the satellite's for a transponder on none.
std::vector<PrintRow> printRows(const TChannelDb& db, const std::vector<unsigned>& viewRows);

// Measures of a page, in any one unit: the area inside the margins, the space the header and the page
// number take from it, the height of one row (the column titles take one as well), and one block's width
// with the gap between two blocks.
struct PageMeasures {
    double width = 0, height = 0;
    double headerHeight = 0, footerHeight = 0;
    double rowHeight = 1;
    double blockWidth = 1, blockGap = 0;
};

struct PrintLayout {
    unsigned rowsPerBlock = 1;
    unsigned blocksPerPage = 1;
    unsigned pageCount = 1;  // an empty list still prints one page, which says so

    unsigned rowsPerPage() const { return rowsPerBlock * blocksPerPage; }
};

// Always at least one row per block and one block per page, however small the page, so every row is
// printed somewhere.
PrintLayout layOutPages(unsigned rowCount, const PageMeasures& page);

struct PrintPlace {
    unsigned page, block, line;  // from 0; line 0 is the first row under the titles
};
PrintPlace placeOf(const PrintLayout& layout, unsigned row);

// How many rows stand in each block of a page: the last page's last blocks may be short or empty.
unsigned rowsInBlock(const PrintLayout& layout, unsigned rowCount, unsigned page, unsigned block);

}  // namespace orbitax
