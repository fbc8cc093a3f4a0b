// Steps of the channel grid that act on several channels at once: boxes ticked for every highlighted row,
// and a new order of the view's channels (a dragged block, "Renumber in This Order").
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "ui/commands/EditCommands.h"

// The favourite boxes of several channels ticked or cleared together in one list.
class FavouriteBoxesCommand : public RecordedCommand {
  public:
    FavouriteBoxesCommand(Document& doc, ChannelView view, uint8_t list, std::vector<uint16_t> channels,
                          bool add);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    uint8_t List;
    std::vector<uint16_t> Channels;
    bool Add;
};

// The given channels of the view take the numbers they hold between them in the given order; in the
// favourite view they take the list's slots they hold between them.
class ReorderViewCommand : public RecordedCommand {
  public:
    ReorderViewCommand(Document& doc, ChannelView view, std::vector<uint16_t> channels, const QString& text);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    std::vector<uint16_t> Channels;
};
