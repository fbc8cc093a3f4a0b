// "Apply Order From...": the channels take the order of a reference database, and its favourite lists
// whose members all match when the plan says so, in one step.
#pragma once

#include "model/ChannelOrder.h"
#include "ui/commands/CurrentChannelFollow.h"
#include "ui/commands/EditCommands.h"

class ApplyOrderCommand : public RecordedCommand {
  public:
    // `view` is the channel page's view and `channel` the channel of its current row (-1 for none), whose
    // row is shown after the step and its undo. The document's copy of the receiver's current channel
    // takes the number the step gives that channel.
    ApplyOrderCommand(Document& doc, OrderPlan plan, ChannelView view, int channel);

  protected:
    void operate(TChannelDb& db) override;
    void reverted(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    OrderPlan Plan;
    ChannelView View;
    int Channel;
    CurrentChannelFollow Current;
};
