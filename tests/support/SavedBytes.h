// The bytes a save of the database would write now: what tests compare to say "nothing changed".
#pragma once

#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"

inline std::vector<uint8_t> savedBytes(TChannelDb& db) {
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}
