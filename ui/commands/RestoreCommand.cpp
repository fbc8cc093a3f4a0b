/*
 * Swaps the whole database between two byte images, the backup and the one taken before the first
 * run, and keeps the document's current-channel copy in step with whichever is loaded.
 */
#include "ui/commands/RestoreCommand.h"

#include <utility>

#include "ui/document/Document.h"

RestoreBackupCommand::RestoreBackupCommand(Document& doc, const QString& text, std::vector<uint8_t> backup)
    : DbCommand(doc, text), Backup(std::move(backup)) {}

void RestoreBackupCommand::apply(TChannelDb& db) {
    if (Before.empty()) {
        db.SaveToBytes(Before);
        CurrentBefore = Doc.CurrentChannelRec;
    }
    db.LoadFromBytes(Backup.data(), Backup.size());
    // Must follow the load, because the channel is looked up in the database's new content.
    Doc.TakeCurrentChannel();
}

void RestoreBackupCommand::revert(TChannelDb& db) {
    db.LoadFromBytes(Before.data(), Before.size());
    Doc.CurrentChannelRec = CurrentBefore;
}

DbChange RestoreBackupCommand::change(bool) const {
    DbChange c;
    c.wholeDb = true;
    return c;
}
