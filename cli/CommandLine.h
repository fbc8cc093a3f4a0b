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
};

struct ParsedCommandLine {
    Invocation invocation;
    std::string error;  // set when the words are no command line; print it with the usage
};

// Options may stand anywhere after the command; "--" ends them, and a lone "-" is a positional argument.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

struct CommandShape {
    std::string_view name;
    unsigned minArgs;
    unsigned maxArgs;
    bool takesCsv;
    bool takesView;
};

// Checks the arguments and options against the command's shape; empty when they fit, else why not.
std::string checkShape(const Invocation& invocation, const CommandShape& shape);

extern const char* const UsageText;

}  // namespace orbitax
