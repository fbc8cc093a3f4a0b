// The records of one receiver database. Each struct is the exact byte image that the file stores,
// so records move between memory and file as raw bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records are stored in host byte order");

inline constexpr unsigned MaxChannels = 4000;
inline constexpr unsigned MaxTransponders = 600;
// A transponder names its satellite in one byte, so 256 is also the most that SatIndex can tell
// apart.
inline constexpr unsigned MaxSatellites = 256;
inline constexpr unsigned MaxFavLists = 20;
inline constexpr unsigned MaxFavSlots = 100;
// Channel indices end at 3999, so this value can never be mistaken for one.
inline constexpr uint16_t EmptyFavSlot = 0xFFFF;
// A stored name may fill the whole field without a terminating NUL, so a reader has to stop at 25
// bytes.
inline constexpr unsigned NameFieldSize = 25;

#pragma pack(push, 1)

// Name ends at byte 60, so packing puts Packed61 at the odd offset 61. With natural alignment it
// would move to 64 and the record would grow from 72 to 76 bytes.
struct TChannelRec {
    uint16_t Number;
    uint16_t ServiceId;
    uint16_t VideoPid;
    uint16_t AudioPid;
    uint16_t Ac3Pid;
    uint16_t PcrPid;
    uint16_t TtxPid;
    uint16_t Word14;
    uint16_t PmtPid;
    uint16_t Word18;
    uint16_t Ca;
    uint8_t Byte22;
    uint8_t Byte23;
    uint8_t Byte24;
    uint8_t Byte25;
    uint8_t Byte26;
    uint8_t Byte27;
    uint8_t Data28[4];
    uint8_t Data32[4];
    char Name[NameFieldSize];
    // TpIndex is a place in the transponder array. Its 11 bits reach 2047, far past the 600
    // records, so ChannelsOnSatellite compares it with the count before using it.
    uint32_t Packed61;  // TpIndex 0-10, Field11 11-24, Flag25..Flag27, Field28 28-31
    uint8_t Tail65[7];
};

struct TTransponderRec {
    uint32_t FrequencyKhz;
    uint16_t Word4;
    uint16_t Word6;
    uint16_t Word8;
    uint16_t SymbolRate;
    uint8_t Byte12;
    uint8_t Byte13;
    // A place in the satellite array, not an Id. Whatever sorts or shortens that array must
    // re-point this field, as AddSatellite and DeleteSatellite do.
    uint8_t SatIndex;
    uint8_t Byte15;
    uint8_t Byte16;
    uint8_t Byte17;
    uint8_t Byte18;
    uint8_t Packed19[5];  // only the polarisation in bits 6-7 of byte 20 is interpreted
    uint8_t Data24[64];
};

struct TSatTableHeader {
    uint32_t Packed;   // Field0 0-9, Count 10-18, Field19 19-31
    uint32_t Records;  // run-time reference; 0 in the file
};

struct TSatelliteRec {
    // Scan transponders name their satellite by this Id, so it stays valid when the array is
    // re-sorted. Satellites with the same Id share one run; one with an Id above 511 gets none,
    // because a 9-bit SatId cannot name it.
    uint32_t Id;
    char Name[NameFieldSize];
    uint8_t Reserved29;
    // ScanTpCount divides this by 8 to get the number of entries. Sixteen bits can describe at
    // most 8191 entries (65528 bytes), so a longer run is cut to its first ones.
    uint16_t ScanTpBytes;  // run-time: 8 bytes per entry of the satellite's run; 0 in the file
    int16_t Position;      // tenths of a degree, east positive
    uint16_t Word34;
    uint32_t
        ScanTps;  // run-time: index of the run's first entry in the scan-transponder array; 0 in the file
};

struct TScanTpHeader {
    uint32_t Word0;
    // AddScanTp raises this at once, while the new entry still waits beside the array. Until the
    // merge it can therefore exceed the number of entries stored.
    uint32_t Count;
    uint32_t Records;  // run-time reference; 0 in the file
};

struct TScanTpRec {
    uint16_t FrequencyMhz;
    uint16_t SymbolRate;
    // AddScanTp's entry for satellite Id 128 packs to 0x80514: 0x4 from Bit2, 0x10 from system 2,
    // 0x500 from FEC 10 and 0x80000 from the Id.
    uint32_t Packed;  // Polarisation 0-1, Bit2, System 3-6, Fec 7-10, Pilot 11, SatId 12-20, Spare21 21-31
};

struct TDbSettings {
    uint8_t StartView;
    uint8_t Reserved1[3];
    uint32_t CurrentRow;
    uint8_t Byte8;
    uint8_t Byte9;
    uint8_t Byte10;
    uint8_t ListModeByte;
};

// The sizes add up to 1 + 20 * 25 + 1 + 20 * 100 * 2 = 4502 bytes; Filler brings Slots to the even
// offset 502.
struct TFavBlock {
    uint8_t ListCount;
    char Names[MaxFavLists][NameFieldSize];
    uint8_t Filler;
    uint16_t Slots[MaxFavLists][MaxFavSlots];
};

struct SatIndexTable {
    // Places in the satellite array, re-pointed when it changes. An entry whose satellite is gone
    // falls back to 0.
    uint32_t Entries[49];
};

struct TSatEntry {
    // When the satellite named here is gone, this becomes 0 and Byte1 is cleared with it, which
    // sets the entry apart from one that really names satellite 0.
    uint8_t SatIndex;
    uint8_t Byte1;
    uint8_t Data2[2];
};

struct SatEntryTable {
    uint8_t Byte0;
    uint8_t Byte1;
    uint16_t Word2;
    uint16_t Word4;
    uint8_t Data6[2];
    TSatEntry Entries[10];
};

struct Block8000 {
    uint8_t Bytes[8000];
};

struct TChannelBits {
    // 500 bytes are 4000 bits, as many as MaxChannels.
    uint8_t Bytes[500];
};

// The 128-byte file header. The size fields are not in file order: the satellite entry table comes
// before the opaque block in the file.
struct TDbFileHeader {
    uint32_t Version;
    uint32_t TotalSize;
    uint32_t TransponderSize;
    uint32_t ChannelSize;
    uint32_t FavSize;
    uint32_t SatIndexSize;
    uint32_t Block8000Size;
    uint32_t SatEntrySize;
    uint32_t SatelliteSize;
    uint32_t ScanTpSize;
    uint16_t BitsASize;
    uint16_t BitsBSize;
    // One byte is enough for this size, as TDbSettings takes 12.
    uint8_t SettingsSize;
    uint8_t Reserved45[83];
};

// Position and Word34 of a satellite, which are read and written together.
struct TSatPosition {
    int16_t Position;
    uint16_t Word34;
};

#pragma pack(pop)

// These checks pin the layout to the stored format. If one fails after an edit, the struct no
// longer matches existing files, so the struct has to change back, not the number.
static_assert(sizeof(TChannelRec) == 72);
static_assert(offsetof(TChannelRec, ServiceId) == 2);
static_assert(offsetof(TChannelRec, VideoPid) == 4);
static_assert(offsetof(TChannelRec, AudioPid) == 6);
static_assert(offsetof(TChannelRec, Ac3Pid) == 8);
static_assert(offsetof(TChannelRec, PcrPid) == 10);
static_assert(offsetof(TChannelRec, TtxPid) == 12);
static_assert(offsetof(TChannelRec, Word14) == 14);
static_assert(offsetof(TChannelRec, PmtPid) == 16);
static_assert(offsetof(TChannelRec, Word18) == 18);
static_assert(offsetof(TChannelRec, Ca) == 20);
static_assert(offsetof(TChannelRec, Byte22) == 22);
static_assert(offsetof(TChannelRec, Byte27) == 27);
static_assert(offsetof(TChannelRec, Data28) == 28);
static_assert(offsetof(TChannelRec, Data32) == 32);
static_assert(offsetof(TChannelRec, Name) == 36);
static_assert(offsetof(TChannelRec, Packed61) == 61);
static_assert(offsetof(TChannelRec, Tail65) == 65);

static_assert(sizeof(TTransponderRec) == 88);
static_assert(offsetof(TTransponderRec, Word4) == 4);
static_assert(offsetof(TTransponderRec, Word6) == 6);
static_assert(offsetof(TTransponderRec, Word8) == 8);
static_assert(offsetof(TTransponderRec, SymbolRate) == 10);
static_assert(offsetof(TTransponderRec, Byte12) == 12);
static_assert(offsetof(TTransponderRec, Byte13) == 13);
static_assert(offsetof(TTransponderRec, SatIndex) == 14);
static_assert(offsetof(TTransponderRec, Byte15) == 15);
static_assert(offsetof(TTransponderRec, Byte18) == 18);
static_assert(offsetof(TTransponderRec, Packed19) == 19);
static_assert(offsetof(TTransponderRec, Data24) == 24);

static_assert(sizeof(TSatTableHeader) == 8);
static_assert(offsetof(TSatTableHeader, Records) == 4);

static_assert(sizeof(TSatelliteRec) == 40);
static_assert(offsetof(TSatelliteRec, Name) == 4);
static_assert(offsetof(TSatelliteRec, Reserved29) == 29);
static_assert(offsetof(TSatelliteRec, ScanTpBytes) == 30);
static_assert(offsetof(TSatelliteRec, Position) == 32);
static_assert(offsetof(TSatelliteRec, Word34) == 34);
static_assert(offsetof(TSatelliteRec, ScanTps) == 36);

static_assert(sizeof(TScanTpHeader) == 12);
static_assert(offsetof(TScanTpHeader, Count) == 4);
static_assert(offsetof(TScanTpHeader, Records) == 8);

static_assert(sizeof(TScanTpRec) == 8);
static_assert(offsetof(TScanTpRec, SymbolRate) == 2);
static_assert(offsetof(TScanTpRec, Packed) == 4);

static_assert(sizeof(TDbSettings) == 12);
static_assert(offsetof(TDbSettings, CurrentRow) == 4);
static_assert(offsetof(TDbSettings, Byte8) == 8);
static_assert(offsetof(TDbSettings, ListModeByte) == 11);

static_assert(sizeof(TFavBlock) == 4502);
static_assert(offsetof(TFavBlock, Names) == 1);
static_assert(offsetof(TFavBlock, Filler) == 501);
static_assert(offsetof(TFavBlock, Slots) == 502);

static_assert(sizeof(SatIndexTable) == 196);
static_assert(sizeof(TSatEntry) == 4);
static_assert(sizeof(SatEntryTable) == 48);
static_assert(offsetof(SatEntryTable, Word2) == 2);
static_assert(offsetof(SatEntryTable, Word4) == 4);
static_assert(offsetof(SatEntryTable, Data6) == 6);
static_assert(offsetof(SatEntryTable, Entries) == 8);
static_assert(sizeof(Block8000) == 8000);
static_assert(sizeof(TChannelBits) == 500);
static_assert(sizeof(TSatPosition) == 4);
static_assert(sizeof(TDbFileHeader) == 128);
static_assert(offsetof(TDbFileHeader, Block8000Size) == 24);
static_assert(offsetof(TDbFileHeader, SatEntrySize) == 28);
static_assert(offsetof(TDbFileHeader, ScanTpSize) == 36);
static_assert(offsetof(TDbFileHeader, BitsASize) == 40);
static_assert(offsetof(TDbFileHeader, BitsBSize) == 42);
static_assert(offsetof(TDbFileHeader, SettingsSize) == 44);

// Records are moved with memmove and compared with memcmp. A member such as std::string, or a copy
// constructor of its own, would make that undefined.
static_assert(std::is_trivially_copyable_v<TChannelRec> && std::is_trivially_copyable_v<TTransponderRec> &&
              std::is_trivially_copyable_v<TSatelliteRec> && std::is_trivially_copyable_v<TScanTpRec> &&
              std::is_trivially_copyable_v<TFavBlock>);

// Bit fields are read and written through these helpers so that every other bit keeps its value.
namespace bits {
// The width must stay below 32, since shifting a 32-bit value by 32 is undefined. get(0x80514, 7,
// 4) shifts to 0x100A and masks with 0xF, which gives 10.
constexpr uint32_t get(uint32_t word, unsigned first, unsigned width) {
    return (word >> first) & ((1u << width) - 1u);
}
// A value too wide for its field is cut without notice, so the caller must check the range first.
// For first 7 and width 4 the mask is 0x780, and the value 10 goes in as 0x500.
constexpr uint32_t set(uint32_t word, unsigned first, unsigned width, uint32_t value) {
    const uint32_t mask = ((1u << width) - 1u) << first;
    return (word & ~mask) | ((value << first) & mask);
}
}  // namespace bits

inline unsigned tpIndex(const TChannelRec& r) { return bits::get(r.Packed61, 0, 11); }
// The word goes through the helper by value because Packed61 is unaligned; a uint32_t pointer or
// reference to it would not be valid.
inline void setTpIndex(TChannelRec& r, unsigned v) { r.Packed61 = bits::set(r.Packed61, 0, 11, v); }
inline unsigned field11(const TChannelRec& r) { return bits::get(r.Packed61, 11, 14); }
inline void setField11(TChannelRec& r, unsigned v) { r.Packed61 = bits::set(r.Packed61, 11, 14, v); }

// The transponder's polarisation lives in bits 6-7 of byte 20: 0 is horizontal, anything else vertical.
inline bool isVertical(const TTransponderRec& r) { return (r.Packed19[1] & 0xC0) != 0; }
// Vertical is written as 0x40 whatever was there, so a stored 0x80 or 0xC0, which also reads as
// vertical, does not survive being set again. The low six bits are kept.
inline void setVertical(TTransponderRec& r, bool vertical) {
    r.Packed19[1] = static_cast<uint8_t>((r.Packed19[1] & 0x3F) | (vertical ? 0x40 : 0x00));
}

inline unsigned satCount(const TSatTableHeader& h) { return bits::get(h.Packed, 10, 9); }
// The 9 bits hold the full 256 satellites, but 512 would be stored as 0.
inline void setSatCount(TSatTableHeader& h, unsigned v) { h.Packed = bits::set(h.Packed, 10, 9, v); }

inline unsigned polarisation(const TScanTpRec& r) { return bits::get(r.Packed, 0, 2); }
inline void setPolarisation(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 0, 2, v); }
inline unsigned bit2(const TScanTpRec& r) { return bits::get(r.Packed, 2, 1); }
inline void setBit2(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 2, 1, v); }
// Values 3 to 15 fit the field but name no system; AllowedFecs answers them with an empty list.
inline unsigned systemCode(const TScanTpRec& r) { return bits::get(r.Packed, 3, 4); }
inline void setSystemCode(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 3, 4, v); }
inline unsigned fec(const TScanTpRec& r) { return bits::get(r.Packed, 7, 4); }
inline void setFec(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 7, 4, v); }
inline unsigned pilot(const TScanTpRec& r) { return bits::get(r.Packed, 11, 1); }
inline void setPilot(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 11, 1, v); }
inline unsigned satId(const TScanTpRec& r) { return bits::get(r.Packed, 12, 9); }
// An Id above 511 would lose its high bits and name another satellite: 640 would be stored as 128.
// AddScanTp refuses such satellites for this reason.
inline void setSatId(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 12, 9, v); }
inline unsigned spare21(const TScanTpRec& r) { return bits::get(r.Packed, 21, 11); }
// Bits 21 to 31 complete the word. They have a helper of their own so that they can be carried
// along unchanged.
inline void setSpare21(TScanTpRec& r, unsigned v) { r.Packed = bits::set(r.Packed, 21, 11, v); }
