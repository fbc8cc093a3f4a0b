// Version 1 of the database file: its wide records are narrowed into the version-3 tables while reading,
// and the satellite EUROBIRD9 with its transponders is inserted at index 30.
#include <cstring>
#include <limits>

#include "model/BuiltinSatellites.h"
#include "model/ChannelDb.h"
#include "model/FileImage.h"
#include "model/Names.h"

using namespace fileimage;

namespace {

constexpr std::size_t V1TransponderSize = 180;
constexpr std::size_t V1ChannelSize = 188;
constexpr std::size_t V1SatelliteSize = 48;
constexpr unsigned InsertedIndex = builtin::Eurobird9Row;

// A satellite reference at or above the inserted index follows its satellite one place up; one that
// cannot grow within its field names no satellite of the file and is left alone.
template <class T>
void followInsertion(T& reference) {
    // With the insertion at 30, a reference of 29 stays 29, 30 becomes 31, and a byte holding 255
    // stays 255 instead of wrapping to 0.
    if (reference >= InsertedIndex && reference < std::numeric_limits<T>::max()) ++reference;
}

void readSettings(TChannelDb& db, const Section& section) {
    if (section.size) std::memcpy(db.V1Settings.data(), section.data, section.size);
    const uint8_t* staged = db.V1Settings.data();
    db.Settings.CurrentRow = le32(staged + 4);
    db.Settings.Byte8 = staged[8];
    db.Settings.Byte9 = staged[9];
    db.Settings.Byte10 = staged[10];
    // The list mode is not read from the file: it is fixed at 2 and StartView is derived from it,
    // so the two agree.
    db.Settings.ListModeByte = 2;
    db.Settings.StartView = *TvViewOfMode(db.Settings.ListModeByte);
}

// Whatever the table's first byte holds, the nine staged entries are taken, so the result depends on
// this file alone.
void readSatEntries(TChannelDb& db, const Section& section) {
    if (section.size) std::memcpy(db.V1SatEntries.data(), section.data, section.size);
    const uint8_t* staged = db.V1SatEntries.data();
    SatEntryTable& table = db.SatEntries;
    table.Byte0 = staged[0];
    table.Byte1 = staged[1];
    std::memcpy(table.Entries, staged + 4, 9 * sizeof(TSatEntry));
    // The staged data gives nine entries, 0 to 8; the table's tenth gets a copy of the last one.
    table.Entries[9] = table.Entries[8];
    table.Word2 = 0;
    table.Word4 = 0;
}

TSatelliteRec eurobird9() {
    TSatelliteRec rec{};
    rec.Id = builtin::Eurobird9Id;
    storeName(rec.Name, "EUROBIRD9", SatelliteNameLength);
    rec.Position = builtin::Satellites[builtin::Eurobird9Row].Position;
    return rec;
}

// Keeps the id and name of the file's record but takes the position and Word34 from the built-in
// row with the same id. An id that is not built in falls to row 0 and gets that row's values.
TSatelliteRec convertV1Satellite(const uint8_t* record) {
    TSatelliteRec rec{};
    rec.Id = le32(record);
    std::memcpy(rec.Name, record + 4, NameFieldSize);
    const int row = TChannelDb::FindBuiltinSatellite(rec.Id);
    const builtin::Satellite& known = builtin::Satellites[row];
    // The built-in rows hold hundredths of a degree, all but EUROBIRD9's.
    rec.Position = static_cast<int16_t>(row == static_cast<int>(builtin::Eurobird9Row) ? known.Position
                                                                                       : known.Position / 10);
    rec.Word34 = known.Word34;
    return rec;
}

// Must run after the transponders, SatIndex and SatEntries are in db, because it renumbers the
// satellite references in all three. It must run just once per load, as a second pass would move
// them again.
void readSatellites(TChannelDb& db, const Section& section, std::vector<TSatelliteRec>&& array) {
    TSatTableHeader fileHeader;
    std::memcpy(&fileHeader, section.data, sizeof fileHeader);
    const unsigned n = satCount(fileHeader);
    db.SatHeader.Packed = fileHeader.Packed;
    db.SatHeader.Records = 0;
    db.Satellites = std::move(array);
    const uint8_t* records = section.data + sizeof(TSatTableHeader);
    for (unsigned i = 0; i <= n; ++i) {
        if (i == InsertedIndex)
            db.Satellites[i] = eurobird9();
        else
            db.Satellites[i] =
                convertV1Satellite(records + (i < InsertedIndex ? i : i - 1) * V1SatelliteSize);
    }
    setSatCount(db.SatHeader, n + 1);

    for (unsigned t = 0; t < db.TransponderCount(); ++t) followInsertion(db.Transponders[t].SatIndex);
    for (uint32_t& entry : db.SatIndex.Entries) followInsertion(entry);
    for (TSatEntry& entry : db.SatEntries.Entries) followInsertion(entry.SatIndex);
}

// Appends the built-in transponders behind the file's. The copy starts at entry Count, so it must
// come before Count is raised, and the array needs room for them, which LoadVersion1 asks of
// scanTpEntries.
void readScanTpsWithEurobird9(TChannelDb& db, const Section& section, std::vector<TScanTpRec>&& entries) {
    takeScanTps(db, section, std::move(entries));
    std::memcpy(db.EditScanTps().data() + db.ScanTpHeader.Count, builtin::Eurobird9.data(),
                sizeof builtin::Eurobird9);
    db.ScanTpHeader.Count += builtin::Eurobird9Transponders;
}

}  // namespace

// Works in two stages: header, version, sections and list count are checked first, and a failed
// check returns before any table is written. Only then are the tables overwritten one after
// another.
int TChannelDb::LoadVersion1(const uint8_t* data, std::size_t size) {
    TDbFileHeader header;
    if (!readHeader(data, size, header, LastErrorText)) return -1;
    if (header.Version != 1)
        return refuse(LastErrorText, "version word " + std::to_string(header.Version) + " is not 1");
    Sections s;
    if (!splitSections(data, size, header, LayoutV1, s, LastErrorText) ||
        !checkListCount(s.favourites, Fav.ListCount, LastErrorText))
        return -1;
    // Both arrays are made before the first table is written, so running out of memory here throws
    // while the tables still hold their old contents.
    std::vector<TSatelliteRec> satellites(MaxSatellites);
    auto scanTps = scanTpEntries(s, builtin::Eurobird9Transponders);

    const auto transponders = static_cast<uint16_t>(s.transponders.size / V1TransponderSize);
    for (unsigned t = 0; t < transponders; ++t)
        ConvertV1Transponder(&Transponders[t], s.transponders.data + t * V1TransponderSize);
    SetTransponderCount(transponders);
    const auto channels = static_cast<uint16_t>(s.channels.size / V1ChannelSize);
    for (unsigned c = 0; c < channels; ++c)
        ConvertV1Channel(&Channels[c], s.channels.data + c * V1ChannelSize);
    SetChannelCount(channels);

    readSettings(*this, s.settings);
    copyInto(Fav, s.favourites);
    copyInto(SatIndex, s.satIndex);
    readSatEntries(*this, s.satEntries);
    copyInto(Opaque, s.opaque);
    copyInto(BitsA, s.bitsA);
    copyInto(BitsB, s.bitsB);
    readSatellites(*this, s.satellites, std::move(satellites));
    readScanTpsWithEurobird9(*this, s.scanTps, std::move(scanTps));
    return finishLoad(*this, 1, 1);
}

// Builds the record in a zeroed local and assigns it whole, so a field not set below ends up 0. A
// null argument leaves the destination untouched and also returns 0, so the result does not tell
// the two apart.
int TChannelDb::ConvertV1Transponder(TTransponderRec* destination, const uint8_t* r) {
    if (!destination || !r) return 0;
    TTransponderRec t{};
    t.FrequencyKhz = le32(r);
    t.Word4 = le16(r + 4);
    t.Word6 = le16(r + 8);
    t.Word8 = le16(r + 12);
    t.SymbolRate = le16(r + 16);
    t.SatIndex = r[20];
    t.Byte12 = r[24];
    t.Byte13 = r[25];
    t.Byte15 = r[26];
    t.Byte16 = r[27];
    t.Byte17 = r[28];
    t.Byte18 = 1;
    std::memcpy(t.Packed19, r + 29, sizeof t.Packed19);
    std::memcpy(t.Data24, r + 34, sizeof t.Data24);
    *destination = t;
    return 0;
}

int TChannelDb::ConvertV1Channel(TChannelRec* destination, const uint8_t* r) {
    if (!destination || !r) return 0;
    TChannelRec c{};
    uint16_t* words[] = {&c.Number, &c.ServiceId, &c.VideoPid, &c.AudioPid, &c.Ac3Pid, &c.PcrPid,
                         &c.TtxPid, &c.Word14,    &c.PmtPid,   &c.Word18,   &c.Ca};
    // Word i is the low half of the 4-byte slot at 4 * i, so the list above must keep the file's
    // order: AudioPid, at place 3, comes from offset 12.
    for (unsigned i = 0; i < std::size(words); ++i) {
        const uint16_t value = le16(r + 4 * i);
        std::memcpy(words[i], &value, sizeof value);  // packed fields: no aligned store
    }
    // Six 4-byte slots shrink into one 32-bit word (11 + 14 + 1 + 1 + 1 + 4 bits). With 5 in the
    // first slot, 3 in the second and 0 in the rest, the word is 5 + 3 * 2048 = 6149.
    uint32_t packed = 0;
    packed = bits::set(packed, 0, 11, le32(r + 44));
    packed = bits::set(packed, 11, 14, le32(r + 48));
    packed = bits::set(packed, 25, 1, le32(r + 52));
    packed = bits::set(packed, 26, 1, le32(r + 56));
    packed = bits::set(packed, 27, 1, le32(r + 60));
    packed = bits::set(packed, 28, 4, le32(r + 64));
    c.Packed61 = packed;
    // Copies six bytes from Byte22 on, so it also fills the fields behind it and relies on them
    // lying next to each other.
    std::memcpy(&c.Byte22, r + 68, 6);
    std::memcpy(c.Data28, r + 74, sizeof c.Data28);
    std::memcpy(c.Data32, r + 78, sizeof c.Data32);
    std::memcpy(c.Name, r + 82, sizeof c.Name);
    *destination = c;  // Tail65 stays 0: version 1 has nothing for it
    return 0;
}

// An unknown id gives row 0, the same as a match there. Callers can index the table with the
// result unchecked, but cannot tell the two cases apart.
int TChannelDb::FindBuiltinSatellite(uint32_t id) {
    for (unsigned row = 0; row < builtin::SatelliteRows; ++row)
        if (builtin::Satellites[row].Id == id) return static_cast<int>(row);
    return 0;
}
