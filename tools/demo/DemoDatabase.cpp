// Placeholder until the demo builder lands.
#include "DemoDatabase.h"

int BuildDemoDatabase(TChannelDb&, const std::string&) { return -1; }

std::string DefaultScanTablesDir() { return {}; }
