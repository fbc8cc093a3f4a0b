// list, satellites, transponders and favourites: one table each, as CSV or aligned for reading.
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/Listings.h"
#include "listings/Utf8Text.h"
#include "script/Excerpt.h"
#include "script/Numbers.h"

namespace orbitax {

namespace {

// Only 1 takes the singular, so an empty view reads "0 channels".
std::string countOf(unsigned n, const std::string& thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// The list index matters only when kind is ViewFavourite; the other choices carry 0.
struct ViewChoice {
    uint8_t kind;
    uint8_t list;
};

// tv, radio, all or fav=N (N a 0-based list index); empty with error set otherwise.
std::optional<ViewChoice> parseView(const std::string& text, std::string& error) {
    if (text == "tv") return ViewChoice{ViewTv, 0};
    if (text == "radio") return ViewChoice{ViewRadio, 0};
    if (text == "all") return ViewChoice{ViewAll, 0};
    // The prefix has four characters, so "fav=12" passes "12" on to be parsed.
    if (text.starts_with("fav=")) {
        // Uint8Range makes the cast below lossless. Whether the database has such a list cannot be
        // known yet; listCommand tests that after loading.
        const ParsedNumber list = parseInRange(text.substr(4), Uint8Range);
        if (list.value) return ViewChoice{ViewFavourite, static_cast<uint8_t>(*list.value)};
        error = "--view fav=N: " + list.error;
        return std::nullopt;
    }
    error = "--view takes tv, radio, all or fav=N, not '" + excerpt(text) + "'";
    return std::nullopt;
}

// The row count is that of the view currently selected in db, so SelectView must have run before
// this when a view was asked for.
std::string viewTitle(const TChannelDb& db, ViewChoice view) {
    const std::string kind = "View kind " + std::to_string(view.kind);
    const std::string rows = ": " + countOf(db.ViewCount(), "channel");
    if (view.kind == ViewAll) return kind + " (all channels)" + rows;
    if (IsTvView(view.kind)) return kind + " (TV)" + rows;
    if (IsRadioView(view.kind)) return kind + " (radio)" + rows;
    if (view.kind == ViewFavourite)
        return kind + " (favourite list " + std::to_string(view.list) + " \"" +
               terminalName(db.FavListName(view.list)) + "\")" + rows;
    // parseView yields none of the kinds that end here; they can only come from the StartView
    // setting of the file.
    return kind + " (shows no channels)" + rows;
}

void writeTable(const Table& table, const Invocation& inv, std::ostream& out) {
    if (inv.csv)
        writeCsv(table, out);
    else
        writeAligned(table, out);
}

}  // namespace

int listCommand(const Invocation& inv, Streams io) {
    // Empty means that --view was not given. The text is parsed before the database is loaded, so
    // a mistyped view is reported without opening the file.
    std::optional<ViewChoice> view;
    if (inv.view) {
        std::string error;
        view = parseView(*inv.view, error);
        if (!view) return report(io.err, ExitUsage, error);
    }
    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    // List numbers start at 0, so a file with 3 lists accepts fav=0 to fav=2. The test must come
    // before SelectView and viewTitle, which both use the index.
    if (view && view->kind == ViewFavourite && view->list >= db->FavListCount())
        return report(io.err, ExitUsage,
                      inv.positional[0] + " has no favourite list " + std::to_string(view->list) +
                          " (it has " + std::to_string(db->FavListCount()) + ")");
    // Without --view the rows are those of the view that loading selected from the file's settings.
    if (view) db->SelectView(view->kind, view->list);
    // The title is kept out of CSV, so that the output there is the table alone. Without --view
    // its kind is taken from StartView, with list 0.
    if (!inv.csv) io.out << viewTitle(*db, view.value_or(ViewChoice{db->Settings.StartView, 0})) << '\n';
    writeTable(channelTable(*db), inv, io.out);
    return ExitSuccess;
}

int satellitesCommand(const Invocation& inv, Streams io) {
    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    // The position style follows the output form: Tenths for CSV, Degrees for the aligned table.
    writeTable(satelliteTable(*db, inv.csv ? PositionStyle::Tenths : PositionStyle::Degrees), inv, io.out);
    return ExitSuccess;
}

int transpondersCommand(const Invocation& inv, Streams io) {
    // Parsed before loading, so a SAT that is no number in range is refused without opening the
    // file. Whether the satellite exists is tested afterwards against the loaded count.
    const ParsedNumber satellite = parseInRange(inv.positional[1], Uint32Range);
    if (!satellite.value) return report(io.err, ExitUsage, "SAT: " + satellite.error);
    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    // As in satellites: from 1, the placeholder at 0 has no list of its own to show.
    const auto s = static_cast<unsigned>(*satellite.value);
    // From here on s is a valid index for the name, position and list lookups below. With a
    // SatelliteCount of 1 only the placeholder exists, and any number is refused.
    if (s == 0 || s >= db->SatelliteCount())
        return report(io.err, ExitUsage,
                      inv.positional[0] + " has no satellite " + inv.positional[1] + " (satellites: " +
                          (db->SatelliteCount() > 1 ? "1 to " + std::to_string(db->SatelliteCount() - 1)
                                                    : std::string("none")) +
                          ")");
    // The heading would be a stray line in CSV, so it is written only for the aligned form.
    if (!inv.csv) {
        TSatPosition position{};
        db->GetSatellitePosition(s, &position);
        io.out << "Satellite " << s << " \"" << terminalName(db->SatelliteName(s)) << "\" at "
               << PositionText(position.Position) << ": " << countOf(db->ScanTpCount(s), "transponder")
               << '\n';
    }
    writeTable(transponderTable(*db, s), inv, io.out);
    return ExitSuccess;
}

int favouritesCommand(const Invocation& inv, Streams io) {
    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    writeTable(favouriteTable(*db), inv, io.out);
    return ExitSuccess;
}

}  // namespace orbitax
