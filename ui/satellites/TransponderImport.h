// "Import Transponders..." up to the user's yes: a DVB-S tuning file chosen, read and checked, its
// transponders planned into a satellite's list and previewed with what is added and what is not, and why.
#pragma once

#include <QString>

#include "model/ChannelDb.h"
#include "model/ScanImport.h"

class Prompts;
class QWidget;

class TransponderImport {
  public:
    TransponderImport(const TChannelDb& db, Prompts& prompts, QWidget* dialogParent);

    // True when the user chose to import the planned entries into `satellite`, which are then in `plan`
    // (none when there is nothing to add); `fileName` names the file for what the window tells. Every
    // refusal has been told the user by then.
    bool Ask(unsigned satellite, ScanImportPlan& plan, QString& fileName);

  private:
    const TChannelDb& Db;
    Prompts& Prompt;
    QWidget* DialogParent;
};
