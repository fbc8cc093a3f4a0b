// Writes the fuzzers' starting corpora: valid files of every version, small and at full capacity, made
// by the test builders; edit scripts that use every operation; and the edit fuzzer's dictionary.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/ChannelDb.h"
#include "script/ScriptOps.h"
#include "tests/support/DbFileBuilder.h"

namespace {

// Reports on stderr and returns false, so that the callers can stop at the first failure. An open
// that fails needs no test of its own: it leaves the stream failed, the write then does nothing,
// and the one test after it sees both.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

// Each seed becomes a file in folder under its name in the table below. The versions and shapes
// differ so that the fuzzer starts with inputs that already reach different parts of the loader.
bool writeLoadSeeds(const std::filesystem::path& folder) {
    using dbfile::DbFileBuilder;
    const auto full = [](uint32_t version) {
        // Every table at its capacity; a version-1 file holds at most 255 satellites, and fewer scan
        // transponders, as its import sorts them again at every load.
        return DbFileBuilder()
            .version(version)
            .channels(3000, 1000)
            .transponders(600)
            .satellites(version == 1 ? 255 : 256)
            .scanTps(version == 1 ? 64 : 8191)
            .favLists(20, 100);
    };
    // The builders are only set up here; build() makes the bytes in the loop below, one seed at a
    // time.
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
        {"full-v3", full(3)},
        {"full-v2", full(2)},
        {"full-v1", full(1)},
    };
    for (const auto& seed : seeds) {
        auto bytes = seed.builder.build();
        // As the model saves it (scan transponders sorted), so that each run of a full seed is not a sort.
        auto db = std::make_unique<TChannelDb>();
        // Only a seed that loads and is not version 1 is replaced by its saved image. The version
        // 1 seeds stay as the builder made them, so that the corpus keeps inputs in that layout.
        if (db->LoadFromBytes(bytes.data(), bytes.size()) == 0 && db->Version != 1) db->SaveToBytes(bytes);
        if (!writeFile(folder / seed.name, std::string(bytes.begin(), bytes.end()))) return false;
    }
    return true;
}

// Writes the scripts as script-1 to script-9, numbered by their place in the array: one inserted
// in the middle renames those after it. Besides the operations they hold a comment, an empty line,
// CRLF line ends and quoted text, to lead the fuzzer into the script parser as well.
bool writeEditSeeds(const std::filesystem::path& folder) {
    const char* scripts[] = {
        "SelectView 1 0\nMoveChannel 1 3\nSetChannelNumber 0 7\nSetCurrentChannel 2\n",
        "DeleteChannels 0 2 4\nCompactTransponders\n",
        ("AddFavList\nRenameFavList 3 \"Sport, \"\"HD\"\"\"\nAddToFav 3 1\nAddToFav 0 5\nMoveInFav 0 1 2\n"
         "RemoveFromFav 1 0\n"),
        "AddSatellite \"Hot Bird 13E\"\nRenameSatellite 2 \"Astra\"\nSetSatellitePosition 1 -300 0\n",
        "AddScanTp 1\nPutScanTp 1 0 11000 27500 0x1234\nDeleteScanTp 2 1\nAddScanTp 4\n",
        "# a comment\n\nSelectView 16 1\r\nMoveChannel 2 1\r\n",
        "SortChannels 1 0 name 0\nRenumberView 2 0 7 6\nSortChannels 16 1 3 1\nDeleteFavList "
        "1\nDeleteSatellite 3\n",
        ("PutChannel 0 5 100 101 102 103 104 105 106 0 \"Renamed\" 1\nPutTransponder 0 11000000 27500 1 1\n"
         "SetChannelCount 7\nSetTransponderCount 3\n"),
        ("AddChannel \"By hand\" 4711 512 513 0 512 0 100 0 1\nAddChannel Radio 4712 0 0 600 0 0 0 0 0\n"
         "AddChannelNewTp New 4713 514 515 0 0 0 0 0 1 12188 27500 1\n"),
    };
    unsigned n = 0;
    for (const char* script : scripts)
        if (!writeFile(folder / ("script-" + std::to_string(++n)), script)) return false;
    return true;
}

// The file is in libFuzzer's dictionary format: one quoted entry to a line, with bytes written as
// \xAB. The doubled backslashes below put the escape itself into the file, so "\\x22" arrives as
// \x22, which libFuzzer reads as a quotation mark.
bool writeEditDictionary(const std::filesystem::path& file) {
    std::string dict;
    // The names come from the script module's own list, so a new operation gets into the
    // dictionary by itself. They are written without escaping, so a name must hold no quotation
    // mark or backslash.
    for (std::string_view name : orbitax::operationNames()) dict += "\"" + std::string(name) + "\"\n";
    for (const char* token : {"\\x22", "\\x22\\x22", "\\x0a", "\\x0d\\x0a", " ", "\\x09", "#", "0x", "-",
                              "65535", "4294967295", "255", "16", "0", "1"})
        dict += "\"" + std::string(token) + "\"\n";
    return writeFile(file, dict);
}

}  // namespace

// The first two arguments are folders, made here when they do not exist; the third is a file,
// whose folder must be there already. Seeds of an earlier run are overwritten by name and other
// files in the folders stay. Exit code 2 means wrong usage, 1 a file that could not be written.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LOAD_FOLDER EDIT_FOLDER EDIT_DICTIONARY\n", argv[0]);
        return 2;
    }
    for (int i = 1; i <= 2; ++i) std::filesystem::create_directories(argv[i]);
    return writeLoadSeeds(argv[1]) && writeEditSeeds(argv[2]) && writeEditDictionary(argv[3]) ? 0 : 1;
}
