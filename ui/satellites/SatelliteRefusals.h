// What the satellite page tells the user when it leaves the satellites as they are: a position that is no
// number or lies beyond 180 degrees, a table without room or a free number, a satellite that channels or
// transponders still name. Each text is empty when nothing stands in the way.
#pragma once

#include <QString>

#include "model/ChannelDb.h"

namespace satelliterefusals {

// The typed orbital position, in whole tenths of a degree, or why it is refused.
struct TypedPosition {
    int tenths = 0;
    QString refusal;
};
TypedPosition readPosition(const QString& typed);

// Why a satellite of this name cannot be added.
QString addRefusal(const TChannelDb& db, const QString& name);

// Why the satellite cannot be deleted.
QString deleteRefusal(const TChannelDb& db, unsigned satellite);

}  // namespace satelliterefusals
