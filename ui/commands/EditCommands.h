// Every change the window makes is one of these steps on the open document's history. Each step calls
// the model's operation in redo() and puts the database back exactly in undo(); then it announces what it
// touched (a DbChange), so that the window repaints that and shows the page and row.
//
// A step for a new operation is a small class: derive from RecordedCommand, name the parts of the
// database the operation may touch, call the operation in operate() and say in change() what to show.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"
#include "ui/commands/DbDelta.h"
#include "ui/document/DbChange.h"

class Document;

class DbCommand : public QUndoCommand {
  public:
    DbCommand(Document& doc, const QString& text);

    void redo() final;
    void undo() final;

  protected:
    virtual void apply(TChannelDb& db) = 0;
    virtual void revert(TChannelDb& db) = 0;
    virtual DbChange change(bool undone) const = 0;

    Document& Doc;
};

// A step whose undo writes back the bytes its operation overwrote, found by comparing the parts it may
// touch before and after the operation.
class RecordedCommand : public DbCommand {
  public:
    RecordedCommand(Document& doc, const QString& text, unsigned parts)
        : DbCommand(doc, text), Parts(parts) {}

  protected:
    virtual void operate(TChannelDb& db) = 0;
    // After the bytes are back, for what lives outside the database.
    virtual void reverted(TChannelDb&) {}

  private:
    void apply(TChannelDb& db) final;
    void revert(TChannelDb& db) final;

    unsigned Parts;
    DbDelta Delta;
};

// The view of the channel page that a step acted in: its kind and, for the favourite view or the boxes,
// the favourite list (-1 for none).
struct ChannelView {
    uint8_t kind = 0;
    int favList = -1;
};

// Ids under which repeated edits of one cell merge into one step.
enum CommandId { EditChannelId = 1, EditTransponderId, EditScanTpId, RenameFavListId };

// --- Channels ------------------------------------------------------------------------------------------

// One field of a channel record, typed into its cell of `column`; `text` names the step in the Edit menu.
// `current` when the channel is the receiver's current one: the document's copy of it is kept a true copy.
class EditChannelCommand : public DbCommand {
  public:
    EditChannelCommand(Document& doc, ChannelView view, int column, const QString& text, uint16_t channel,
                       const TChannelRec& before, const TChannelRec& after, bool current);
    int id() const override { return EditChannelId; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void apply(TChannelDb& db) override;
    void revert(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    int Column;
    uint16_t Channel;
    TChannelRec Before, After;
    bool Current;
    TChannelRec CurrentBefore{};
};

// One field of a transponder, typed into the cell of a channel that uses it; `text` names the step.
class EditTransponderCommand : public DbCommand {
  public:
    EditTransponderCommand(Document& doc, ChannelView view, int column, const QString& text, uint16_t channel,
                           uint16_t transponder, const TTransponderRec& before, const TTransponderRec& after);
    int id() const override { return EditTransponderId; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void apply(TChannelDb& db) override;
    void revert(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    int Column;
    uint16_t Channel, Transponder;
    TTransponderRec Before, After;
};

// A favourite box ticked or cleared.
class ToggleFavouriteCommand : public RecordedCommand {
  public:
    ToggleFavouriteCommand(Document& doc, ChannelView view, uint8_t list, uint16_t channel, bool add);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    uint8_t List;
    uint16_t Channel;
    bool Add;
};

// A row dragged or moved with "Move to": in a TV or radio view the numbers rotate, in the favourite view
// the list's order.
class MoveChannelCommand : public RecordedCommand {
  public:
    MoveChannelCommand(Document& doc, ChannelView view, uint32_t from, uint32_t to);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    uint32_t From, To;
};

// "Delete Channel": the channels leave the table, every list and the numbering; the receiver's current
// channel is found again in the rebuilt view. `row` is the row the first of them stood in.
class DeleteChannelCommand : public RecordedCommand {
  public:
    DeleteChannelCommand(Document& doc, ChannelView view, std::vector<uint16_t> channels, uint32_t row);

  protected:
    void operate(TChannelDb& db) override;
    void reverted(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    std::vector<uint16_t> Channels;
    uint32_t Row;
    TChannelRec CurrentBefore{};
};

// --- Satellite transponders -------------------------------------------------------------------------

// One field of a scan transponder, chosen or typed in its cell (and clamped by the page). A new
// frequency, symbol rate or polarisation moves the entry to its sorted place; undo puts it back exactly
// where it stood.
class EditScanTpCommand : public DbCommand {
  public:
    EditScanTpCommand(Document& doc, int column, unsigned satellite, unsigned entry, const TScanTpRec& before,
                      const TScanTpRec& after);
    int id() const override { return EditScanTpId; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void apply(TChannelDb& db) override;
    void revert(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    int Column;
    unsigned Satellite, Entry;
    unsigned EntryAfter;  // where the edit put the entry
    TScanTpRec Before, After;
};

class AddScanTpCommand : public RecordedCommand {
  public:
    AddScanTpCommand(Document& doc, unsigned satellite);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    unsigned Satellite;
};

class DeleteScanTpCommand : public RecordedCommand {
  public:
    DeleteScanTpCommand(Document& doc, unsigned satellite, unsigned entry);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    unsigned Satellite, Entry;
    unsigned EntriesAfter = 0;
};

// "Add  Satellite": the array is re-sorted by name and every reference re-pointed. `shownId` is the Id of
// the satellite shown before, which undo shows again.
class AddSatelliteCommand : public RecordedCommand {
  public:
    AddSatelliteCommand(Document& doc, const QByteArray& name, uint32_t shownId);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    QByteArray Name;
    uint32_t ShownId;
    int Added = -1;
    int ShownAfterUndo = 1;
};

class RenameSatelliteCommand : public RecordedCommand {
  public:
    RenameSatelliteCommand(Document& doc, unsigned satellite, const QByteArray& name);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    unsigned Satellite;
    QByteArray Name;
};

class SetPositionCommand : public RecordedCommand {
  public:
    SetPositionCommand(Document& doc, unsigned satellite, TSatPosition position);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    unsigned Satellite;
    TSatPosition Position;
};

// --- Favourite lists ----------------------------------------------------------------------------------

class AddFavListCommand : public RecordedCommand {
  public:
    explicit AddFavListCommand(Document& doc);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;
};

class RenameFavListCommand : public DbCommand {
  public:
    RenameFavListCommand(Document& doc, uint8_t list, const QByteArray& name);
    int id() const override { return RenameFavListId; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void apply(TChannelDb& db) override;
    void revert(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    uint8_t List;
    QByteArray Name;
    char Before[NameFieldSize];  // the whole field, bytes after its NUL included
};
