/*
 * Turns view rows into printable cells and computes where each row lands on paper. The cells are
 * copies, so painting them needs no database. The page arithmetic works from a row count alone,
 * which should be the number of rows printRows returned, as it can drop some; placeOf and
 * rowsInBlock then need the layout made for that count.
 */
#include "listings/PrintLayout.h"

#include <algorithm>
#include <cmath>

#include "listings/Utf8Text.h"
#include "model/Names.h"
#include "model/ReceiverRules.h"

namespace orbitax {

namespace {

std::string number(int64_t value) { return std::to_string(value); }

PrintRow printRow(const TChannelDb& db, unsigned viewRow, unsigned channel) {
    TChannelRec c{};
    db.GetChannel(static_cast<int>(channel), &c);
    // Every cell starts empty, so the early return below leaves the tuning cells blank.
    PrintRow row(PrintColumnCount);
    row[PrintNumber] = number(viewRow);
    row[PrintName] = latin1ToUtf8(nameText(c.Name));
    row[PrintServiceId] = number(c.ServiceId);
    if (tpIndex(c) >= db.TransponderCount()) return row;
    TTransponderRec t{};
    db.GetTransponder(static_cast<int>(tpIndex(c)), &t);
    row[PrintFrequency] = number(t.FrequencyKhz / 1000);
    row[PrintPolarisation] = std::string(PolarisationText(isVertical(t)));
    row[PrintSymbolRate] = number(t.SymbolRate);
    // Index 0 is the placeholder, which means no satellite.
    if (t.SatIndex > 0 && t.SatIndex < db.SatelliteCount())
        row[PrintSatellite] = latin1ToUtf8(db.SatelliteName(t.SatIndex));
    return row;
}

// How many whole items of `size`, `gap` apart, fit into `room`; at least one.
unsigned fitting(double room, double size, double gap) {
    // Written as negations so that a NaN measure also ends here; a size of 0 would divide by zero
    // below.
    if (!(size > 0) || !(room > size)) return 1;
    // The last item needs no gap after it, hence the gap added to the room: 190 with size 60 and
    // gap 5 gives 195 / 65 = 3.
    return std::max(1u, static_cast<unsigned>(std::floor((room + gap) / (size + gap))));
}

}  // namespace

std::vector<PrintRow> printRows(const TChannelDb& db, const std::vector<unsigned>& viewRows) {
    std::vector<PrintRow> rows;
    rows.reserve(viewRows.size());
    for (unsigned viewRow : viewRows) {
        const int channel = db.ViewChannel(viewRow);
        if (channel >= 0) rows.push_back(printRow(db, viewRow, static_cast<unsigned>(channel)));
    }
    return rows;
}

PrintLayout layOutPages(unsigned rowCount, const PageMeasures& page) {
    PrintLayout layout;
    const double body = page.height - page.headerHeight - page.footerHeight - page.rowHeight;  // titles
    layout.rowsPerBlock = fitting(body, page.rowHeight, 0);
    layout.blocksPerPage = fitting(page.width, page.blockWidth, page.blockGap);
    // No more blocks than the rows fill: a short list keeps to the left of its page.
    const unsigned filled = (rowCount + layout.rowsPerBlock - 1) / layout.rowsPerBlock;
    // With 40 rows per block, 45 rows fill 2 blocks even where 3 would fit. The lower bound covers
    // an empty list.
    layout.blocksPerPage = std::clamp(filled, 1u, layout.blocksPerPage);
    layout.pageCount = std::max(1u, (rowCount + layout.rowsPerPage() - 1) / layout.rowsPerPage());
    return layout;
}

PrintPlace placeOf(const PrintLayout& layout, unsigned row) {
    const unsigned onPage = row % layout.rowsPerPage();
    return {row / layout.rowsPerPage(), onPage / layout.rowsPerBlock, onPage % layout.rowsPerBlock};
}

unsigned rowsInBlock(const PrintLayout& layout, unsigned rowCount, unsigned page, unsigned block) {
    const unsigned first = page * layout.rowsPerPage() + block * layout.rowsPerBlock;
    // Without this the unsigned subtraction below would wrap for an empty block.
    if (first >= rowCount) return 0;
    return std::min(layout.rowsPerBlock, rowCount - first);
}

}  // namespace orbitax
