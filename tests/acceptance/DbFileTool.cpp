// acceptance_dbfile VERSION OUT: a small database of file version 1, 2 or 3, built byte by byte by the test
// builder, for the scenarios that open a version the demo database is not.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/DbFileBuilder.h"

int main(int argc, char** argv) {
    const int version = argc == 3 ? std::atoi(argv[1]) : 0;
    if (version < 1 || version > 3) {
        std::fprintf(stderr, "usage: %s 1|2|3 OUT\n", argv[0]);
        return 2;
    }
    const std::vector<uint8_t> image = dbfile::DbFileBuilder()
                                           .version(static_cast<uint32_t>(version))
                                           .channels(12, 3)
                                           .transponders(4)
                                           .satellites(31)
                                           .scanTps(5)
                                           .favLists(2, 4)
                                           .build();
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return out.good() ? 0 : 1;
}
