// import-scantable: a tuning file's transponders into one satellite's list, saved as a new file only when
// the tuning file was read whole and the import was planned.
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/Utf8Text.h"
#include "model/ScanImport.h"
#include "script/Numbers.h"

namespace orbitax {

namespace {

// Enough to find the first faults; the rest are counted.
constexpr std::size_t MaxShownProblems = 20;

int tuningFileError(std::ostream& err, const std::string& file, const ScanTableFile& read,
                    const std::string& out) {
    if (!read.error.empty())
        return report(err, ExitUsage, "cannot read the tuning file " + file + ": " + read.error);
    const auto& problems = read.table.problems;
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i)
        report(err, ExitUsage, ScanTableProblemText(file, problems[i]));
    if (problems.size() > MaxShownProblems)
        report(err, ExitUsage, "... and " + std::to_string(problems.size() - MaxShownProblems) + " more");
    return report(err, ExitUsage, "nothing was imported from " + file + "; " + out + " was not written");
}

std::string entryText(const ScanTableEntry& e) {
    return std::to_string(e.frequencyMhz()) + " MHz " + std::string(PolarisationText(e.polarisation)) + " " +
           std::to_string(e.symbolRateKs()) + " kS/s";
}

void listPart(std::ostream& out, const std::string& file, const std::vector<PlannedScanTp>& part) {
    for (const PlannedScanTp& p : part)
        out << "  " << terminalText(file) << ":" << p.source.line << ": " << entryText(p.source) << ": "
            << terminalText(p.reason) << '\n';
}

void printSummary(std::ostream& out, const TChannelDb& db, unsigned satellite, const std::string& file,
                  const ScanImportPlan& plan) {
    out << "Satellite " << satellite << " \"" << terminalName(db.SatelliteName(satellite)) << "\" from "
        << terminalText(file) << ":\n"
        << "  added:            " << plan.toAdd.size() << '\n'
        << "  already present:  " << plan.present.size() << '\n'
        << "  cannot hold:      " << plan.cannotHold.size() << '\n';
    if (!plan.noRoom.empty())
        out << "  did not fit:      " << plan.noRoom.size() << " (a list holds at most "
            << TChannelDb::MaxScanTpsPerSatellite << " entries)\n";
    listPart(out, file, plan.cannotHold);
    listPart(out, file, plan.noRoom);
}

}  // namespace

int importScanTableCommand(const Invocation& inv, Streams io) {
    const std::string& in = inv.positional[0];
    const std::string& out = inv.positional[1];
    const std::string& file = inv.positional[3];
    const ParsedNumber satellite = parseInRange(inv.positional[2], Uint32Range);
    if (!satellite.value) return report(io.err, ExitUsage, "SAT: " + satellite.error);
    const ScanTableFile read = ReadScanTableFile(file);
    if (!read.ok()) return tuningFileError(io.err, file, read, out);

    const auto db = loadDatabase(in, io.err);
    if (!db) return ExitFileError;
    const auto s = static_cast<unsigned>(*satellite.value);
    ScanImportPlan plan;
    const int planned = PlanScanImport(*db, s, read.table, plan);
    if (planned == ScanImportNoSatellite)
        return report(io.err, ExitUsage,
                      in + " has no satellite " + inv.positional[2] + " (satellites: " +
                          (db->SatelliteCount() > 1 ? "1 to " + std::to_string(db->SatelliteCount() - 1)
                                                    : std::string("none")) +
                          ")");
    if (planned != ScanImportPlanned)
        return report(io.err, ExitUsage,
                      "cannot import into " + in + ": " + ScanImportRefusalText(*db, s, planned));
    if (ApplyScanImport(*db, s, plan) != 0)
        return report(io.err, ExitUsage, "cannot import into " + in + ": the model refused the entries");
    if (!saveDatabase(*db, out, io.err, inv.backup)) return ExitFileError;
    printSummary(io.out, *db, s, file, plan);
    return ExitSuccess;
}

}  // namespace orbitax
