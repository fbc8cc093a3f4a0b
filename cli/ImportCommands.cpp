// import-scantable: the transponders of a tuning file, or of one sat of a satellites.xml, into one
// satellite's list, saved as a new file only when the file was read whole and the import was planned.
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/Utf8Text.h"
#include "model/ScanImport.h"
#include "model/TransponderFile.h"
#include "script/Numbers.h"

namespace orbitax {

namespace {

// Enough to find the first faults; the rest are counted.
constexpr std::size_t MaxShownProblems = 20;

// Takes the problems of a whole file or of one sat's table. With 23 problems it prints the first
// 20 in the order given, then "... and 3 more", then the line naming the output that was not
// written. The status comes back through report, so callers can return the result as it is.
int problemsError(std::ostream& err, const std::string& file, const std::vector<ScanTableProblem>& problems,
                  const std::string& out) {
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i)
        report(err, ExitUsage, ScanTableProblemText(file, problems[i]));
    // At exactly 20 nothing is left over and this line is dropped. The test also keeps the
    // unsigned subtraction below from wrapping.
    if (problems.size() > MaxShownProblems)
        report(err, ExitUsage, "... and " + std::to_string(problems.size() - MaxShownProblems) + " more");
    return report(err, ExitUsage, "nothing was imported from " + file + "; " + out + " was not written");
}

// Expects a read that readWhole turned down. A non-empty read.error goes first and alone;
// otherwise the problems of the form that was read are listed.
int readError(std::ostream& err, const std::string& file, const TransponderFile& read,
              const std::string& out) {
    if (!read.error.empty())
        return report(err, ExitUsage, "cannot read the tuning file " + file + ": " + read.error);
    // This choice must match the one in readWhole, or a refusal could be printed without the
    // problems that caused it.
    const bool xml = read.form == TransponderFileForm::SatellitesXml;
    return problemsError(err, file, xml ? read.satellites.problems : read.table.problems, out);
}

// For a satellites.xml only the problems of the file as a whole count here. Those in a sat's own
// table are left to the command, which tests just the chosen sat, so a fault recorded only in
// another sat's table does not stop the import.
bool readWhole(const TransponderFile& read) {
    if (!read.error.empty()) return false;
    if (read.form == TransponderFileForm::SatellitesXml) return read.satellites.problems.empty();
    return read.table.problems.empty();
}

// The text is not escaped: report does that for messages, while printSummary, which writes
// straight to the stream, has to call terminalText itself.
std::string satText(const SatellitesXmlSat& sat) {
    return "sat \"" + sat.name + "\" (" +
           (sat.position ? PositionText(static_cast<int16_t>(*sat.position)) : "no position") + ")";
}

// The sat of a satellites.xml to import: the only one, else the one at the satellite's position.
const SatellitesXmlSat* chosenSat(const SatellitesXml& xml, int16_t position) {
    // A lone sat is taken without comparing positions, so its entries can go to a satellite that
    // stands elsewhere. The pointer returned points into xml, which must outlive it.
    if (xml.sats.size() == 1) return &xml.sats[0];
    const auto at = SatAtPosition(xml, position);
    return at ? &xml.sats[*at] : nullptr;
}

// Reached when the file has no sats, or several of which none was chosen by position. Each sat is
// listed with its line and position, so the user can see which position to set.
int noSatError(std::ostream& err, const std::string& file, const SatellitesXml& xml, unsigned satellite,
               int16_t position, const std::string& out) {
    report(err, ExitUsage,
           file + " holds " + std::to_string(xml.sats.size()) + " sats, and not one alone at " +
               PositionText(position) + ", the position of satellite " + std::to_string(satellite) +
               " (set that position to import another):");
    for (std::size_t i = 0; i < xml.sats.size() && i < MaxShownProblems; ++i)
        report(err, ExitUsage,
               "  " + file + ":" + std::to_string(xml.sats[i].line) + ": " + satText(xml.sats[i]));
    if (xml.sats.size() > MaxShownProblems)
        report(err, ExitUsage, "  ... and " + std::to_string(xml.sats.size() - MaxShownProblems) + " more");
    return report(err, ExitUsage, "nothing was imported from " + file + "; " + out + " was not written");
}

std::string entryText(const ScanTableEntry& e) {
    return std::to_string(e.frequencyMhz()) + " MHz " + std::string(PolarisationText(e.polarisation)) + " " +
           std::to_string(e.symbolRateKs()) + " kS/s";
}

// An empty part prints nothing, so callers need no test of their own. These lines bypass report,
// hence the escaping here.
void listPart(std::ostream& out, const std::string& file, const std::vector<PlannedScanTp>& part) {
    for (const PlannedScanTp& p : part)
        out << "  " << terminalText(file) << ":" << p.source.line << ": " << entryText(p.source) << ": "
            << terminalText(p.reason) << '\n';
}

// The counts come from the plan, while db supplies only the satellite's name. A null sat means the
// entries came from a plain tuning file, and the sat is then left out of the heading.
void printSummary(std::ostream& out, const TChannelDb& db, unsigned satellite, const std::string& file,
                  const SatellitesXmlSat* sat, const ScanImportPlan& plan) {
    out << "Satellite " << satellite << " \"" << terminalName(db.SatelliteName(satellite)) << "\" from "
        << terminalText(file) << (sat ? ", " + terminalText(satText(*sat)) : std::string()) << ":\n"
        << "  added:            " << plan.toAdd.size() << '\n'
        << "  already present:  " << plan.present.size() << '\n'
        << "  cannot hold:      " << plan.cannotHold.size() << '\n';
    // The three counts above are printed even when they are 0; this one appears only when the list
    // ran full.
    if (!plan.noRoom.empty())
        out << "  did not fit:      " << plan.noRoom.size() << " (a list holds at most "
            << TChannelDb::MaxScanTpsPerSatellite << " entries)\n";
    listPart(out, file, plan.cannotHold);
    listPart(out, file, plan.noRoom);
}

}  // namespace

// Indexes four positional arguments, the exact number its entry in the command table asks for.
// Each refusal returns before saveDatabase is reached, so the output is not touched until the
// import has been applied in memory.
int importScanTableCommand(const Invocation& inv, Streams io) {
    const std::string& in = inv.positional[0];
    const std::string& out = inv.positional[1];
    const std::string& file = inv.positional[3];
    const ParsedNumber satellite = parseInRange(inv.positional[2], Uint32Range);
    if (!satellite.value) return report(io.err, ExitUsage, "SAT: " + satellite.error);
    const TransponderFile read = ReadTransponderFile(file);
    if (!readWhole(read)) return readError(io.err, file, read, out);

    const auto db = loadDatabase(in, io.err);
    if (!db) return ExitFileError;
    const auto s = static_cast<unsigned>(*satellite.value);
    // Index 0 is the placeholder record, so with a SatelliteCount of 5 the valid numbers are 1 to
    // 4. With a count of 0 or 1 there is nothing to choose and the message says "none".
    if (s == 0 || s >= db->SatelliteCount())
        return report(io.err, ExitUsage,
                      in + " has no satellite " + inv.positional[2] + " (satellites: " +
                          (db->SatelliteCount() > 1 ? "1 to " + std::to_string(db->SatelliteCount() - 1)
                                                    : std::string("none")) +
                          ")");
    // Stays null for a plain tuning file, which later selects read.table. Otherwise it points into
    // read, so read has to live until the summary is printed.
    const SatellitesXmlSat* sat = nullptr;
    if (read.form == TransponderFileForm::SatellitesXml) {
        TSatPosition position{};
        db->GetSatellitePosition(s, &position);
        sat = chosenSat(read.satellites, position.Position);
        if (!sat) return noSatError(io.err, file, read.satellites, s, position.Position, out);
        // readWhole did not look inside the sats, so the chosen one's table has to be tested
        // before it is planned from.
        if (!sat->table.problems.empty()) return problemsError(io.err, file, sat->table.problems, out);
    }
    const ScanTable& table = sat ? sat->table : read.table;
    ScanImportPlan plan;
    const int planned = PlanScanImport(*db, s, table, plan);
    if (planned != ScanImportPlanned)
        return report(io.err, ExitUsage,
                      "cannot import into " + in + ": " + ScanImportRefusalText(*db, s, planned));
    // Success is 0 here. On a refusal the loaded database is dropped unsaved, so a partly applied
    // plan cannot reach the output.
    if (ApplyScanImport(*db, s, plan) != 0)
        return report(io.err, ExitUsage, "cannot import into " + in + ": the model refused the entries");
    // Saving comes before the summary, so "added" is not reported for a file that could not be
    // written.
    if (!saveDatabase(*db, out, io.err, inv.backup)) return ExitFileError;
    printSummary(io.out, *db, s, file, sat, plan);
    return ExitSuccess;
}

}  // namespace orbitax
