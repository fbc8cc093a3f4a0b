// The base fixture of the model tests: one fresh database per test, on the heap (it is ~360 KB).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/ChannelDb.h"

class DbTest : public testing::Test {
  protected:
    TChannelDb& db() { return *db_; }
    // What a file whose lists keep the packing rule holds in every slot no list uses.
    void emptyAllFavSlots() {
        std::fill(&db().Fav.Slots[0][0], &db().Fav.Slots[0][0] + MaxFavLists * MaxFavSlots, EmptyFavSlot);
    }

  private:
    std::unique_ptr<TChannelDb> db_ = std::make_unique<TChannelDb>();
};
