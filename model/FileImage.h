// The guard between the bytes of a file and the tables: every size in the header is checked against the
// file's length and its section's limits before a single byte is copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "model/BuiltinSatellites.h"
#include "model/ChannelDb.h"
#include "model/Records.h"
#include "model/ScanTpOrder.h"

class TChannelDb;

namespace fileimage {

// One section of the image: where its bytes start and how many there are.
struct Section {
    const uint8_t* data = nullptr;
    std::size_t size = 0;
};

// The eleven sections in file order. Of satellites and scanTps, data holds the section's header (8 and
// 12 bytes) and size is the whole section's; their records are at satelliteRecords and scanTpRecords
// (right after the header in an image, elsewhere when a load read them apart).
struct Sections {
    Section transponders, channels, settings, favourites, satIndex, satEntries, opaque, bitsA, bitsB,
        satellites, scanTps;
    const uint8_t* satelliteRecords = nullptr;
    const uint8_t* scanTpRecords = nullptr;
};

// The record sizes and block limits of one file version.
struct Layout {
    std::size_t transponderRecord;
    std::size_t channelRecord;
    std::size_t satEntryBlock;
    std::size_t satelliteRecord;
    unsigned minSatellites;
    unsigned maxSatellites;
    unsigned maxScanTps;
};

// A version-1 import adds the EUROBIRD9 entries, and the result must still be a file that loads.
inline constexpr Layout LayoutV1{
    180, 188, 40, 48, 30, 255, TChannelDb::MaxScanTps - builtin::Eurobird9Transponders};
inline constexpr Layout LayoutV2{88, 68, sizeof(SatEntryTable), 40, 0, MaxSatellites, TChannelDb::MaxScanTps};
inline constexpr Layout LayoutV3{88, 72, sizeof(SatEntryTable), 40, 0, MaxSatellites, TChannelDb::MaxScanTps};

// The layout of a version word, or null for a version without a reader.
const Layout* layoutOf(uint32_t version);

// The version word and every size against its limit, from the 128-byte header alone: what a reader
// checks before it allocates or reads anything beyond the header. False with the reason.
bool checkHeader(const TDbFileHeader& header, std::string& error);

// Reads the header; false (with the reason) when the image is shorter than one.
bool readHeader(const uint8_t* data, std::size_t size, TDbFileHeader& header, std::string& error);

// The number of bytes the header's sections take, header included (64-bit: nine 32-bit sizes cannot
// overflow it).
uint64_t describedLength(const TDbFileHeader& header);

// Splits the image into its sections and checks each against the layout's limits (checkHeader's
// checks first). False, with one
// sentence saying what is wrong, when any size is out of bounds or the image is cut short.
bool splitSections(const uint8_t* data, std::size_t size, const TDbFileHeader& header, const Layout& layout,
                   Sections& out, std::string& error);
// The same for an image read in parts: the transponder and channel sections and the satellite and
// scan-transponder records where the caller read them (each as long as the header says), and the rest of
// the sections from the settings on, the two headers included, one after another in one piece of
// restSize bytes. Records given as null follow their header in the piece.
struct ReadApart {
    const uint8_t* transponders;
    const uint8_t* channels;
    const uint8_t* satelliteRecords;
    const uint8_t* scanTpRecords;
};
bool splitSectionsApart(const TDbFileHeader& header, const Layout& layout, const ReadApart& apart,
                        const uint8_t* rest, std::size_t restSize, Sections& out, std::string& error);

// Copies a section into a fixed block that is at least as large (checked by splitSections).
template <class Block>
void copyInto(Block& block, const Section& section) {
    static_assert(std::is_trivially_copyable_v<Block>);
    if (section.size) std::memcpy(reinterpret_cast<uint8_t*>(&block), section.data, section.size);
}

inline constexpr const char* NoMemoryToLoad = "there is not enough memory to load the file";
inline constexpr const char* NoMemoryToSave = "there is not enough memory to save the file";

// Sets the reason and answers -1.
int refuse(std::string& lastError, std::string reason);

// A favourites section may name at most 20 lists; without one the loaded block keeps currentListCount.
bool checkListCount(const Section& favourites, uint8_t currentListCount, std::string& error);

// The steps every reader ends with once the records are in their tables: the derived data and the start
// view. Always 0.
// scanTpRuns: the runs of scan-transponder entries the caller has seen to be in order; null to check
// (and sort) them here.
int finishLoad(TChannelDb& db, uint32_t version, uint8_t startView,
               const scantporder::Runs* scanTpRuns = nullptr);

// The scan-transponder entries of a checked section, with room for extra ones after them.
// inOrder, when given, receives whether they are in order (checked while copying), and runs, when given,
// their runs if they are.
std::vector<TScanTpRec> scanTpEntries(const Sections& sections, std::size_t extra, bool* inOrder = nullptr,
                                      scantporder::Runs* runs = nullptr);
// Takes the section's header and the entries into the database.
void takeScanTps(TChannelDb& db, const Section& section, std::vector<TScanTpRec>&& entries);

inline uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace fileimage
