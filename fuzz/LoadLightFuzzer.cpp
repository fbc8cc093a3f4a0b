// The load fuzzer's light mode: small inputs only, each loaded into a loaded database, and one round trip
// for a file that loads. Hundreds of inputs a second, so that the fuzzer gets deep into the header and
// section checks, which the full mode (LoadFuzzer.cpp: three ways in, inputs up to a full-capacity file,
// every view read) reaches slowly. A refused file changes nothing; a file that loads saves, loads into an
// empty database and saves to the same bytes. The input also goes through the file layer into one
// database kept from input to input (so its spare tables hold the files before, as in the editor), which
// must decide and end exactly as the load from memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzDatabases.h"
#include "fuzz/ScratchFile.h"
#include "model/ChannelDb.h"

namespace {

// Larger inputs are left to the full mode.
constexpr std::size_t LightMaxInput = 64 * 1024;

std::vector<uint8_t> saved(TChannelDb& db) {
    std::vector<uint8_t> image;
    if (db.SaveToBytes(image) != 0) __builtin_trap();
    return image;
}

const std::vector<uint8_t>& baseSaved() {
    static const std::vector<uint8_t> image = [] {
        TChannelDb copy = baseDatabase();
        return saved(copy);
    }();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > LightMaxInput) return 0;
    // Reused, so that no input pays for allocating and clearing whole databases.
    static const auto empty = std::make_unique<TChannelDb>();
    static const auto db = std::make_unique<TChannelDb>();
    static const auto again = std::make_unique<TChannelDb>();
    static const auto fromFile = std::make_unique<TChannelDb>();
    *db = baseDatabase();
    const int result = db->LoadFromBytes(data, size);
    const std::string error = db->LastError();  // a save clears it
    *fromFile = baseDatabase();
    writeScratch(data, size);
    if (fromFile->LoadFromFile(scratchFile().c_str()) != result || fromFile->LastError() != error ||
        saved(*fromFile) != saved(*db))
        __builtin_trap();
    if (result != 0) {
        if (result != -1 || error.empty() || saved(*db) != baseSaved()) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> first = saved(*db);
    *again = *empty;
    if (again->LoadFromBytes(first.data(), first.size()) != 0 || saved(*again) != first) __builtin_trap();
    return 0;
}
