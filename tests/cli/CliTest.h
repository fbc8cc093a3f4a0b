// The base fixture of the orbitax tests: a scratch folder holding a small database file made in code,
// and a way to run the tool on it as a function, with its output captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/ChannelDb.h"

// The fixture database, saved as version 3 (index: number, name, kind, transponder):
//   channels     0: 2 "Das Erste" TV tp 0;  1: 1 "Radio, "One"" radio tp 1;  2: 3 "Lost" TV tp 9 (no such
//                transponder);  3: 4 "Data" neither TV nor radio tp 0; the start view is TV
//   transponders 0: 11836000 kHz 27500 H;  1: 10714250 kHz 22000 V
//   satellites   1: Id 130 "Astra 19.2E" at 192 with 3 scan TPs;  2: Id 131 "Thor 0.8W" at -8 with 1
//   favourites   0: "Favorite 1" with channels 2 0;  1: "Kids "Fun", Late" without members
void buildFixture(TChannelDb& db);

class CliTest : public testing::Test {
  protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    void SetUp() override;
    void TearDown() override;

    // Runs orbitax with args, where the words FILE, OUT and BAD stand for the fixture, the output path
    // and a file that is no database.
    Result run(std::vector<std::string> args, const std::string& input = "");

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    const std::string& fixture() const { return fixture_; }
    std::string out() const { return path("out.bin"); }
    std::string bad() const { return path("bad.bin"); }

    std::unique_ptr<TChannelDb> load(const std::string& file);

    static std::string readBytes(const std::string& file);
    static void writeBytes(const std::string& file, const std::string& bytes);
    static std::vector<std::string> lines(const std::string& text);
    // The names of the files in the scratch folder, to show that nothing was left behind.
    std::vector<std::string> files() const;

  private:
    std::filesystem::path dir_;
    std::string fixture_;
};
