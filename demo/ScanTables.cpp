/*
 * Supplies the satellites of the demo, from a folder of tuning files or from a fixed table. For a
 * folder, the sorted file names are taken one by one: the start of the file is read and parsed,
 * repeated transponders are dropped, and a file that yields none is passed over. The number of
 * satellites is cut only at the end, when the length of each list is known. File system errors are
 * not reported; they show as fewer satellites or none.
 */
#include "demo/ScanTables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Bounds that keep a folder or a file of any size from holding up the build.
constexpr std::size_t MaxFiles = 4096;
// 1 << 20 is 1,048,576 bytes; the text of a longer file stops there, even in the middle of an
// entry.
constexpr std::size_t MaxFileBytes = 1 << 20;
// Limits the entries before repeats are removed; distinct() then keeps at most MaxDemoScanTps of
// them.
constexpr std::size_t MaxEntriesPerFile = 4096;

std::vector<std::string> tuningFileNames(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // The overloads with an error code do not throw. A folder that cannot be opened gives no
    // names, and an error on the way ends the loop with the names found so far.
    for (fs::directory_iterator it(dir, error), end; !error && it != end && names.size() < MaxFiles;
         it.increment(error)) {
        // Kept apart from the loop's own error, so a file whose type cannot be read is skipped
        // without ending the listing.
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.' || !it->is_regular_file(typeError)) continue;
        names.push_back(name);
    }
    // Directory order differs between file systems; the same files must give the same database.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readHead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(MaxFileBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer leaves the stream in a failed state, and gcount() then tells
    // how much was read. For a file that did not open it is 0, and the text is empty.
    text.resize(in ? text.size() : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return text;
}

// Entries that agree in these keys would stand as one row of the receiver's list.
std::vector<TuningEntry> distinct(const std::vector<TuningEntry>& entries) {
    std::set<std::tuple<uint32_t, uint16_t, uint8_t>> seen;
    std::vector<TuningEntry> out;
    for (const TuningEntry& e : entries) {
        if (out.size() >= MaxDemoScanTps) break;
        // Frequencies are compared in whole MHz, so 10743750 and 10743000 kHz count as the same
        // 10743. Only the first insertion of a key reports true, so the earliest entry is kept and
        // the file's order stays.
        if (seen.insert({e.frequencyKhz / 1000, e.symbolRate, e.polarisation}).second) out.push_back(e);
    }
    return out;
}

// Sorts indices rather than satellites, so the original order can be restored. If the limit were
// 2, lists of 7, 5 and 9 entries would rank as 2, 0, 1, be cut to 2, 0 and be put back as 0, 2.
void keepLargest(std::vector<DemoSatellite>& satellites) {
    if (satellites.size() <= MaxDemoSatellites) return;
    std::vector<std::size_t> order(satellites.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that among lists of equal length the earlier file is kept.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return satellites[a].transponders.size() > satellites[b].transponders.size();
    });
    order.resize(MaxDemoSatellites);
    std::sort(order.begin(), order.end());
    std::vector<DemoSatellite> kept;
    // Each index occurs once, so no satellite is moved from twice.
    for (std::size_t i : order) kept.push_back(std::move(satellites[i]));
    satellites = std::move(kept);
}

// Short names keep the table below readable.
constexpr uint8_t S = SystemDvbS, S2Q = SystemDvbS2Qpsk, S2P8 = SystemDvbS28psk;
constexpr uint8_t F12 = FecCode12, F23 = FecCode23, F34 = FecCode34, F35 = FecCode35, F56 = FecCode56,
                  F78 = FecCode78, F89 = FecCode89;

// Takes whole MHz and stores kHz: 10744 becomes 10744000. A letter other than 'V' counts as
// horizontal.
TuningEntry tp(uint32_t mhz, char pol, uint16_t symbolRate, uint8_t system, uint8_t fec, uint8_t pilot = 0) {
    return {mhz * 1000, symbolRate, static_cast<uint8_t>(pol == 'V' ? 1 : 0), system, fec, pilot};
}

}  // namespace

std::vector<DemoSatellite> ReadScanTables(const std::string& dir) {
    std::vector<DemoSatellite> satellites;
    if (dir.empty()) return satellites;
    for (const std::string& name : tuningFileNames(dir)) {
        std::vector<TuningEntry> entries =
            distinct(ParseTuningText(readHead(fs::path(dir) / name), MaxEntriesPerFile));
        if (entries.empty()) continue;
        SatelliteTitle title = SatelliteFromFileName(name);
        satellites.push_back({std::move(title.name), title.position, std::move(entries)});
    }
    keepLargest(satellites);
    return satellites;
}

// Positions are tenths of a degree with west negative, so 5.0W is -50. These lists do not pass
// through distinct() or keepLargest(), so new entries must themselves keep to the limits and be
// free of repeats.
std::vector<DemoSatellite> BuiltinSatellites() {
    return {
        {"Astra 19.2E",
         192,
         {tp(10744, 'H', 22000, S, F56), tp(10773, 'H', 22000, S, F56), tp(10847, 'V', 22000, S, F56),
          tp(11362, 'H', 22000, S2P8, F23), tp(11494, 'H', 22000, S2P8, F23), tp(11836, 'H', 27500, S, F34),
          tp(11954, 'H', 27500, S, F34), tp(12109, 'H', 27500, S, F34), tp(12188, 'H', 27500, S, F34),
          tp(12603, 'H', 22000, S, F56)}},
        {"Hotbird 13.0E",
         130,
         {tp(10719, 'V', 27500, S, F34), tp(10775, 'H', 29900, S2P8, F34), tp(10992, 'V', 27500, S, F23),
          tp(11034, 'V', 27500, S, F34), tp(11200, 'V', 27500, S, F56), tp(11766, 'H', 27500, S, F23),
          tp(12015, 'H', 27500, S, F34), tp(12476, 'H', 29900, S2P8, F34), tp(12597, 'V', 27500, S, F34)}},
        {"Astra 28.2E",
         282,
         {tp(10714, 'H', 22000, S, F56), tp(10758, 'V', 22000, S, F56), tp(10847, 'V', 23000, S2P8, F89),
          tp(11224, 'H', 27500, S, F23), tp(11426, 'H', 27500, S, F23), tp(11778, 'V', 27500, S, F23),
          tp(12207, 'V', 27500, S, F23), tp(12441, 'V', 29500, S2P8, F89, 1)}},
        {"Thor 0.8W",
         -8,
         {tp(10872, 'V', 25000, S2P8, F34), tp(11216, 'V', 24500, S, F78), tp(11325, 'H', 24500, S, F78),
          tp(11421, 'H', 24500, S, F78), tp(12054, 'H', 28000, S, F34), tp(12265, 'H', 28000, S, F34),
          tp(12418, 'V', 28000, S, F34)}},
        {"Eutelsat 5.0W",
         -50,
         {tp(11096, 'H', 29950, S2P8, F23), tp(11591, 'V', 20000, S, F34), tp(11661, 'V', 20000, S, F34),
          tp(12522, 'V', 29950, S2P8, F35), tp(12648, 'H', 29950, S2P8, F23)}},
        {"Astra 23.5E",
         235,
         {tp(11739, 'V', 27500, S, F34), tp(11856, 'V', 27500, S2Q, F34), tp(12070, 'H', 27500, S, F34),
          tp(12525, 'V', 27500, S, F34), tp(12565, 'H', 22000, S2P8, F23), tp(12690, 'V', 5000, S, F12)}},
    };
}
