/*
 * Both steps hold a list of channel indexes and leave the recording of old bytes to their base
 * class. The favourite step calls the model once per channel, while the reorder step hands over
 * the whole array in one call, because there the sequence itself is the new order.
 */
#include "ui/commands/ChannelSteps.h"

#include <QCoreApplication>
#include <utility>

FavouriteBoxesCommand::FavouriteBoxesCommand(Document& doc, ChannelView view, uint8_t list,
                                             std::vector<uint16_t> channels, bool add)
    : RecordedCommand(
          doc,
          add ? QCoreApplication::translate("Steps", "Add %1 Channels to Favorite").arg(channels.size())
              : QCoreApplication::translate("Steps", "Remove %1 Channels from Favorite").arg(channels.size()),
          dbpart::Favourites),
      View(view),
      List(list),
      Channels(std::move(channels)),
      Add(add) {}

void FavouriteBoxesCommand::operate(TChannelDb& db) {
    for (uint16_t channel : Channels) {
        if (Add)
            db.AddToFav(List, channel);
        else
            db.RemoveFromFav(List, channel);
    }
}

// The highlighted rows stay as they are: no row is made current.
DbChange FavouriteBoxesCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = View.kind;
    c.favList = List;
    c.favMembers = true;
    return c;
}

// Just one part is recorded, the favourite block or the channel table, so RenumberView must write
// nowhere else for the given view kind, or the undo would miss it.
ReorderViewCommand::ReorderViewCommand(Document& doc, ChannelView view, std::vector<uint16_t> channels,
                                       const QString& text)
    : RecordedCommand(doc, text,
                      view.kind == ViewFavourite ? unsigned{dbpart::Favourites} : unsigned{dbpart::Channels}),
      View(view),
      Channels(std::move(channels)) {}

void ReorderViewCommand::operate(TChannelDb& db) {
    // A view without a list has favList -1, which the cast alone would turn into 255; MaxFavLists
    // is passed instead.
    const auto list = static_cast<uint8_t>(View.favList >= 0 ? View.favList : MaxFavLists);
    db.RenumberView(View.kind, list, Channels.data(), static_cast<unsigned>(Channels.size()));
}

DbChange ReorderViewCommand::change(bool) const {
    DbChange c;
    c.page = DbChange::Page::Channels;
    c.viewKind = View.kind;
    c.favList = View.favList;
    c.viewReshaped = true;
    c.channel = Channels.empty() ? -1 : Channels.front();
    return c;
}
