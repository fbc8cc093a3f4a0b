/*
 * Runs a ready order plan inside CurrentChannelFollow, which reads the current channel's record
 * again once the numbers have changed.
 */
#include "ui/commands/ApplyOrderCommand.h"

#include <QCoreApplication>
#include <utility>

#include "ui/document/Document.h"

// The numbers, the favourite lists taken over and the receiver's current row change.
ApplyOrderCommand::ApplyOrderCommand(Document& doc, OrderPlan plan, ChannelView view, int channel)
    : RecordedCommand(doc, QCoreApplication::translate("Steps", "Apply Order"),
                      dbpart::Channels | dbpart::Favourites | dbpart::Settings),
      Plan(std::move(plan)),
      View(view),
      Channel(channel) {}

void ApplyOrderCommand::operate(TChannelDb& db) {
    Current.Around(Doc, db, [&] { ApplyOrder(db, Plan); });
}

// The recorded bytes are back in the database by now; the document's record lies outside them and
// is put back here.
void ApplyOrderCommand::reverted(TChannelDb&) { Current.Reverted(Doc); }

DbChange ApplyOrderCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = View.kind;
    c.favList = View.favList;
    c.channel = Channel;
    c.viewReshaped = true;
    c.favMembers = !Plan.favourites.empty();
    c.favLists = !Plan.favourites.empty();
    return c;
}
