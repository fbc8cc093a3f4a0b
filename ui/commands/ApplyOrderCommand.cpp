#include "ui/commands/ApplyOrderCommand.h"

#include <utility>

#include "ui/document/Document.h"

namespace {

// The channel that the window's copy of the receiver's current channel stands for, or -1.
int channelOf(const TChannelDb& db, const TChannelRec& copy) {
    for (unsigned c = 0; c < db.ChannelCount(); ++c)
        if (db.ChannelServiceId(static_cast<uint16_t>(c)) == copy.ServiceId &&
            db.ChannelTransponder(static_cast<uint16_t>(c)) == tpIndex(copy))
            return static_cast<int>(c);
    return -1;
}

}  // namespace

// The numbers, the favourite lists taken over and the receiver's current row change.
ApplyOrderCommand::ApplyOrderCommand(Document& doc, OrderPlan plan, ChannelView view, int channel,
                                     TChannelRec* current)
    : RecordedCommand(doc, "Apply Order", dbpart::Channels | dbpart::Favourites | dbpart::Settings),
      Plan(std::move(plan)),
      View(view),
      Channel(channel),
      Current(current) {}

void ApplyOrderCommand::operate(TChannelDb& db) {
    const int current = Current ? channelOf(db, *Current) : -1;
    ApplyOrder(db, Plan);
    TookCurrent = current >= 0;
    if (!TookCurrent) return;
    CurrentBefore = *Current;
    db.GetChannel(current, Current);
}

void ApplyOrderCommand::reverted(TChannelDb&) {
    if (TookCurrent) *Current = CurrentBefore;
}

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
