/*
 * Runs the stored request through AddChannel and keeps the index it returns, which change()
 * announces after the step.
 */
#include "ui/commands/AddChannelCommand.h"

#include <QCoreApplication>
#include <utility>

AddChannelCommand::AddChannelCommand(Document& doc, ChannelView view, NewChannelRequest request)
    : RecordedCommand(doc, QCoreApplication::translate("AddChannelCommand", "New Channel"),
                      dbpart::Channels | dbpart::Transponders | dbpart::Bits),
      View(view),
      Request(std::move(request)) {}

void AddChannelCommand::operate(TChannelDb& db) { Channel = AddChannel(db, Request).channel; }

DbChange AddChannelCommand::change(bool undone) const {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = View.kind;
    c.favList = View.favList;
    c.viewReshaped = true;
    // After the undo the added channel is gone from the table, so -1 is announced in place of its
    // index.
    c.channel = undone ? -1 : Channel;
    return c;
}
