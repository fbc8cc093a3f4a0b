// The steps that remove a favourite list or a satellite. Their undo writes back the bytes the removal
// moved, so the database is as it was before, byte for byte.
#pragma once

#include <cstdint>

#include "ui/commands/EditCommands.h"

// "Delete List": the later lists move down one index with their names and members. `selected` is the
// list FavComboBox showed before (-1 for none), which undo selects again.
class DeleteFavListCommand : public RecordedCommand {
  public:
    DeleteFavListCommand(Document& doc, uint8_t list, int selected);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    // The list to select once `List` is gone: the one selected before, at its new index; when that was
    // the deleted one, the list that took its index, else the one before it, else none.
    int SelectedAfter() const;

    uint8_t List;
    int Selected;
    unsigned CountAfter = 0;
};

// The satellite page's "Delete": the satellite and its scan transponders go, the later satellites move
// down one index and every reference by position follows them.
class DeleteSatelliteCommand : public RecordedCommand {
  public:
    DeleteSatelliteCommand(Document& doc, unsigned satellite);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    unsigned Satellite;
    unsigned CountAfter = 0;
};
