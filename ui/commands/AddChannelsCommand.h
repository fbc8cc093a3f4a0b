// "Add Channels From...": channels of another database copied in with their transponders, satellites and
// on request favourite memberships, in one step.
#pragma once

#include <memory>

#include "model/CopyChannels.h"
#include "ui/commands/EditCommands.h"

class AddChannelsCommand : public RecordedCommand {
  public:
    // The source stays with the step, so that a redo copies the same records. `view` is the channel
    // page's view, shown after the step and its undo.
    AddChannelsCommand(Document& doc, std::shared_ptr<const TChannelDb> source, CopyPlan plan,
                       ChannelView view);

  protected:
    void operate(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    std::shared_ptr<const TChannelDb> Source;
    CopyPlan Plan;
    ChannelView View;
};
