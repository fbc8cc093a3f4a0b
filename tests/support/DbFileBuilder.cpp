// File images made byte by byte, by the record layouts of each version.
#include "tests/support/DbFileBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace dbfile {
namespace {

constexpr uint8_t Skipped = 0xEE;  // bytes a version-1 reader does not read
// Sections follow the header directly; build and sectionOffset both count from here.
constexpr unsigned HeaderSize = 128;

// A record of fixed size filled by chained writes at absolute offsets. Nothing grows it, so each
// offset plus its length must stay within the size given at construction; bytes not written keep
// the fill value.
class Bytes {
  public:
    explicit Bytes(std::size_t size, uint8_t fill = 0) : b_(size, fill) {}
    Bytes& put(std::size_t at, uint32_t value, unsigned width) {
        writeLe(b_, at, value, width);
        return *this;
    }
    // Clears the whole field first, so no fill value is left behind the string, and copies at most
    // field - 1 characters to keep a closing zero: 30 characters in a field of 25 are cut to 24.
    // The field must be at least 1 wide.
    Bytes& text(std::size_t at, const std::string& s, std::size_t field) {
        std::fill_n(b_.begin() + at, field, 0);
        std::copy_n(s.begin(), std::min(s.size(), field - 1), b_.begin() + at);
        return *this;
    }
    Bytes& raw(std::size_t at, const std::vector<uint8_t>& from) {
        std::copy(from.begin(), from.end(), b_.begin() + at);
        return *this;
    }
    // Moves the buffer out, so this has to be the last call on the object.
    std::vector<uint8_t> take() { return std::move(b_); }

  private:
    std::vector<uint8_t> b_;
};

std::string numbered(const char* prefix, unsigned n) {
    char s[32];
    std::snprintf(s, sizeof s, "%s %03u", prefix, n);
    return s;
}

// Byte k is seed + 7 * k modulo 256: seed 28 gives 28, 35, 42, 49. Neighbouring bytes differ, so a
// shifted or swapped read shows up.
std::vector<uint8_t> pattern(std::size_t n, unsigned seed) {
    std::vector<uint8_t> v(n);
    for (std::size_t k = 0; k < n; ++k) v[k] = static_cast<uint8_t>(seed + k * 7);
    return v;
}

// Channel values before they are laid out; channelRecord writes the same ones in either layout.
// The four unsigned fields share one 32-bit word in the later layout, with 11, 14, 3 and 4 bits.
struct Channel {
    uint16_t words[11];  // Number .. Ca
    unsigned tp, field11, flags, field28;
    std::vector<uint8_t> bytes22, data28, data32, tail65;
    std::string name;
};

// The index runs on from TV to radio, so after three TV channels the first radio channel is "Radio
// 004". Most values are a distinct base plus i, which lets a test tell the fields apart.
Channel channel(unsigned i, bool tv, unsigned transponders) {
    Channel c;
    const uint16_t w[11] = {static_cast<uint16_t>(i + 1),
                            static_cast<uint16_t>(1000 + i),
                            static_cast<uint16_t>(tv ? 0x100 + i : 0),
                            static_cast<uint16_t>(0x200 + i),
                            static_cast<uint16_t>(i % 5 == 0 ? 0x300 + i : 0),
                            static_cast<uint16_t>(0x100 + i),
                            static_cast<uint16_t>(0x500 + i),
                            static_cast<uint16_t>(0xA000 + i),
                            static_cast<uint16_t>(0x600 + i),
                            static_cast<uint16_t>(0xB000 + i),
                            static_cast<uint16_t>(i % 7 == 0 ? 0x0B00 : 0)};
    std::copy(w, w + 11, c.words);
    // Wraps round so that the channel refers to a generated transponder; without any, the test
    // avoids a division by zero.
    c.tp = transponders ? i % transponders : 0;
    c.field11 = (i * 5) & 0x3FFF;
    c.flags = i & 7;
    c.field28 = (i + 3) & 0xF;
    c.bytes22 = pattern(6, 22 + i);
    c.data28 = pattern(4, 28 + i);
    c.data32 = pattern(4, 32 + i);
    c.tail65 = pattern(7, 65 + i);
    c.name = numbered(tv ? "TV" : "Radio", i + 1);
    return c;
}

std::vector<uint8_t> channelRecord(const Channel& c, uint32_t version) {
    if (version == 1) {
        // Each 16-bit word has a 4-byte slot here, and its upper two bytes stay Skipped.
        Bytes r(188, Skipped);
        for (unsigned k = 0; k < 11; ++k) r.put(4 * k, c.words[k], 2);
        // Bits above each field's width are junk the reader must mask off.
        r.put(44, c.tp | 0xFFFFF800u, 4).put(48, c.field11 | 0xFFFFC000u, 4);
        // One flag per 4-byte slot, in bit 0: flags 5 gives 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFF at
        // 52, 56 and 60.
        for (unsigned k = 0; k < 3; ++k) r.put(52 + 4 * k, ((c.flags >> k) & 1) | 0xFFFFFFFEu, 4);
        r.put(64, c.field28 | 0xFFFFFFF0u, 4);
        r.raw(68, c.bytes22).raw(74, c.data28).raw(78, c.data32).text(82, c.name, 25);
        return r.take();
    }
    Bytes r(72);
    for (unsigned k = 0; k < 11; ++k) r.put(2 * k, c.words[k], 2);
    r.raw(22, c.bytes22).raw(28, c.data28).raw(32, c.data32).text(36, c.name, 25);
    // From bit 0 up: tp 11 bits, field11 14, flags 3, field28 4. Channel 1 with two or more
    // transponders has 1, 5, 1 and 4, giving 0x42002801. A tp of 2048 or more would spill into
    // field11.
    r.put(61, c.tp | c.field11 << 11 | c.flags << 25 | c.field28 << 28, 4).raw(65, c.tail65);
    auto bytes = r.take();
    // Version 2 ends its record earlier, keeping just the first three bytes of tail65.
    if (version == 2) bytes.resize(68);
    return bytes;
}

std::vector<uint8_t> transponderRecord(unsigned i, unsigned satellites, uint32_t version) {
    // The added 1 keeps the value off a multiple of 1000, so rounding in a reader is noticed.
    const uint32_t khz = 10700000 + i * 1000 + 1;
    // Satellite 0 is passed over when there are others: with four, transponders 0 to 3 get 1, 2,
    // 3, 1.
    const unsigned satIndex = satellites > 1 ? 1 + i % (satellites - 1) : 0;
    const std::vector<uint8_t> packed19 = {
        static_cast<uint8_t>(i), static_cast<uint8_t>((i % 2 ? 0x40 : 0) | (i & 0x3F)),
        static_cast<uint8_t>(i + 21), static_cast<uint8_t>(i + 22), static_cast<uint8_t>(i + 23)};
    if (version == 1) {
        Bytes r(180, Skipped);
        r.put(0, khz, 4).put(4, 0x4000 + i, 2).put(8, 0x6000 + i, 2).put(12, 0x8000 + i, 2);
        r.put(16, 22000 + i, 2).put(20, satIndex, 1);
        for (unsigned k = 0; k < 5; ++k) r.put(24 + k, 12 + k + i, 1);  // Byte12, 13, 15, 16, 17
        r.raw(29, packed19).raw(34, pattern(64, 24 + i));
        return r.take();
    }
    Bytes r(88);
    r.put(0, khz, 4).put(4, 0x4000 + i, 2).put(6, 0x6000 + i, 2).put(8, 0x8000 + i, 2).put(10, 22000 + i, 2);
    // The five values that version 1 keeps together at 24 are split here, with satIndex between
    // the second and third.
    r.put(12, 12 + i, 1).put(13, 13 + i, 1).put(14, satIndex, 1);
    r.put(15, 14 + i, 1).put(16, 15 + i, 1).put(17, 16 + i, 1).put(18, 1, 1);
    r.raw(19, packed19).raw(24, pattern(64, 24 + i));
    return r.take();
}

std::vector<uint8_t> satelliteRecord(unsigned i, uint32_t version) {
    const std::string name = i == 0 ? "" : numbered("SAT", i);
    if (version == 1) {
        Bytes r(48, Skipped);
        r.put(0, i, 4).text(4, name, 25).put(30, 0x1234, 2);
        return r.take();
    }
    Bytes r(40);
    // The cast comes before the subtraction so that the result can be negative; it stays within
    // -1800 to 1800. Satellite 1 gets -1787, stored as 0xF905.
    const int position = static_cast<int>(i * 13 % 3601) - 1800;
    r.put(0, i, 4)
        .text(4, name, 25)
        .put(29, 0x29, 1)
        .put(32, static_cast<uint16_t>(position), 2)
        .put(34, i, 2);
    return r.take();
}

void append(std::vector<uint8_t>& to, const std::vector<uint8_t>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// Where the header keeps each section's byte count, and how wide it is. Header order differs from
// file order, so both build and sectionOffset look it up here. The fallback width of 0 makes
// readLe return 0 and writeLe write nothing.
SizeField sizeField(Section s) {
    switch (s) {
        case Section::Transponders: return {8, 4};
        case Section::Channels: return {12, 4};
        case Section::Settings: return {44, 1};
        case Section::Favourites: return {16, 4};
        case Section::SatIndex: return {20, 4};
        case Section::SatEntries: return {28, 4};
        case Section::Opaque: return {24, 4};
        case Section::BitsA: return {40, 2};
        case Section::BitsB: return {42, 2};
        case Section::Satellites: return {32, 4};
        case Section::ScanTps: return {36, 4};
    }
    return {0, 0};
}

DbFileBuilder& DbFileBuilder::version(uint32_t v) {
    version_ = v;
    return *this;
}
DbFileBuilder& DbFileBuilder::channels(unsigned tv, unsigned radio) {
    tv_ = tv;
    radio_ = radio;
    return *this;
}
DbFileBuilder& DbFileBuilder::transponders(unsigned n) {
    transponders_ = n;
    return *this;
}
DbFileBuilder& DbFileBuilder::satellites(unsigned n) {
    satellites_ = n;
    return *this;
}
DbFileBuilder& DbFileBuilder::scanTps(unsigned perSatellite) {
    scanPerSat_ = perSatellite;
    return *this;
}
DbFileBuilder& DbFileBuilder::favLists(unsigned lists, unsigned members) {
    favLists_ = lists;
    favMembers_ = members;
    return *this;
}
DbFileBuilder& DbFileBuilder::startView(uint8_t kind) {
    startView_ = kind;
    return *this;
}
// May be called again for the same section: sectionBytes searches from the back, so the latest
// bytes win.
DbFileBuilder& DbFileBuilder::section(Section which, std::vector<uint8_t> bytes) {
    replaced_.emplace_back(which, std::move(bytes));
    return *this;
}
// Kept until build has written its own sizes, so a patch can make the header disagree with the
// content.
DbFileBuilder& DbFileBuilder::headerField(unsigned offset, uint32_t value, unsigned width) {
    patches_.push_back({{offset, width}, value});
    return *this;
}
DbFileBuilder& DbFileBuilder::trailing(std::vector<uint8_t> bytes) {
    trailing_ = std::move(bytes);
    return *this;
}

std::vector<uint8_t> DbFileBuilder::sectionBytes(Section which) const {
    for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it)
        if (it->first == which) return it->second;
    return generated(which);
}

// Builds a section from the counts alone. Indexes into other sections follow those counts, even
// when the section they point into has been replaced.
std::vector<uint8_t> DbFileBuilder::generated(Section which) const {
    const bool v1 = version_ == 1;
    std::vector<uint8_t> out;
    switch (which) {
        case Section::Transponders:
            for (unsigned i = 0; i < transponders_; ++i)
                append(out, transponderRecord(i, satellites_, version_));
            return out;
        case Section::Channels:
            for (unsigned i = 0; i < tv_ + radio_; ++i)
                append(out, channelRecord(channel(i, i < tv_, transponders_), version_));
            return out;
        case Section::Settings:
            if (v1)
                return Bytes(12, Skipped)
                    .put(0, 7, 1)
                    .put(4, 1, 4)
                    .put(8, 0x08, 1)
                    .put(9, 0x09, 1)
                    .put(10, 0x0A, 1)
                    .take();
            // Values go in low byte first: 0x332211 puts 0x11, 0x22, 0x33 at 1 to 3, and bytes 8
            // to 10 match those of version 1.
            return Bytes(12)
                .put(0, startView_, 1)
                .put(1, 0x332211, 3)
                .put(4, 1, 4)
                .put(8, 0x0A0908, 3)
                .take();
        case Section::Favourites: {
            // 1 count byte, 20 names of 25 bytes, 1 byte at 501, then 20 lists of 100 two-byte
            // slots: 4502 in all. The count is written as set, while names and slots stop at 20
            // lists.
            Bytes b(4502);
            b.put(0, favLists_, 1).put(501, 0x5A, 1);
            const unsigned channelCount = tv_ + radio_;
            // Without channels this is 0, so no slot is used and the modulo below is not reached.
            const unsigned members = std::min(favMembers_, std::min(channelCount, 100u));
            for (unsigned list = 0; list < 20; ++list) {
                if (list < favLists_) b.text(1 + 25 * list, numbered("List", list + 1), 25);
                for (unsigned slot = 0; slot < 100; ++slot) {
                    const bool used = list < favLists_ && slot < members;
                    // Each list starts one channel later than the one before: list 1, slot 2 lies
                    // at 706 and holds channel 3 when there are ten. 0xFFFF marks an empty slot.
                    b.put(502 + 2 * (list * 100 + slot), used ? (list + slot) % channelCount : 0xFFFF, 2);
                }
            }
            return b.take();
        }
        case Section::SatIndex: {
            Bytes b(196);
            // The max avoids a modulo by zero when there are no satellites.
            for (unsigned e = 0; e < 49; ++e) b.put(4 * e, e % std::max(satellites_, 1u), 4);
            return b.take();
        }
        case Section::SatEntries: {
            Bytes b(v1 ? 40 : 48, v1 ? Skipped : 0);
            b.put(0, 3, 1).put(1, 4, 1);
            // The sizes above follow from these: 4 + 9 * 4 = 40 and 8 + 10 * 4 = 48.
            const unsigned first = v1 ? 4 : 8, entries = v1 ? 9 : 10;
            if (!v1) b.put(2, 0x0202, 2).put(4, 0x0404, 2).put(6, 0x0706, 2);
            for (unsigned e = 0; e < entries; ++e)
                b.put(first + 4 * e, e * 4 % std::max(satellites_, 1u), 1)
                    .put(first + 4 * e + 1, e + 1, 1)
                    .put(first + 4 * e + 2, 0xD200 + e, 2);
            return b.take();
        }
        case Section::Opaque: return pattern(8000, 0x31);
        case Section::BitsA: return pattern(500, 0xA0);
        case Section::BitsB: return pattern(500, 0xB0);
        case Section::Satellites: {
            // Bits 0 to 9 and 19 to 31 hold fixed filler around the satellite count, which has 9
            // bits and must stay below 512. Three satellites give 0xD5E00D55.
            out = Bytes(8).put(0, 0x155u | satellites_ << 10 | 0x1ABCu << 19, 4).take();
            for (unsigned i = 0; i < satellites_; ++i) append(out, satelliteRecord(i, version_));
            return out;
        }
        case Section::ScanTps: {
            // Satellite 0 gets no entries, matching the loop from 1 below. The test also keeps 0 -
            // 1 from wrapping round.
            const unsigned count = satellites_ > 1 ? (satellites_ - 1) * scanPerSat_ : 0;
            out = Bytes(12).put(0, 0x0C0FFEE0, 4).put(4, count, 4).take();
            for (unsigned s = 1; s < satellites_; ++s)
                for (unsigned j = 0; j < scanPerSat_; ++j) {
                    // Bit 2 is set throughout, bits 1, 5 and 6 stay clear, and the satellite
                    // starts at bit 12: s = 2, j = 1 gives 0x288D.
                    const uint32_t packed =
                        (j % 2) | 1u << 2 | (j % 3) << 3 | (j % 11) << 7 | (j % 2) << 11 | s << 12;
                    append(out,
                           Bytes(8).put(0, 10700 + 20 * j, 2).put(2, 27500 - j, 2).put(4, packed, 4).take());
                }
            return out;
        }
    }
    return out;
}

// The order matters: the total at offset 4 covers header and sections but not the trailing bytes,
// and patches come after all computed fields so that they override them.
std::vector<uint8_t> DbFileBuilder::build() const {
    std::vector<uint8_t> image(HeaderSize, 0);
    writeLe(image, 0, version_);
    for (Section s : {Section::Transponders, Section::Channels, Section::Settings, Section::Favourites,
                      Section::SatIndex, Section::SatEntries, Section::Opaque, Section::BitsA, Section::BitsB,
                      Section::Satellites, Section::ScanTps}) {
        const auto bytes = sectionBytes(s);
        const SizeField f = sizeField(s);
        // The size is that of the actual bytes, replaced or generated. What exceeds the field is
        // cut off: 300 bytes of Settings would be recorded as 44.
        writeLe(image, f.offset, static_cast<uint32_t>(bytes.size()), f.width);
        append(image, bytes);
    }
    writeLe(image, 4, static_cast<uint32_t>(image.size()));
    for (const auto& [field, value] : patches_) writeLe(image, field.offset, value, field.width);
    append(image, trailing_);
    return image;
}

// Lowest byte first, so 34 12 in hex reads as 0x1234. The width may be at most 4; an offset
// outside the image throws std::out_of_range.
uint32_t readLe(const std::vector<uint8_t>& image, std::size_t offset, unsigned width) {
    uint32_t v = 0;
    for (unsigned k = 0; k < width; ++k) v |= uint32_t{image.at(offset + k)} << (8 * k);
    return v;
}

void writeLe(std::vector<uint8_t>& image, std::size_t offset, uint32_t value, unsigned width) {
    for (unsigned k = 0; k < width; ++k) image.at(offset + k) = static_cast<uint8_t>(value >> (8 * k));
}

// Adds up the sizes stored in the image, so a patched size moves the result for later sections.
// The list must keep the order used in build. With two version-2 transponders, Channels starts at
// 128 + 2 * 88 = 304.
std::size_t sectionOffset(const std::vector<uint8_t>& image, Section which) {
    std::size_t at = HeaderSize;
    for (Section s : {Section::Transponders, Section::Channels, Section::Settings, Section::Favourites,
                      Section::SatIndex, Section::SatEntries, Section::Opaque, Section::BitsA, Section::BitsB,
                      Section::Satellites, Section::ScanTps}) {
        if (s == which) return at;
        const SizeField f = sizeField(s);
        at += readLe(image, f.offset, f.width);
    }
    return at;
}

}  // namespace dbfile
