// Bringing a tuning file's transponders into one satellite's list: which entries would be added, which
// are there already, which the receiver cannot hold, and which did not fit; then adding them in one batch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ChannelDb.h"
#include "model/ScanTable.h"

struct PlannedScanTp {
    ScanTableEntry source;  // as the file gave it
    TScanTpRec entry{};     // as it stands in the list once added; only meaningful for held entries
    std::string reason;     // why it is not added; empty for an entry to add
};

struct ScanImportPlan {
    std::vector<PlannedScanTp> toAdd;       // in file order
    std::vector<PlannedScanTp> present;     // the same frequency, polarisation and symbol rate as an entry
                                            // of the list, or as an earlier one of the file
    std::vector<PlannedScanTp> cannotHold;  // 16/32APSK, other systems, values beyond the page's limits
    std::vector<PlannedScanTp> noRoom;      // the list would hold more than MaxScanTpsPerSatellite entries
};

enum ScanImportResult : int {
    ScanImportPlanned = 0,
    ScanImportNoSatellite = -1,   // no such satellite, or the placeholder at 0, which has no list
    ScanImportIdTooWide = -2,     // the satellite's Id does not fit the entry's 9-bit SatId
    ScanImportFileProblems = -3,  // the file has lines the reader could not make sense of
};

// Plans the import of the table into the satellite's list; plan is filled only when the result is
// ScanImportPlanned. An entry to add goes through the rules of one made by hand: its system follows from
// delivery system and modulation, its FEC is the one the file names, corrected as the page corrects it.
int PlanScanImport(const TChannelDb& db, unsigned satellite, const ScanTable& table, ScanImportPlan& plan);

// Why a plan was refused, as the end of a sentence: "the satellite's Id 600 does not fit ...".
std::string ScanImportRefusalText(const TChannelDb& db, unsigned satellite, int result);

// Adds the plan's entries to the satellite's list in one batch (AddScanTps): 0, or -1 with nothing
// changed.
int ApplyScanImport(TChannelDb& db, unsigned satellite, const ScanImportPlan& plan);
