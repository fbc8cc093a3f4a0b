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
    std::optional<std::string> view;  // the value of --view
    bool help = false;                // --help or -h
    bool favourites = false;          // --favourites
};

struct ParsedCommandLine {
    Invocation invocation;
    std::string error;  // set when the words are no command line; print it with the usage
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
};

// Checks the arguments and options against the command's shape; empty when they fit, else why not.
std::string checkShape(const Invocation& invocation, const CommandShape& shape);

extern const char* const UsageText;

}  // namespace orbitax
