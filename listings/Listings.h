// The tables that the listing commands print, read from a loaded database as they are written: each
// keeps a reference to the database, which must outlive it.
#pragma once

#include "listings/Table.h"
#include "model/ChannelDb.h"

namespace orbitax {

// The rows of the current view, in view order.
Table channelTable(const TChannelDb& db);

enum class PositionStyle { Tenths, Degrees };

// Satellites from index 1: the placeholder at 0 is not listed. Positions in signed tenths of a degree
// for machines, or as the satellite page shows them ("19.2 E") for people.
Table satelliteTable(const TChannelDb& db, PositionStyle style);

// The transponder list of one satellite, which must be below SatelliteCount().
Table transponderTable(const TChannelDb& db, unsigned satellite);

Table favouriteTable(const TChannelDb& db);

}  // namespace orbitax
