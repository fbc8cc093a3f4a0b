// An import of a tuning file's transponders as one step of the history. The entries go in as one batch;
// the undo puts the scan-transponder array and the satellites' runs back byte for byte.
#pragma once

#include <vector>

#include "ui/commands/EditCommands.h"

class ImportScanTpsCommand : public RecordedCommand {
  public:
    ImportScanTpsCommand(Document& doc, unsigned satellite, std::vector<TScanTpRec> entries);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    unsigned Satellite;
    std::vector<TScanTpRec> Entries;
};
