// The steps' shared part, and the steps of the channel page.
#include "ui/commands/EditCommands.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <utility>

#include "ui/document/Document.h"

DbCommand::DbCommand(Document& doc, const QString& text) : Doc(doc) { setText(text); }

// QUndoStack calls redo() on the push as well, so the first run takes this path too. The
// announcement comes last because change() may read what apply() found out, such as the index of
// an added channel.
void DbCommand::redo() {
    apply(Doc.Db);
    Doc.Announce(change(false));
}

void DbCommand::undo() {
    revert(Doc.Db);
    Doc.Announce(change(true));
}

// An operation the model refused leaves nothing to undo; the stack then drops the step.
void RecordedCommand::apply(TChannelDb& db) {
    // Each redo carries out the operation again and records it afresh, so operate() must give the
    // same result from the same database. Whatever it writes outside Parts is not recorded.
    const DbSnapshot before(db, Parts);
    operate(db);
    Delta = DbDelta::between(before, db);
    setObsolete(Delta.empty());
}

// The database must be as this step left it, which holds while the stack undoes in reverse order.
// The hook runs last, so an override finds the old database in place.
void RecordedCommand::revert(TChannelDb& db) {
    Delta.restore(db);
    // The next redo records anew, so the old bytes need not be held until then.
    Delta = DbDelta();
    reverted(db);
}

namespace {

template <class Rec>
bool sameBytes(const Rec& a, const Rec& b) {
    return std::memcmp(&a, &b, sizeof(Rec)) == 0;
}

DbChange channelChange(const ChannelView& view) {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = view.kind;
    c.favList = view.favList;
    return c;
}

}  // namespace

// --- EditChannelCommand -------------------------------------------------------------------------------

EditChannelCommand::EditChannelCommand(Document& doc, ChannelView view, int column, const QString& text,
                                       uint16_t channel, const TChannelRec& before, const TChannelRec& after,
                                       bool current)
    : DbCommand(doc, text),
      View(view),
      Column(column),
      Channel(channel),
      Before(before),
      After(after),
      Current(current) {}

// QUndoStack offers only commands with an equal id(), so the cast relies on each command class
// having its own. The later edit is already applied at this point; taking over its After while
// keeping the first Before makes one undo cover both.
bool EditChannelCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const EditChannelCommand*>(other);
    if (later->Channel != Channel || later->Column != Column) return false;
    After = later->After;
    // An edit from X to Y merged with one from Y to X changes nothing in the end, and the stack
    // drops it.
    setObsolete(sameBytes(Before, After));
    return true;
}

void EditChannelCommand::apply(TChannelDb& db) {
    db.PutChannel(&After, Channel);
    if (!Current) return;
    // Taken before the overwrite, and again on each redo. The document's copy is separate from the
    // table, so both directions have to write it as well.
    CurrentBefore = Doc.CurrentChannelRec;
    Doc.CurrentChannelRec = After;
}

void EditChannelCommand::revert(TChannelDb& db) {
    db.PutChannel(&Before, Channel);
    if (Current) Doc.CurrentChannelRec = CurrentBefore;
}

DbChange EditChannelCommand::change(bool) const {
    DbChange c = channelChange(View);
    c.channel = Channel;
    return c;
}

// --- EditTransponderCommand ---------------------------------------------------------------------------

EditTransponderCommand::EditTransponderCommand(Document& doc, ChannelView view, int column,
                                               const QString& text, uint16_t channel, uint16_t transponder,
                                               const TTransponderRec& before, const TTransponderRec& after)
    : DbCommand(doc, text),
      View(view),
      Column(column),
      Channel(channel),
      Transponder(transponder),
      Before(before),
      After(after) {}

// The channel must match too, although only the transponder is written: the step announces its
// channel, so edits of one transponder made from two channels stay two steps.
bool EditTransponderCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const EditTransponderCommand*>(other);
    if (later->Transponder != Transponder || later->Column != Column || later->Channel != Channel)
        return false;
    After = later->After;
    setObsolete(sameBytes(Before, After));
    return true;
}

void EditTransponderCommand::apply(TChannelDb& db) { db.PutTransponder(&After, Transponder); }

void EditTransponderCommand::revert(TChannelDb& db) { db.PutTransponder(&Before, Transponder); }

DbChange EditTransponderCommand::change(bool) const {
    DbChange c = channelChange(View);
    c.channel = Channel;
    c.transponder = true;
    return c;
}

// --- ToggleFavouriteCommand ---------------------------------------------------------------------------

ToggleFavouriteCommand::ToggleFavouriteCommand(Document& doc, ChannelView view, uint8_t list,
                                               uint16_t channel, bool add)
    : RecordedCommand(doc,
                      add ? QCoreApplication::translate("Steps", "Add to Favorite")
                          : QCoreApplication::translate("Steps", "Remove from Favorite"),
                      dbpart::Favourites),
      View(view),
      List(list),
      Channel(channel),
      Add(add) {}

void ToggleFavouriteCommand::operate(TChannelDb& db) {
    if (Add)
        db.AddToFav(List, Channel);
    else
        db.RemoveFromFav(List, Channel);
}

DbChange ToggleFavouriteCommand::change(bool) const {
    DbChange c = channelChange(View);
    // The list whose box was ticked replaces the view's own, which may be another one or none.
    c.favList = List;
    c.channel = Channel;
    c.favMembers = true;
    return c;
}

// --- MoveChannelCommand -------------------------------------------------------------------------------

MoveChannelCommand::MoveChannelCommand(Document& doc, ChannelView view, uint32_t from, uint32_t to)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Move Channel"),
                      view.kind == ViewFavourite ? unsigned{dbpart::Favourites} : unsigned{dbpart::Channels}),
      View(view),
      From(from),
      To(to) {}

// The move names rows of its view, so that view is rebuilt first: the user may show another one by now.
void MoveChannelCommand::operate(TChannelDb& db) {
    if (View.kind == ViewFavourite) {
        // The list is named directly here, so no view has to be selected first.
        db.MoveInFav(static_cast<uint8_t>(View.favList), From, To);
    } else {
        db.SelectView(View.kind, 0);
        db.MoveChannel(From, To);
    }
}

DbChange MoveChannelCommand::change(bool undone) const {
    DbChange c = channelChange(View);
    c.viewReshaped = true;
    // A move from row 3 to row 7 announces 7, and its undo 3.
    c.row = static_cast<int>(undone ? From : To);
    return c;
}

// --- DeleteChannelCommand -----------------------------------------------------------------------------

DeleteChannelCommand::DeleteChannelCommand(Document& doc, ChannelView view, std::vector<uint16_t> channels,
                                           uint32_t row)
    : RecordedCommand(
          doc,
          channels.size() == 1 ? QCoreApplication::translate("Steps", "Delete Channel")
                               : QCoreApplication::translate("Steps", "Delete Channels"),
          dbpart::Channels | dbpart::Transponders | dbpart::Favourites | dbpart::Bits | dbpart::Settings),
      View(view),
      Channels(std::move(channels)),
      Row(row) {}

namespace {

// The narrowing cast would make 255 of a favList of -1, so MaxFavLists stands in for a view
// without a list.
void selectView(TChannelDb& db, const ChannelView& view) {
    if (view.kind == ViewFavourite)
        db.SelectView(ViewFavourite, static_cast<uint8_t>(view.favList >= 0 ? view.favList : MaxFavLists));
    else
        db.SelectView(view.kind, 0);
}

}  // namespace

void DeleteChannelCommand::operate(TChannelDb& db) {
    // A reference, so the lines below write straight into the document's record; the copy for the
    // undo has to be taken first.
    TChannelRec& current = Doc.CurrentChannelRec;
    CurrentBefore = current;
    // The deletion moves the last record into the hole and renumbers transponders, so the current
    // channel is followed to its new index and its record taken again before it is looked up.
    const int now =
        db.ChannelAfterDelete(Doc.CurrentChannel(), Channels.data(), static_cast<uint16_t>(Channels.size()));
    // The model works on a copy, so Channels keeps the given indexes in their order for a redo and
    // for change().
    std::vector<uint16_t> doomed = Channels;
    db.DeleteChannels(doomed.data(), static_cast<uint16_t>(doomed.size()));
    if (now >= 0) db.GetChannel(now, &current);

    // The receiver's current row counts within a view, so the view is rebuilt from the remaining
    // channels before the row is looked up.
    selectView(db, View);
    const unsigned found =
        now >= 0 ? db.FindViewRow(current.ServiceId, static_cast<uint16_t>(tpIndex(current))) : 0;
    if (found != 0) {
        db.SetCurrentChannel(static_cast<uint16_t>(found));
    } else {
        // Reached when the current channel was deleted or has no row in this view. Rows count from
        // 1, with 0 for not found, so the first row takes over. The record is cleared beforehand,
        // so an empty view leaves a zeroed one.
        db.SetCurrentChannel(1);
        current = TChannelRec{};
        if (db.ViewCount() > 0) db.GetChannel(db.ViewChannel(1), &current);
    }
}

// The current row itself returns with the recorded settings; the document's record is not part of
// the database and is put back here.
void DeleteChannelCommand::reverted(TChannelDb&) { Doc.CurrentChannelRec = CurrentBefore; }

DbChange DeleteChannelCommand::change(bool undone) const {
    DbChange c = channelChange(View);
    c.viewReshaped = true;
    // After the undo the first deleted channel is back at its index and can be named; after the
    // deletion that index may hold another channel, so a row is given instead.
    if (undone)
        c.channel = Channels.empty() ? -1 : Channels.front();
    else
        c.row = static_cast<int>(Row);
    return c;
}
