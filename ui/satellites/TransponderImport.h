// "Import Transponders..." up to the user's yes: a DVB-S tuning file or a satellites.xml chosen, read and
// checked (of satellites.xml, the sat at the satellite's position, else the one the user chooses), its
// transponders planned into a satellite's list and previewed with what is added and what is not, and why.
#pragma once

#include <QString>

#include "model/ChannelDb.h"
#include "model/SatellitesXml.h"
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
    // The transponders of the sat to import (and fileName extended by its name); none when the file or the
    // sat cannot be read (told the user) or the user cancels.
    const ScanTable* SatTable(const QString& path, const SatellitesXml& xml, const QString& satellite,
                              int position, QString& fileName);
    // The sat of the file to import: the one alone at the position, else the user's choice; none when the
    // file cannot be read as satellites.xml (told the user) or the user cancels.
    const SatellitesXmlSat* ChooseSat(const QString& path, const SatellitesXml& xml, const QString& satellite,
                                      int position);

    const TChannelDb& Db;
    Prompts& Prompt;
    QWidget* DialogParent;
};
