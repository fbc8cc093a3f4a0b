// The fixed databases the fuzzers start from: a small one with something in every table.
#pragma once

#include <memory>
#include <vector>

#include "model/ChannelDb.h"
#include "tests/support/DbFileBuilder.h"

inline const std::vector<uint8_t>& baseImage() {
    static const std::vector<uint8_t> image = dbfile::DbFileBuilder()
                                                  .channels(6, 3)
                                                  .transponders(4)
                                                  .satellites(5)
                                                  .scanTps(3)
                                                  .favLists(3, 4)
                                                  .build();
    return image;
}

// The database of baseImage(), loaded once; callers copy it.
inline const TChannelDb& baseDatabase() {
    static const std::unique_ptr<TChannelDb> db = [] {
        auto loaded = std::make_unique<TChannelDb>();
        if (loaded->LoadFromBytes(baseImage().data(), baseImage().size()) != 0) __builtin_trap();
        return loaded;
    }();
    return *db;
}
