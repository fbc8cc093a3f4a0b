// The steps of the satellite page and of the favourites page.
#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "model/ReceiverRules.h"
#include "ui/commands/EditCommands.h"
#include "ui/document/Document.h"

namespace {

DbChange satelliteChange(unsigned satellite) {
    DbChange c;
    c.page = DbChange::Page::Satellites;
    c.satellite = satellite;
    return c;
}

// The lowest index whose satellite has the Id, or 1 (the first listed) when none has.
int indexOfId(const TChannelDb& db, uint32_t id) {
    for (unsigned s = 1; s < db.SatelliteCount(); ++s)
        if (db.Satellites[s].Id == id) return static_cast<int>(s);
    return 1;
}

}  // namespace

// --- EditScanTpCommand --------------------------------------------------------------------------------

EditScanTpCommand::EditScanTpCommand(Document& doc, int column, const char* name, unsigned satellite,
                                     unsigned entry, const TScanTpRec& before, const TScanTpRec& after)
    : DbCommand(doc, QCoreApplication::translate("Steps", name)),
      Column(column),
      Satellite(satellite),
      Entry(entry),
      EntryAfter(entry),
      Before(before),
      After(after) {}

// The later edit is of the row this one's entry went to. Back at its bytes and its place, the entry is
// as it was before both; at its bytes but moved among its equals, the step stays.
bool EditScanTpCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const EditScanTpCommand*>(other);
    if (later->Satellite != Satellite || later->Entry != EntryAfter || later->Column != Column) return false;
    After = later->After;
    EntryAfter = later->EntryAfter;
    setObsolete(std::memcmp(&Before, &After, sizeof Before) == 0 && EntryAfter == Entry);
    return true;
}

// The first run puts the entry near its own place, as PutScanTp does; a redo where that run put it.
void EditScanTpCommand::apply(TChannelDb& db) {
    const int at = db.PutScanTpNear(Satellite, Entry, &After, EntryAfter);
    if (at >= 0) EntryAfter = static_cast<unsigned>(at);
}

void EditScanTpCommand::revert(TChannelDb& db) { db.PutScanTpNear(Satellite, EntryAfter, &Before, Entry); }

// The row the entry stands in now is shown, and every row it passed is repainted.
DbChange EditScanTpCommand::change(bool undone) const {
    DbChange c = satelliteChange(Satellite);
    c.entry = static_cast<int>(undone ? Entry : EntryAfter);
    c.entryFrom = static_cast<int>(undone ? EntryAfter : Entry);
    return c;
}

// --- AddScanTpCommand, DeleteScanTpCommand ------------------------------------------------------------

// Sorting the new entry into its run rewrites where every satellite's run starts.
AddScanTpCommand::AddScanTpCommand(Document& doc, unsigned satellite)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Add Transponder"),
                      dbpart::ScanTps | dbpart::Satellites),
      Satellite(satellite) {}

void AddScanTpCommand::operate(TChannelDb& db) { db.AddScanTp(Satellite); }

DbChange AddScanTpCommand::change(bool) const {
    DbChange c = satelliteChange(Satellite);
    c.listReshaped = true;
    return c;
}

DeleteScanTpCommand::DeleteScanTpCommand(Document& doc, unsigned satellite, unsigned entry)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Delete Transponder"),
                      dbpart::ScanTps | dbpart::Satellites),
      Satellite(satellite),
      Entry(entry) {}

void DeleteScanTpCommand::operate(TChannelDb& db) {
    db.DeleteScanTp(Satellite, Entry);
    EntriesAfter = db.ScanTpCount(Satellite);
}

DbChange DeleteScanTpCommand::change(bool undone) const {
    DbChange c = satelliteChange(Satellite);
    c.listReshaped = true;
    // The row that took the deleted one's place, or the last one.
    if (undone || Entry < EntriesAfter)
        c.entry = static_cast<int>(Entry);
    else if (EntriesAfter > 0)
        c.entry = static_cast<int>(EntriesAfter - 1);
    return c;
}

// --- Satellites ---------------------------------------------------------------------------------------

// Re-pointing touches the transponders' satellite indexes too.
AddSatelliteCommand::AddSatelliteCommand(Document& doc, const QByteArray& name, uint32_t shownId)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Add Satellite"),
                      dbpart::Satellites | dbpart::Transponders),
      Name(name),
      ShownId(shownId) {}

void AddSatelliteCommand::operate(TChannelDb& db) { Added = db.AddSatellite(Name.constData()); }

DbChange AddSatelliteCommand::change(bool undone) const {
    DbChange c = satelliteChange(undone ? static_cast<unsigned>(indexOfId(Doc.Db, ShownId))
                                        : static_cast<unsigned>(Added >= 1 ? Added : 1));
    c.satelliteList = true;
    c.listReshaped = true;
    return c;
}

RenameSatelliteCommand::RenameSatelliteCommand(Document& doc, unsigned satellite, const QByteArray& name)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Rename Satellite"), dbpart::Satellites),
      Satellite(satellite),
      Name(name) {}

void RenameSatelliteCommand::operate(TChannelDb& db) { db.RenameSatellite(Satellite, Name.constData()); }

DbChange RenameSatelliteCommand::change(bool) const {
    DbChange c = satelliteChange(Satellite);
    c.satelliteList = true;
    return c;
}

SetPositionCommand::SetPositionCommand(Document& doc, unsigned satellite, TSatPosition position)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Change Position"), dbpart::Satellites),
      Satellite(satellite),
      Position(position) {}

void SetPositionCommand::operate(TChannelDb& db) { db.SetSatellitePosition(Satellite, &Position); }

DbChange SetPositionCommand::change(bool) const {
    DbChange c = satelliteChange(Satellite);
    c.satelliteList = true;
    return c;
}

// --- Favourite lists ----------------------------------------------------------------------------------

AddFavListCommand::AddFavListCommand(Document& doc)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Add List"), dbpart::Favourites) {}

void AddFavListCommand::operate(TChannelDb& db) { db.AddFavList(); }

DbChange AddFavListCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Favourites;
    c.favLists = true;
    c.row = static_cast<int>(Doc.Db.FavListCount());
    return c;
}

RenameFavListCommand::RenameFavListCommand(Document& doc, uint8_t list, const QByteArray& name)
    : DbCommand(doc, QCoreApplication::translate("Steps", "Rename List")), List(list), Name(name) {
    if (list < MaxFavLists)
        std::memcpy(Before, doc.Db.Fav.Names[list], sizeof Before);
    else
        std::memset(Before, 0, sizeof Before);
}

bool RenameFavListCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const RenameFavListCommand*>(other);
    if (later->List != List) return false;
    Name = later->Name;
    char after[NameFieldSize] = {};
    std::memcpy(after, Name.constData(), std::min<std::size_t>(Name.size(), FavListNameLength));
    setObsolete(std::memcmp(after, Before, sizeof after) == 0);
    return true;
}

// A list that does not exist is refused by the model, and the step is dropped.
void RenameFavListCommand::apply(TChannelDb& db) {
    setObsolete(db.RenameFavList(List, Name.constData()) == 0);
}

void RenameFavListCommand::revert(TChannelDb& db) {
    if (List < MaxFavLists) std::memcpy(db.Fav.Names[List], Before, sizeof Before);
}

DbChange RenameFavListCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Favourites;
    c.favLists = true;
    c.row = List + 1;
    return c;
}
