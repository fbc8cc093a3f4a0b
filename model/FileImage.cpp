// Checking a file image's header against its length and the limits of every section.
#include "model/FileImage.h"

#include <cstring>

namespace fileimage {
namespace {

std::string bytes(uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// Cuts consecutive sections from the given start.
class SectionCutter {
  public:
    explicit SectionCutter(const uint8_t* data) : data_(data), at_(0) {}

    // Does no bounds check of its own, so the caller must know that the sum of all cuts fits. A
    // length of 0 gives an empty section and leaves the position where it was.
    Section next(uint64_t length) {
        Section s{data_ + at_, static_cast<std::size_t>(length)};
        at_ += static_cast<std::size_t>(length);
        return s;
    }

  private:
    const uint8_t* data_;
    std::size_t at_;
};

// Answers false so that a check can set its reason and leave in one return statement.
bool fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// An empty section passes as a table of no records. With 88-byte records, 176 bytes are two
// records, while 180 bytes leave a remainder of 4 and are refused.
bool checkRecords(const char* name, uint64_t size, std::size_t record, unsigned capacity,
                  std::string& error) {
    if (size % record != 0)
        return fail(error, std::string(name) + " section of " + bytes(size) + " is not a whole number of " +
                               std::to_string(record) + "-byte records");
    if (size / record > capacity)
        return fail(error, std::string(name) + " section of " + bytes(size) + " holds " +
                               std::to_string(size / record) + " records, more than the " +
                               std::to_string(capacity) + " the table holds");
    return true;
}

// Only the upper bound counts: a shorter or empty section is accepted, and copyInto then
// overwrites just the bytes that are there.
bool checkBlock(const char* name, uint64_t size, std::size_t block, std::string& error) {
    if (size <= block) return true;
    return fail(error, std::string(name) + " section of " + bytes(size) + " is larger than its " +
                           std::to_string(block) + "-byte block");
}

bool checkSatelliteSize(uint64_t size, const Layout& layout, std::string& error) {
    constexpr std::size_t head = sizeof(TSatTableHeader);
    // Must come before the subtractions below: the sizes are unsigned, so a section shorter than
    // its header would wrap to a huge record count. An empty section is refused here too, since
    // the header is required.
    if (size < head)
        return fail(error, "satellite section of " + bytes(size) + " is shorter than its 8-byte header");
    if ((size - head) % layout.satelliteRecord != 0)
        return fail(error, "satellite section of " + bytes(size) + " is not an 8-byte header and whole " +
                               std::to_string(layout.satelliteRecord) + "-byte records");
    const uint64_t held = (size - head) / layout.satelliteRecord;
    // Only the maximum is tested here, as it limits what gets read; the minimum is left to
    // checkSatellites, which runs once the section's bytes are at hand. With 40-byte records, a
    // section of 88 bytes holds (88 - 8) / 40 = 2 satellites.
    if (held > layout.maxSatellites)
        return fail(error, "satellite section holds " + std::to_string(held) + " satellites; " +
                               std::to_string(layout.minSatellites) + " to " +
                               std::to_string(layout.maxSatellites) + " are allowed");
    return true;
}

// Relies on checkSatelliteSize having passed, so the subtraction cannot wrap and the division is
// exact. Only the header may be read through s.data, because the records can lie elsewhere while
// s.size still counts them.
bool checkSatellites(const Section& s, const Layout& layout, std::string& error) {
    constexpr std::size_t head = sizeof(TSatTableHeader);
    const uint64_t held = (s.size - head) / layout.satelliteRecord;
    TSatTableHeader header;
    // Copied out because the section can start at any address, with no promise of the header's
    // alignment.
    std::memcpy(&header, s.data, head);
    if (satCount(header) != held)
        return fail(error, "satellite section says " + std::to_string(satCount(header)) +
                               " satellites but holds " + std::to_string(held));
    // Matters for version 1, whose layout asks for at least 30 satellites; the other layouts have
    // a minimum of 0.
    if (held < layout.minSatellites)
        return fail(error, "satellite section holds " + std::to_string(held) + " satellites; " +
                               std::to_string(layout.minSatellites) + " to " +
                               std::to_string(layout.maxSatellites) + " are allowed");
    return true;
}

bool checkScanTpSize(uint64_t size, const Layout& layout, std::string& error) {
    constexpr std::size_t head = sizeof(TScanTpHeader);
    if (size < head)
        return fail(error,
                    "scan-transponder section of " + bytes(size) + " is shorter than its 12-byte header");
    if ((size - head) % sizeof(TScanTpRec) != 0)
        return fail(error, "scan-transponder section of " + bytes(size) +
                               " is not a 12-byte header and whole 8-byte records");
    // For example, 28 bytes give (28 - 12) / 8 = 2 entries.
    const uint64_t held = (size - head) / sizeof(TScanTpRec);
    if (held > layout.maxScanTps)
        return fail(error, "scan-transponder section holds " + std::to_string(held) +
                               " entries, more than the " + std::to_string(layout.maxScanTps) +
                               " a file may hold");
    return true;
}

bool checkScanTps(const Section& s, std::string& error) {
    // The entry count is the second 32-bit word of the section's header, put together byte by byte
    // so that neither alignment nor the host's byte order matters.
    const uint32_t count = le32(s.data + 4);
    const uint64_t held = (s.size - sizeof(TScanTpHeader)) / sizeof(TScanTpRec);
    if (count != held)
        return fail(error, "scan-transponder section says " + std::to_string(count) + " entries but holds " +
                               std::to_string(held));
    return true;
}

// Every limit that the header alone decides, so that nothing larger than the largest valid file is ever
// allocated or read.
bool checkSizes(const TDbFileHeader& h, const Layout& layout, std::string& error) {
    // The chain stops at the first check that fails, so error names that one section and no later
    // check overwrites it.
    return checkRecords("transponder", h.TransponderSize, layout.transponderRecord, MaxTransponders, error) &&
           checkRecords("channel", h.ChannelSize, layout.channelRecord, MaxChannels, error) &&
           checkBlock("settings", h.SettingsSize, sizeof(TDbSettings), error) &&
           checkBlock("favourites", h.FavSize, sizeof(TFavBlock), error) &&
           checkBlock("satellite index table", h.SatIndexSize, sizeof(SatIndexTable), error) &&
           checkBlock("satellite entry table", h.SatEntrySize, layout.satEntryBlock, error) &&
           checkBlock("opaque", h.Block8000Size, sizeof(Block8000), error) &&
           checkBlock("channel bit set A", h.BitsASize, sizeof(TChannelBits), error) &&
           checkBlock("channel bit set B", h.BitsBSize, sizeof(TChannelBits), error) &&
           checkSatelliteSize(h.SatelliteSize, layout, error) && checkScanTpSize(h.ScanTpSize, layout, error);
}

}  // namespace

bool readHeader(const uint8_t* data, std::size_t size, TDbFileHeader& header, std::string& error) {
    // A null image is reported as 0 bytes long, whatever size says. On failure header is left
    // untouched.
    if (!data || size < sizeof(TDbFileHeader))
        return fail(error, "the file of " + bytes(data ? size : 0) + " is shorter than its 128-byte header");
    std::memcpy(&header, data, sizeof header);
    return true;
}

const Layout* layoutOf(uint32_t version) {
    switch (version) {
        case 1: return &LayoutV1;
        case 2: return &LayoutV2;
        case 3: return &LayoutV3;
        default: return nullptr;
    }
}

bool checkHeader(const TDbFileHeader& header, std::string& error) {
    // The version comes first because the record sizes and limits used by checkSizes depend on it.
    const Layout* layout = layoutOf(header.Version);
    if (!layout) return fail(error, "version word " + std::to_string(header.Version) + " is not 1, 2 or 3");
    return checkSizes(header, *layout, error);
}

bool checkListCount(const Section& favourites, uint8_t currentListCount, std::string& error) {
    // The first byte of the block is its list count. The size is tested before that byte is read,
    // as an empty section has none; the count already loaded then stands in.
    const unsigned lists = favourites.size ? favourites.data[0] : currentListCount;
    if (lists <= MaxFavLists) return true;
    return fail(error, "favourites block names " + std::to_string(lists) + " lists, more than " +
                           std::to_string(MaxFavLists));
}

uint64_t describedLength(const TDbFileHeader& h) {
    // The first term is 64 bits wide and the sum runs from left to right, so every addition is
    // done in 64 bits.
    return uint64_t{sizeof(TDbFileHeader)} + h.TransponderSize + h.ChannelSize + h.SettingsSize + h.FavSize +
           h.SatIndexSize + h.SatEntrySize + h.Block8000Size + h.BitsASize + h.BitsBSize + h.SatelliteSize +
           h.ScanTpSize;
}

namespace {

// splitSectionsApart once checkSizes has passed.
bool cutApart(const TDbFileHeader& h, const Layout& layout, const ReadApart& apart, const uint8_t* rest,
              std::size_t restSize, Sections& out, std::string& error) {
    // The bytes that the caller read apart, which are therefore missing from rest; 0 when the
    // records follow their header there. checkSizes has made sure that both sections are at least
    // as long as their headers, so neither subtraction wraps.
    const uint64_t satelliteBytes = apart.satelliteRecords ? h.SatelliteSize - sizeof(TSatTableHeader) : 0;
    const uint64_t entryBytes = apart.scanTpRecords ? h.ScanTpSize - sizeof(TScanTpHeader) : 0;
    // With satellite records read apart, a satellite section of 88 bytes adds only its 8 header
    // bytes to this sum and the other 80 are taken off.
    const uint64_t restNeeded = describedLength(h) - sizeof(TDbFileHeader) - h.TransponderSize -
                                h.ChannelSize - satelliteBytes - entryBytes;
    if (restNeeded > restSize)
        return fail(error, "the sections after the channels need " + bytes(restNeeded) + " but " +
                               bytes(restSize) + " were read");
    out.transponders = {apart.transponders, h.TransponderSize};
    out.channels = {apart.channels, h.ChannelSize};
    SectionCutter cut(rest);  // the length check above keeps every cut inside the rest
    // The cuts must stay in file order, empty sections included, since each one starts where the
    // one before it ended.
    out.settings = cut.next(h.SettingsSize);
    out.favourites = cut.next(h.FavSize);
    out.satIndex = cut.next(h.SatIndexSize);
    out.satEntries = cut.next(h.SatEntrySize);
    out.opaque = cut.next(h.Block8000Size);
    out.bitsA = cut.next(h.BitsASize);
    out.bitsB = cut.next(h.BitsBSize);
    // Covers the header alone when the records were read apart, and the whole section otherwise,
    // so that the next cut starts at the scan-transponder header either way.
    out.satellites = cut.next(h.SatelliteSize - satelliteBytes);
    out.satelliteRecords =
        apart.satelliteRecords ? apart.satelliteRecords : out.satellites.data + sizeof(TSatTableHeader);
    // Puts back the full length after a cut that may have been header only. checkSatellites works
    // out the number of records from it and would otherwise count 0.
    out.satellites.size = h.SatelliteSize;
    out.scanTps = cut.next(h.ScanTpSize - entryBytes);
    out.scanTpRecords = apart.scanTpRecords ? apart.scanTpRecords : out.scanTps.data + sizeof(TScanTpHeader);
    out.scanTps.size = h.ScanTpSize;
    // These compare the counts inside the two headers with the section sizes, so they have to wait
    // until the sections are cut. By then out is already filled, so a caller may use it only when
    // the answer is true.
    return checkSatellites(out.satellites, layout, error) && checkScanTps(out.scanTps, error);
}

}  // namespace

// Copies nothing: the sections point into the image, which must outlive them.
bool splitSections(const uint8_t* data, std::size_t size, const TDbFileHeader& h, const Layout& layout,
                   Sections& out, std::string& error) {
    if (!checkSizes(h, layout, error)) return false;
    const uint64_t needed = describedLength(h);
    // A file longer than described is accepted, and the bytes after the last section are ignored.
    if (needed > size)
        return fail(error, "the file of " + bytes(size) + " is shorter than the " + bytes(needed) +
                               " its header describes");
    // The length check above keeps every cut inside the image.
    const uint8_t* transponders = data + sizeof(TDbFileHeader);
    const uint8_t* channels = transponders + h.TransponderSize;
    const uint8_t* rest = channels + h.ChannelSize;
    // The two nulls say that the satellite and scan-transponder records follow their headers
    // inside rest. The length passed is what remains after the header, transponders and channels.
    return cutApart(h, layout, {transponders, channels, nullptr, nullptr}, rest, size - (rest - data), out,
                    error);
}

bool splitSectionsApart(const TDbFileHeader& h, const Layout& layout, const ReadApart& apart,
                        const uint8_t* rest, std::size_t restSize, Sections& out, std::string& error) {
    // checkSizes has to run first, as cutApart subtracts the header lengths from the section sizes
    // without testing them.
    return checkSizes(h, layout, error) && cutApart(h, layout, apart, rest, restSize, out, error);
}

}  // namespace fileimage
