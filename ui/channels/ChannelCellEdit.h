// ChannelCellEdit: what an edit of a channel grid cell means, from the column table: whether the cell
// takes one, the editor and its limits, and the step that typed text makes of it: a spin's number clamped
// to its range, a name cut to its length, a transponder's field for every channel on it, or a refusal
// when the text is no number.
#pragma once

#include <QString>

#include "model/ChannelDb.h"
#include "ui/commands/EditCommands.h"
#include "ui/grid/StringGrid.h"

class Document;
class QUndoCommand;

class ChannelCellEdit {
  public:
    ChannelCellEdit(const TChannelDb& db, Document& doc);

    // The cell of column `col` in the row of `channel` (-1 for a row without one) takes an edit.
    bool CanEdit(int col, int channel) const;
    // Sets the grid up for the editor of column `col`.
    void SetUpEditor(int col, StringGrid& grid, StringGrid::EditorType& editor) const;
    // The step that `text` typed into the column makes for the channel, in `view`; null when it changes
    // nothing or is refused, which `refusal` then says.
    QUndoCommand* StepFor(int col, int channel, const QString& text, ChannelView view,
                          QString& refusal) const;

  private:
    const TChannelDb& Db;
    Document& Doc;
};
