// info and check: what a file holds, whether the editor would open it, and what to mend before saving it.
#include <algorithm>
#include <iomanip>
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/Utf8Text.h"
#include "model/Checks.h"

namespace orbitax {

namespace {

// setw pads only the next item written, so label and colon are joined first. "Scan transponders:"
// has 18 characters and gets two spaces, which puts all values in column 21.
void writeField(std::ostream& out, std::string_view label, const std::string& value) {
    out << std::left << std::setw(20) << (std::string(label) + ":") << value << '\n';
}

// The placeholder record at index 0 is no satellite of the user's.
std::string satellitesText(const TChannelDb& db) {
    // Zero records is answered first, because 0 - 1 in unsigned arithmetic would wrap to a huge
    // number.
    const unsigned records = db.SatelliteCount();
    if (records == 0) return "0";
    return std::to_string(records - 1) + " (not counting the placeholder at index 0)";
}

// The header's count and the entries actually held can differ, and the smaller one is shown: a
// count of 500 with 300 entries gives 300.
unsigned scanTpTotal(const TChannelDb& db) {
    return static_cast<unsigned>(std::min<size_t>(db.ScanTpHeader.Count, db.ScanTps().size()));
}

}  // namespace

int infoCommand(const Invocation& inv, Streams io) {
    const std::string& file = inv.positional[0];
    const auto db = loadDatabase(file, io.err);
    if (!db) return ExitFileError;
    writeField(io.out, "File", terminalText(file));
    writeField(io.out, "Version", std::to_string(db->Version));
    writeField(io.out, "Channels", std::to_string(db->ChannelCount()));
    writeField(io.out, "Transponders", std::to_string(db->TransponderCount()));
    writeField(io.out, "Satellites", satellitesText(*db));
    writeField(io.out, "Scan transponders", std::to_string(scanTpTotal(*db)));
    writeField(io.out, "Favourite lists", std::to_string(db->FavListCount()));
    return ExitSuccess;
}

// Findings do not contradict the first line: the file opens, yet has something to mend. The exit
// status keeps three cases apart: not loaded, loaded with findings, and loaded without any.
int checkCommand(const Invocation& inv, Streams io) {
    const std::string& file = inv.positional[0];
    const auto db = loadDatabase(file, io.err);
    if (!db) return ExitFileError;
    io.out << terminalText(file) << ": the editor opens this file (version " << db->Version << ")\n";
    const std::vector<Finding> findings = CheckDatabase(*db);
    for (const Finding& finding : findings) io.out << terminalName(FindingText(*db, finding)) << '\n';
    return findings.empty() ? ExitSuccess : ExitFindings;
}

}  // namespace orbitax
