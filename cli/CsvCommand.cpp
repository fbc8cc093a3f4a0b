// apply-csv: an edited channel export read back into a database; every fault is told with its line,
// and OUT is written only when there is none.
#include <fstream>
#include <iomanip>
#include <iterator>
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/ChannelCsv.h"

namespace orbitax {

namespace {

// Label and colon go out as one string because setw pads just the next item: "Rows:" gets 21
// blanks, and the values line up.
void writeCount(std::ostream& out, std::string_view label, unsigned value) {
    out << std::left << std::setw(26) << (std::string(label) + ":") << value << '\n';
}

}  // namespace

int applyCsvCommand(const Invocation& inv, Streams io) {
    const std::string& csvFile = inv.positional[1];
    const std::string& outFile = inv.positional[2];
    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    std::ifstream in(csvFile, std::ios::binary);
    // Binary mode passes the bytes on as they are, CR LF included.
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return report(io.err, ExitFileError, "cannot read " + csvFile);
    if (!in.is_open()) return report(io.err, ExitFileError, "cannot open " + csvFile);
    const ChannelCsvResult result = applyChannelCsv(*db, csv, csvFile);
    // No database in the result means the edit was refused. The errors are printed one per line,
    // and the return skips both the counts and the save.
    if (!result.db) {
        for (const std::string& error : result.errors) report(io.err, ExitUsage, error);
        return report(io.err, ExitUsage,
                      "nothing was applied from " + csvFile + "; " + outFile + " was not written");
    }
    writeCount(io.out, "Rows", result.counts.rows);
    writeCount(io.out, "Renumbered", result.counts.renumbered);
    writeCount(io.out, "Renamed", result.counts.renamed);
    writeCount(io.out, "New PIDs", result.counts.newPids);
    writeCount(io.out, "New favourite lists", result.counts.newFavourites);
    // The edited database is the one in the result; db was the input to the edit and is not what
    // gets saved.
    return saveDatabase(*result.db, outFile, io.err) ? ExitSuccess : ExitFileError;
}

}  // namespace orbitax
