/*
 * Runs a ready copy plan against the shared source database on each redo. What it announces is
 * read from the plan alone, so the step and its undo announce the same change.
 */
#include "ui/commands/AddChannelsCommand.h"

#include <QCoreApplication>
#include <utility>

// Channels, transponders, satellites with their lists, the bit sets and the favourite lists can change.
AddChannelsCommand::AddChannelsCommand(Document& doc, std::shared_ptr<const TChannelDb> source, CopyPlan plan,
                                       ChannelView view)
    : RecordedCommand(doc, QCoreApplication::translate("AddChannelsCommand", "Add Channels"),
                      dbpart::Channels | dbpart::Transponders | dbpart::Favourites | dbpart::Bits |
                          dbpart::Satellites | dbpart::ScanTps),
      Source(std::move(source)),
      Plan(std::move(plan)),
      View(view) {}

void AddChannelsCommand::operate(TChannelDb& db) { ApplyCopy(db, *Source, Plan); }

DbChange AddChannelsCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = View.kind;
    c.favList = View.favList;
    c.viewReshaped = true;
    // An empty part of the plan leaves its flag false: a plan without satellites or favourites
    // announces just the reshaped view.
    c.satelliteList = !Plan.satellites.empty();
    c.favMembers = !Plan.favourites.empty();
    c.favLists = Plan.listsMade != 0;
    return c;
}
