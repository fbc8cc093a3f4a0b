// Versions 2 and 3 of the database file: loading all or nothing, and writing the image to save.
#include <cstring>
#include <new>
#include <type_traits>

#include "model/ChannelDb.h"
#include "model/FileImage.h"
#include "model/ScanTpOrder.h"

using namespace fileimage;

namespace fileimage {

int refuse(std::string& lastError, std::string reason) {
    lastError = std::move(reason);
    return -1;
}

template <class Block>
void append(std::vector<uint8_t>& out, const Block& block, std::size_t size = sizeof(Block)) {
    static_assert(std::is_trivially_copyable_v<Block>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
    out.insert(out.end(), bytes, bytes + size);
}

}  // namespace fileimage

// Each reader checks the whole image before it writes a byte, so a refused file leaves this database
// exactly as it was without a copy being made.
// The readers allocate before they change anything, so running out of memory leaves it as it was too.
int TChannelDb::LoadFromBytes(const uint8_t* data, std::size_t size) {
    try {
        TDbFileHeader header;
        if (!readHeader(data, size, header, LastErrorText)) return -1;
        switch (header.Version) {
            case 1: return LoadVersion1(data, size);
            case 2: return LoadVersion2(data, size);
            case 3: return LoadVersion3(data, size);
            default:
                return refuse(LastErrorText,
                              "version word " + std::to_string(header.Version) + " is not 1, 2 or 3");
        }
    } catch (const std::bad_alloc&) {
        return refuse(LastErrorText, NoMemoryToLoad);
    }
}

namespace fileimage {

// Loading steps shared by every version once the records are in their tables: the derived data and
// the start view.
int finishLoad(TChannelDb& db, uint32_t version, uint8_t startView, const scantporder::Runs* scanTpRuns) {
    db.Version = version;
    if (scanTpRuns)
        db.IndexScanTpRuns(*scanTpRuns);
    else
        db.IndexScanTps();
    db.TidyFavLists();
    db.SelectView(startView, 0);
    db.LastErrorText.clear();
    return 0;
}

// The scan-transponder entries of the sections, with room for extra ones after them. Made before the
// database is touched, so that a failed allocation changes nothing.
std::vector<TScanTpRec> scanTpEntries(const Sections& s, std::size_t extra, bool* inOrder,
                                      scantporder::Runs* runs) {
    const std::size_t count = (s.scanTps.size - sizeof(TScanTpHeader)) / sizeof(TScanTpRec);
    const auto* from = reinterpret_cast<const TScanTpRec*>(s.scanTpRecords);  // packed
    std::vector<TScanTpRec> entries;
    entries.reserve(count + extra);
    const bool sorted = scantporder::appendInOrder(entries, from, count, runs);
    if (inOrder) *inOrder = sorted;
    entries.resize(count + extra);
    return entries;
}

void takeScanTps(TChannelDb& db, const Section& section, std::vector<TScanTpRec>&& entries) {
    std::memcpy(&db.ScanTpHeader, section.data, sizeof(TScanTpHeader));
    db.ScanTpHeader.Records = 0;
    db.ReplaceScanTps(std::move(entries));
}

}  // namespace fileimage

namespace {

// Puts checked sections into the tables. With readInto, the transponder and channel sections and the
// satellite and scan-transponder records are in those tables, which are swapped in rather than copied.
// Everything that can fail comes before the first change.
int placeSections(TChannelDb& db, const Sections& s, uint32_t version, TChannelDb::ReadTables* readInto) {
    if (!checkListCount(s.favourites, db.Fav.ListCount, db.LastErrorText)) return -1;
    std::vector<TSatelliteRec> satellites;
    if (!readInto) satellites.resize(MaxSatellites);
    bool scanTpsInOrder = false;
    scantporder::Runs scanTpRuns;
    // Entries read into the spare array are checked where they are; that array then takes the live one's
    // place, and the live one the spare's.
    std::vector<TScanTpRec> scanTps;
    if (readInto)
        scanTpsInOrder =
            scantporder::inOrder(readInto->scanTps.data(), readInto->scanTps.size(), &scanTpRuns);
    else
        scanTps = scanTpEntries(s, 0, &scanTpsInOrder, &scanTpRuns);

    const auto transponders = static_cast<uint16_t>(s.transponders.size / sizeof(TTransponderRec));
    if (readInto)
        db.Transponders.Swap(readInto->transponders);
    else if (transponders)
        std::memcpy(db.Transponders.data(), s.transponders.data, s.transponders.size);
    db.SetTransponderCount(transponders);

    const std::size_t record = version == 2 ? 68 : sizeof(TChannelRec);
    const auto channels = static_cast<uint16_t>(s.channels.size / record);
    if (readInto)
        db.Channels.Swap(readInto->channels);
    else if (version == 2)
        for (unsigned c = 0; c < channels; ++c)
            TChannelDb::ConvertV2Channel(&db.Channels[c], s.channels.data + c * record);
    else if (channels)
        std::memcpy(db.Channels.data(), s.channels.data, s.channels.size);
    db.SetChannelCount(channels);

    copyInto(db.Settings, s.settings);
    copyInto(db.Fav, s.favourites);
    copyInto(db.SatIndex, s.satIndex);
    copyInto(db.SatEntries, s.satEntries);
    copyInto(db.Opaque, s.opaque);
    copyInto(db.BitsA, s.bitsA);
    copyInto(db.BitsB, s.bitsB);

    std::memcpy(&db.SatHeader, s.satellites.data, sizeof(TSatTableHeader));
    db.SatHeader.Records = 0;
    const std::size_t satelliteBytes = s.satellites.size - sizeof(TSatTableHeader);
    if (readInto) {
        // The records read, then cleared places up to MaxSatellites, as in a new array.
        std::vector<TSatelliteRec>& read = readInto->satellites;
        std::fill(read.begin() + static_cast<long>(satelliteBytes / sizeof(TSatelliteRec)), read.end(),
                  TSatelliteRec{});
        db.Satellites.swap(read);
    } else {
        if (satelliteBytes) std::memcpy(satellites.data(), s.satelliteRecords, satelliteBytes);
        db.Satellites = std::move(satellites);
    }

    if (readInto) {
        scanTps = db.TakeScanTps();
        takeScanTps(db, s.scanTps, std::move(readInto->scanTps));
        readInto->scanTps = std::move(scanTps);
    } else {
        takeScanTps(db, s.scanTps, std::move(scanTps));
    }
    return finishLoad(db, version, db.Settings.StartView, scanTpsInOrder ? &scanTpRuns : nullptr);
}

int loadModern(TChannelDb& db, const uint8_t* data, std::size_t size, uint32_t version) {
    TDbFileHeader header;
    if (!readHeader(data, size, header, db.LastErrorText)) return -1;
    if (header.Version != version)
        return refuse(db.LastErrorText, "version word " + std::to_string(header.Version) + " is not " +
                                            std::to_string(version));
    Sections s;
    if (!splitSections(data, size, header, version == 2 ? LayoutV2 : LayoutV3, s, db.LastErrorText))
        return -1;
    return placeSections(db, s, version, nullptr);
}

}  // namespace

int TChannelDb::LoadVersion2(const uint8_t* data, std::size_t size) {
    return loadModern(*this, data, size, 2);
}
int TChannelDb::LoadVersion3(const uint8_t* data, std::size_t size) {
    return loadModern(*this, data, size, 3);
}

TChannelDb::ReadTables& TChannelDb::SpareTables() {
    if (!spare_.tables) spare_.tables = std::make_unique<ReadTables>();
    return *spare_.tables;
}

int TChannelDb::LoadVersion3Read(const TDbFileHeader& header, const uint8_t* rest, std::size_t restSize) {
    try {
        if (header.Version != 3)
            return refuse(LastErrorText, "version word " + std::to_string(header.Version) + " is not 3");
        ReadTables& tables = SpareTables();
        Sections s;
        const ReadApart apart{reinterpret_cast<const uint8_t*>(tables.transponders.data()),
                              reinterpret_cast<const uint8_t*>(tables.channels.data()),
                              reinterpret_cast<const uint8_t*>(tables.satellites.data()),
                              reinterpret_cast<const uint8_t*>(tables.scanTps.data())};
        if (!splitSectionsApart(header, LayoutV3, apart, rest, restSize, s, LastErrorText)) return -1;
        return placeSections(*this, s, 3, &tables);
    } catch (const std::bad_alloc&) {
        return refuse(LastErrorText, NoMemoryToLoad);
    }
}

// Bytes 65-67 are the start of Tail65; the last four bytes, which version 2 has no room for, are cleared
// so that the record does not carry what the slot held before.
int TChannelDb::ConvertV2Channel(TChannelRec* destination, const uint8_t* record68) {
    if (!destination || !record68) return 0;
    auto* bytes = reinterpret_cast<uint8_t*>(destination);
    std::memcpy(bytes, record68, 68);
    std::memset(bytes + 68, 0, sizeof(TChannelRec) - 68);
    return 0;
}

namespace {

void writeImage(const TChannelDb& db, std::vector<uint8_t>& out, uint32_t version) {
    const std::size_t start = out.size();
    // One allocation for the whole image: the fixed part, then the records.
    out.reserve(start + 13906 + db.TransponderCount() * sizeof(TTransponderRec) +
                db.ChannelCount() * (version == 2 ? 68 : sizeof(TChannelRec)) +
                db.SatelliteCount() * sizeof(TSatelliteRec) + db.ScanTps().size() * sizeof(TScanTpRec));
    TDbFileHeader header{};
    header.Version = version;
    append(out, header);

    header.TransponderSize = static_cast<uint32_t>(db.TransponderCount() * sizeof(TTransponderRec));
    out.insert(out.end(), reinterpret_cast<const uint8_t*>(db.Transponders.data()),
               reinterpret_cast<const uint8_t*>(db.Transponders.data()) + header.TransponderSize);

    const std::size_t record = version == 2 ? 68 : sizeof(TChannelRec);
    header.ChannelSize = static_cast<uint32_t>(db.ChannelCount() * record);
    for (unsigned c = 0; c < db.ChannelCount(); ++c) append(out, db.Channels[c], record);

    header.SettingsSize = sizeof(TDbSettings);
    append(out, db.Settings);
    header.FavSize = sizeof(TFavBlock);
    append(out, db.Fav);
    header.SatIndexSize = sizeof(SatIndexTable);
    append(out, db.SatIndex);
    header.SatEntrySize = sizeof(SatEntryTable);
    append(out, db.SatEntries);
    header.Block8000Size = sizeof(Block8000);
    append(out, db.Opaque);
    header.BitsASize = sizeof(TChannelBits);
    append(out, db.BitsA);
    header.BitsBSize = sizeof(TChannelBits);
    append(out, db.BitsB);

    // The header's count is made to match the records written, so the file always reads back.
    const unsigned satellites = db.SatelliteCount();
    TSatTableHeader satHeader = db.SatHeader;
    satHeader.Records = 0;
    setSatCount(satHeader, satellites);
    append(out, satHeader);
    for (unsigned i = 0; i < satellites; ++i) {
        TSatelliteRec rec = db.Satellites[i];
        rec.ScanTpBytes = 0;
        rec.ScanTps = 0;
        append(out, rec);
    }
    header.SatelliteSize =
        static_cast<uint32_t>(sizeof(TSatTableHeader) + satellites * sizeof(TSatelliteRec));

    const std::size_t scanTps = std::min<std::size_t>(db.ScanTpHeader.Count, db.ScanTps().size());
    TScanTpHeader scanHeader = db.ScanTpHeader;
    scanHeader.Records = 0;
    scanHeader.Count = static_cast<uint32_t>(scanTps);
    append(out, scanHeader);
    if (scanTps)
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(db.ScanTps().data()),
                   reinterpret_cast<const uint8_t*>(db.ScanTps().data() + scanTps));
    header.ScanTpSize = static_cast<uint32_t>(sizeof(TScanTpHeader) + scanTps * sizeof(TScanTpRec));

    header.TotalSize = static_cast<uint32_t>(out.size() - start);
    std::memcpy(out.data() + start, &header, sizeof header);
}

}  // namespace

int TChannelDb::SaveVersion2(std::vector<uint8_t>& out) const {
    writeImage(*this, out, 2);
    return 0;
}

int TChannelDb::SaveVersion3(std::vector<uint8_t>& out) const {
    writeImage(*this, out, 3);
    return 0;
}

// The records in memory have the version-3 layout whatever was read, so an imported version-1
// database is written as version 3.
int TChannelDb::SaveToBytes(std::vector<uint8_t>& out) {
    out.clear();
    LastErrorText.clear();
    try {
        switch (Version) {
            case 1:
            case 3: return SaveVersion3(out);
            case 2: return SaveVersion2(out);
            case 0: return refuse(LastErrorText, "no database is loaded");
            default: return refuse(LastErrorText, "version " + std::to_string(Version) + " has no writer");
        }
    } catch (const std::bad_alloc&) {
        out.clear();
        return refuse(LastErrorText, NoMemoryToSave);
    }
}
