// Any text at all as an edit script, run as orbitax edit runs it on a fixed database: whatever the
// operations do, the result must save, load again and save to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/FuzzDatabases.h"
#include "fuzz/ReadEverything.h"
#include "script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const orbitax::ParsedScript parsed =
        orbitax::parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.error) return 0;
    auto db = std::make_unique<TChannelDb>(baseDatabase());
    orbitax::runScript(*db, parsed.steps);
    readEverything(*db);
    expectStableRoundTrip(*db);
    return 0;
}
