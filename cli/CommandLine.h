// The words of an orbitax command line: the command, its positional arguments and its options.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbitax {

struct Invocation {
    std::string command;
    std::vector<std::string> positional;
    bool csv = false;
    std::optional<std::string> view;      // the value of --view
    bool help = false;                    // --help or -h
    bool version = false;                 // --version (whichever of the two comes first wins)
    bool favourites = false;              // --favourites
    bool backup = false;                  // --backup: keep the bytes of an OUT that the save replaces
    std::optional<std::string> channels;  // the value of --channels
};

struct ParsedCommandLine {
    Invocation invocation;
    std::string error;  // set when the words are no command line; print it with TryHelp
};

// The first positional word is the command. Options may stand anywhere; "--" ends them, and a lone "-"
// is a positional argument (standard input).
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

struct CommandShape {
    std::string_view name;
    unsigned minArgs;
    unsigned maxArgs;
    bool takesCsv;
    bool takesView;
    bool takesFavourites = false;
    bool takesBackup = false;  // the command writes OUT
    bool takesChannels = false;
};

// Checks the arguments and options against the command's shape; empty when they fit, else why not.
std::string checkShape(const Invocation& invocation, const CommandShape& shape);

// What --help prints: every command, every operation of an edit script (from the operation table), the
// exit statuses.
std::string usageText();

// What --version prints: the program, the project and its version, the licence.
std::string versionText();

// The line after a usage error, instead of the whole usage.
extern const char* const TryHelp;

}  // namespace orbitax
