/*
 * Describes the channel, satellite, transponder and favourite listings as tables. Each function
 * returns its columns with a lambda that reads the database only when the rows are asked for, so a
 * table shows the state at that moment and not at its making. Cells are matched to columns by
 * position alone, so a column added, dropped or moved needs the same change where the row is
 * built.
 */
#include "listings/Listings.h"

#include "listings/Utf8Text.h"
#include "model/Names.h"
#include "model/ReceiverRules.h"

namespace orbitax {

namespace {

std::string text(std::string_view bytes) { return std::string(bytes); }
// Names are stored as Latin-1 bytes; the cells hold UTF-8.
std::string name(std::string_view bytes) { return latin1ToUtf8(bytes); }
std::string number(int64_t value) { return std::to_string(value); }

// Transponder columns stay empty for a channel whose TpIndex names no transponder.
void appendTransponder(const TChannelDb& db, unsigned tp, std::vector<std::string>& row) {
    // GetTransponder would answer such an index with a zeroed record, which would be listed as a
    // real frequency of 0. The three blanks keep the cells after them under their own columns.
    if (tp >= db.TransponderCount()) {
        row.insert(row.end(), {"", "", ""});
        return;
    }
    TTransponderRec t{};
    db.GetTransponder(static_cast<int>(tp), &t);
    // Whole MHz, with the rest cut off and not rounded: 11953500 kHz is listed as 11953.
    row.insert(row.end(),
               {number(t.FrequencyKhz / 1000), number(t.SymbolRate), text(PolarisationText(isVertical(t)))});
}

// Five cells here, three from appendTransponder and eight from the loop make the 16 columns of
// channelTable, in its order.
std::vector<std::string> channelRow(const TChannelDb& db, unsigned row, unsigned channel) {
    TChannelRec c{};
    db.GetChannel(static_cast<int>(channel), &c);
    std::vector<std::string> cells{number(row), number(channel), number(c.Number), name(nameText(c.Name)),
                                   number(tpIndex(c))};
    appendTransponder(db, tpIndex(c), cells);
    // The order of this list is the order of the columns from ca to service_id.
    for (uint16_t value : {c.Ca, c.VideoPid, c.AudioPid, c.Ac3Pid, c.TtxPid, c.PcrPid, c.PmtPid, c.ServiceId})
        cells.push_back(number(value));
    return cells;
}

}  // namespace

// The view is read anew at each run of the rows. writeAligned runs them twice, so the view and the
// channels must stay the same between its two passes, or the widths no longer fit the cells.
Table channelTable(const TChannelDb& db) {
    Table table{{{"row", "Row", true},
                 {"index", "Index", true},
                 {"number", "No.", true},
                 {"name", "Name"},
                 {"tp", "TP", true},
                 {"frequency_mhz", "MHz", true},
                 {"symbol_rate", "SR", true},
                 {"polarisation", "Pol"},
                 {"ca", "CA", true},
                 {"video_pid", "Video", true},
                 {"audio_pid", "Audio", true},
                 {"ac3_pid", "AC3", true},
                 {"ttx_pid", "TTX", true},
                 {"pcr_pid", "PCR", true},
                 {"pmt_pid", "PMT", true},
                 {"service_id", "SID", true}},
                [&db](const RowSink& sink) {
                    for (unsigned row = 1; row <= db.ViewCount(); ++row) {
                        const int channel = db.ViewChannel(row);
                        // A row without a channel is passed over but still uses up its number, so
                        // the listed rows can go from 2 to 4.
                        if (channel >= 0) sink(channelRow(db, row, static_cast<unsigned>(channel)));
                    }
                }};
    return table;
}

// The style is captured by value, since the parameter is gone by the time the rows are made; the
// database is captured by reference.
Table satelliteTable(const TChannelDb& db, PositionStyle style) {
    Table table{{{"index", "Index", true},
                 {"id", "Id", true},
                 {"name", "Name"},
                 {"position", "Position", true},
                 {"scan_tp_count", "TPs", true}},
                [&db, style](const RowSink& sink) {
                    for (unsigned s = 1; s < db.SatelliteCount(); ++s) {
                        TSatPosition position{};
                        db.GetSatellitePosition(s, &position);
                        const std::string shown = style == PositionStyle::Degrees
                                                      ? PositionText(position.Position)
                                                      : number(position.Position);
                        sink({number(s), number(db.Satellites[s].Id), name(db.SatelliteName(s)), shown,
                              number(db.ScanTpCount(s))});
                    }
                }};
    return table;
}

Table transponderTable(const TChannelDb& db, unsigned satellite) {
    Table table{
        {{"entry", "TP#", true},
         {"frequency_mhz", "MHz", true},
         {"symbol_rate", "SR", true},
         {"polarisation", "Pol"},
         {"standard", "Standard"},
         {"modulation", "Modulation"},
         {"fec", "FEC"},
         {"pilot", "Pilot"}},
        [&db, satellite](const RowSink& sink) {
            // Entries are indexed from 0 but listed from 1: entry 0 appears as TP# 1.
            for (unsigned entry = 0; entry < db.ScanTpCount(satellite); ++entry) {
                TScanTpRec e{};
                db.GetScanTp(satellite, entry, &e);
                // A scan entry holds its frequency in MHz already, so it is not divided as a
                // channel transponder's kHz value is.
                sink({number(entry + 1), number(e.FrequencyMhz), number(e.SymbolRate),
                      text(PolarisationText(polarisation(e))), text(StandardText(systemCode(e))),
                      text(ModulationText(systemCode(e))), text(FecText(fec(e))), text(PilotText(pilot(e)))});
            }
        }};
    return table;
}

Table favouriteTable(const TChannelDb& db) {
    Table table{{{"list", "List", true}, {"name", "Name"}, {"count", "Count", true}, {"members", "Members"}},
                [&db](const RowSink& sink) {
                    for (unsigned list = 0; list < db.FavListCount(); ++list) {
                        // The favourite calls take an 8-bit list index.
                        const auto l = static_cast<uint8_t>(list);
                        std::string members;
                        // Only the first FavCount slots hold members. Slots 7, 12 and 3 give "7 12
                        // 3", in list order, and a list without members gives an empty cell.
                        for (unsigned slot = 0; slot < db.FavCount(l); ++slot)
                            members += (slot ? " " : "") + number(db.Fav.Slots[list][slot]);
                        sink({number(list), name(db.FavListName(l)), number(db.FavCount(l)), members});
                    }
                }};
    return table;
}

}  // namespace orbitax
