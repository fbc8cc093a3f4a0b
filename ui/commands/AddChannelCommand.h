// "New Channel...": one channel added at the end of the channel table, with its transponder when it
// brings a new one. Undo writes back the bytes the addition overwrote, so the counts, the freed slots and
// the channel's flags are as they were, byte for byte.
#pragma once

#include "model/NewChannel.h"
#include "ui/commands/EditCommands.h"

class AddChannelCommand : public RecordedCommand {
  public:
    // `view`: where the channel shows afterwards, the view of its kind or the view of all channels.
    AddChannelCommand(Document& doc, ChannelView view, NewChannelRequest request);

    // The new channel's index once the step ran, else -1.
    int Added() const { return Channel; }

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    ChannelView View;
    NewChannelRequest Request;
    int Channel = -1;
};
