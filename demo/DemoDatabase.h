// The demo database: real satellites and transponders from DVB-S initial tuning files, made-up channels,
// favourite lists and settings. Used by `orbitax demo`, ./run and the screenshots.
#pragma once

#include <string>

#include "model/ChannelDb.h"

// Fills db with a complete version-3 database. scanTablesDir is a folder of DVB-S initial tuning files
// (share/dvb/dvb-s of Debian's dtv-scan-tables); when it is empty or holds none, a small built-in set of
// satellites and transponders serves. Returns 0, or -1 with db unchanged when nothing could be built.
int BuildDemoDatabase(TChannelDb& db, const std::string& scanTablesDir);

// The installed tuning-file folder, or an empty string when none is installed.
std::string DefaultScanTablesDir();
