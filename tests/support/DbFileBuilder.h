// Builds database file images byte by byte, without the model's writer, so that each test of the reader
// shows the bytes it depends on. Every field the model carries through gets a value that tells records
// apart, and the bytes a version-1 reader skips are filled with 0xEE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbfile {

enum class Section {
    Transponders,
    Channels,
    Settings,
    Favourites,
    SatIndex,
    SatEntries,
    Opaque,
    BitsA,
    BitsB,
    Satellites,
    ScanTps
};

// Offset of each section's size field in the header, and its width in bytes.
struct SizeField {
    unsigned offset, width;
};
SizeField sizeField(Section section);

class DbFileBuilder {
  public:
    DbFileBuilder& version(uint32_t v);
    DbFileBuilder& channels(unsigned tv, unsigned radio = 0);  // TV first, then radio; numbered 1..n
    DbFileBuilder& transponders(unsigned n);
    DbFileBuilder& satellites(unsigned n);          // records in the section, the placeholder at 0 included
    DbFileBuilder& scanTps(unsigned perSatellite);  // sorted runs for satellites 1..n-1
    DbFileBuilder& favLists(unsigned lists, unsigned members);
    DbFileBuilder& startView(uint8_t kind);
    // Replaces a section's bytes; its size field follows unless sizeOverride is used too.
    DbFileBuilder& section(Section which, std::vector<uint8_t> bytes);
    // Writes a value into the finished header (for header fields that do not match the sections).
    DbFileBuilder& headerField(unsigned offset, uint32_t value, unsigned width = 4);
    DbFileBuilder& trailing(std::vector<uint8_t> bytes);

    std::vector<uint8_t> build() const;
    // One section's bytes as build() would write them.
    std::vector<uint8_t> sectionBytes(Section which) const;

  private:
    uint32_t version_ = 3;
    unsigned tv_ = 0, radio_ = 0, transponders_ = 0, satellites_ = 1, scanPerSat_ = 0;
    unsigned favLists_ = 0, favMembers_ = 0;
    uint8_t startView_ = 1;
    std::vector<std::pair<Section, std::vector<uint8_t>>> replaced_;
    std::vector<std::pair<SizeField, uint32_t>> patches_;
    std::vector<uint8_t> trailing_;

    std::vector<uint8_t> generated(Section which) const;
};

// Little-endian field access on an image, for tests that look at or change single fields.
uint32_t readLe(const std::vector<uint8_t>& image, std::size_t offset, unsigned width = 4);
void writeLe(std::vector<uint8_t>& image, std::size_t offset, uint32_t value, unsigned width = 4);

// Where each section starts in an image, from its header.
std::size_t sectionOffset(const std::vector<uint8_t>& image, Section which);

}  // namespace dbfile
