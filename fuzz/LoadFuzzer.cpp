// Any bytes at all go to the loader, three ways: from memory into an empty database, through the file
// layer (a file written from the input), and into a database that is already loaded. A refused file
// changes nothing; a file that loads must save, load again and save to the same bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/FuzzDatabases.h"
#include "fuzz/ReadEverything.h"
#include "fuzz/ScratchFile.h"
#include "model/ChannelDb.h"

namespace {

std::vector<uint8_t> saved(TChannelDb& db) {
    std::vector<uint8_t> image;
    if (db.SaveToBytes(image) != 0) __builtin_trap();
    return image;
}

// The file layer must decide exactly as the loader from memory does.
void loadThroughTheFileLayer(const uint8_t* data, std::size_t size, int expected, TChannelDb& fromMemory) {
    writeScratch(data, size);
    auto db = std::make_unique<TChannelDb>();
    if (db->LoadFromFile(scratchFile().c_str()) != expected) __builtin_trap();
    if (db->LastError() != fromMemory.LastError()) __builtin_trap();
    if (expected == 0 && saved(*db) != saved(fromMemory)) __builtin_trap();
}

void loadIntoALoadedDatabase(const uint8_t* data, std::size_t size, int expected) {
    static const std::vector<uint8_t> before = [] {
        TChannelDb copy = baseDatabase();
        return saved(copy);
    }();
    auto db = std::make_unique<TChannelDb>(baseDatabase());
    if (db->LoadFromBytes(data, size) != expected) __builtin_trap();
    if (expected != 0) {
        if (db->LastError().empty() || saved(*db) != before) __builtin_trap();
        return;
    }
    readEverything(*db);
    expectStableRoundTrip(*db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto db = std::make_unique<TChannelDb>();
    const int result = db->LoadFromBytes(data, size);
    if (result != 0 && result != -1) __builtin_trap();
    loadThroughTheFileLayer(data, size, result, *db);
    loadIntoALoadedDatabase(data, size, result);
    if (result != 0) return 0;
    readEverything(*db);
    expectStableRoundTrip(*db);
    return 0;
}
