/*
 * Adds a batch of scan transponders to one satellite; the undo comes from RecordedCommand, which
 * compares the two parts named in the constructor.
 */
#include "ui/commands/ScanImportCommand.h"

#include <QCoreApplication>
#include <utility>

// Merging the entries into the array moves every later satellite's run.
ImportScanTpsCommand::ImportScanTpsCommand(Document& doc, unsigned satellite, std::vector<TScanTpRec> entries)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Import Transponders"),
                      dbpart::ScanTps | dbpart::Satellites),
      Satellite(satellite),
      Entries(std::move(entries)) {}

void ImportScanTpsCommand::operate(TChannelDb& db) {
    db.AddScanTps(Satellite, Entries.data(), static_cast<unsigned>(Entries.size()));
}

// Undo and redo announce the same thing: entry stays -1, so no row is singled out.
DbChange ImportScanTpsCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Satellites;
    c.satellite = Satellite;
    c.listReshaped = true;
    return c;
}
