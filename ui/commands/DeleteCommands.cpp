#include "ui/commands/DeleteCommands.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/document/Document.h"

// --- DeleteFavListCommand -----------------------------------------------------------------------------

DeleteFavListCommand::DeleteFavListCommand(Document& doc, uint8_t list, int selected)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Delete List"), dbpart::Favourites),
      List(list),
      Selected(selected) {}

void DeleteFavListCommand::operate(TChannelDb& db) {
    db.DeleteFavList(List);
    CountAfter = db.FavListCount();
}

int DeleteFavListCommand::SelectedAfter() const {
    if (Selected < 0) return -1;
    if (Selected > List) return Selected - 1;
    if (Selected < List) return Selected;
    return std::min(Selected, static_cast<int>(CountAfter) - 1);
}

DbChange DeleteFavListCommand::change(bool undone) const {
    DbChange c;
    c.page = DbChange::Page::Favourites;
    c.favLists = true;
    c.favListsReshaped = true;
    c.favList = undone ? Selected : SelectedAfter();
    // The row of the list that took the deleted one's place, or of the last list.
    c.row = undone ? List + 1 : std::min<int>(List + 1, static_cast<int>(CountAfter));
    return c;
}

// --- DeleteSatelliteCommand ---------------------------------------------------------------------------

// Re-pointing touches the transponders' satellite indexes and the two satellite tables too.
DeleteSatelliteCommand::DeleteSatelliteCommand(Document& doc, unsigned satellite)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Delete Satellite"),
                      dbpart::Satellites | dbpart::ScanTps | dbpart::Transponders),
      Satellite(satellite) {}

void DeleteSatelliteCommand::operate(TChannelDb& db) {
    db.DeleteSatellite(Satellite);
    CountAfter = db.SatelliteCount();
}

DbChange DeleteSatelliteCommand::change(bool undone) const {
    DbChange c;
    c.page = DbChange::Page::Satellites;
    c.satelliteList = true;
    c.listReshaped = true;
    // The satellite that took the deleted one's place, or the last one; 0 when none is left.
    c.satellite = undone ? Satellite : std::min(Satellite, CountAfter > 1 ? CountAfter - 1 : 0);
    return c;
}
