// Writes the fuzzer's starting corpus: small valid files of every version, made by the test builders.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "DbFileBuilder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    using dbfile::DbFileBuilder;
    const struct {
        const char* name;
        DbFileBuilder builder;
    } seeds[] = {
        {"empty-v3", DbFileBuilder().version(3).satellites(0)},
        {"small-v3",
         DbFileBuilder().version(3).channels(3, 2).transponders(3).satellites(4).scanTps(3).favLists(2, 3)},
        {"small-v2",
         DbFileBuilder().version(2).channels(3, 2).transponders(3).satellites(4).scanTps(3).favLists(2, 3)},
        {"small-v1",
         DbFileBuilder().version(1).channels(3, 2).transponders(3).satellites(31).scanTps(1).favLists(1, 2)},
        {"radio-start-v3",
         DbFileBuilder().version(3).channels(1, 3).transponders(1).satellites(2).startView(2)},
        {"fav-start-v3",
         DbFileBuilder().version(3).channels(4).transponders(2).satellites(3).favLists(3, 4).startView(16)},
    };
    for (const auto& seed : seeds) {
        const auto bytes = seed.builder.build();
        std::ofstream out(folder / seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / seed.name).c_str());
            return 1;
        }
    }
    return 0;
}
