// "Import Channel List...": the numbers, names, PIDs and favourite memberships read from an edited
// channel export, in one step.
#pragma once

#include <memory>

#include "ui/commands/CurrentChannelFollow.h"
#include "ui/commands/EditCommands.h"

class CsvImportCommand : public RecordedCommand {
  public:
    // `after` is the open database with the sheet applied (made for it as it is now). `view` and
    // `channel` as for ApplyOrderCommand: the page's view and the channel of its current row.
    CsvImportCommand(Document& doc, std::unique_ptr<TChannelDb> after, ChannelView view, int channel);

  protected:
    void operate(TChannelDb& db) override;
    void reverted(TChannelDb& db) override;
    DbChange change(bool undone) const override;

  private:
    std::unique_ptr<TChannelDb> After;
    ChannelView View;
    int Channel;
    CurrentChannelFollow Current;
};
