#include "ui/commands/CsvImportCommand.h"

#include <QCoreApplication>
#include <utility>

#include "ui/document/Document.h"

// Only the channel records and the favourite lists differ from the open database; the receiver's
// current row is named again, as a number or a view may have changed under it.
CsvImportCommand::CsvImportCommand(Document& doc, std::unique_ptr<TChannelDb> after, ChannelView view,
                                   int channel)
    : RecordedCommand(doc, QCoreApplication::translate("CsvImportCommand", "Import Channel List"),
                      dbpart::Channels | dbpart::Favourites | dbpart::Settings),
      After(std::move(after)),
      View(view),
      Channel(channel) {}

void CsvImportCommand::operate(TChannelDb& db) {
    Current.Around(Doc, db, [&] {
        db.Channels = After->Channels;
        db.Fav = After->Fav;
        db.FavCounts = After->FavCounts;
        db.SetCurrentChannel(static_cast<uint16_t>(After->CurrentChannel()));
    });
}

void CsvImportCommand::reverted(TChannelDb&) { Current.Reverted(Doc); }

DbChange CsvImportCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = View.kind;
    c.favList = View.favList;
    c.channel = Channel;
    c.viewReshaped = true;
    c.favMembers = true;
    c.favLists = true;
    return c;
}
