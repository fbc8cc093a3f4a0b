// "Restore Backup...": a backup's bytes become the content of the open document in one step. The whole
// database changes (even its version), so the step keeps both images whole rather than a delta; its undo
// loads the image from before, which saves to exactly the bytes it was made from.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/commands/EditCommands.h"

class RestoreBackupCommand : public DbCommand {
  public:
    // `backup` must load (the caller tried it); `text` names the step in the Edit menu.
    RestoreBackupCommand(Document& doc, const QString& text, std::vector<uint8_t> backup);

  protected:
    void apply(TChannelDb& db) override;
    void revert(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    std::vector<uint8_t> Backup;
    std::vector<uint8_t> Before;  // taken on the first run
    TChannelRec CurrentBefore{};
};
