// Writes the files the MIME test asks the desktop about: databases of each version made by the test
// builders, a file whose header is a database's but for its version word, and bytes of no format at all.
//   install_samples FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/DbFileBuilder.h"

namespace {

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) return true;
    std::fprintf(stderr, "install_samples: cannot write %s\n", path.c_str());
    return false;
}

// The same bytes on every run, so that a failure can be looked at again.
std::vector<uint8_t> noiseBytes(std::size_t n) {
    std::mt19937 generator(20261223);
    std::vector<uint8_t> bytes(n);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using dbfile::DbFileBuilder;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // A version-1 file holds at least 30 satellites.
    const auto v1 = DbFileBuilder().version(1).channels(3, 2).transponders(3).satellites(31).scanTps(1);
    const auto v2 = DbFileBuilder().version(2).channels(3, 2).transponders(3).satellites(4).scanTps(3);
    const auto v3 = DbFileBuilder().version(3).channels(3, 2).transponders(3).satellites(4).scanTps(3);
    auto v4 = v3.build();
    dbfile::writeLe(v4, 0, 4);
    const bool written = writeFile(folder / "v1.bin", v1.build()) &&
                         writeFile(folder / "v2.bin", v2.build()) &&
                         writeFile(folder / "v3.bin", v3.build()) && writeFile(folder / "v4.bin", v4) &&
                         writeFile(folder / "noise.bin", noiseBytes(20000));
    return written ? 0 : 1;
}
