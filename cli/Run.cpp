// The command line: which command runs, and the usage text when the words make no command.
#include <array>
#include <new>
#include <ostream>

#include "cli/Commands.h"
#include "listings/Utf8Text.h"
#include "script/Excerpt.h"

namespace orbitax {

namespace {

struct Command {
    CommandShape shape;  // name, positional arguments from/to, --csv, --view, --favourites, --backup
    int (*run)(const Invocation&, Streams);
};

// Sized by its entries, so that a new command is one more line.
constexpr auto Commands = std::to_array<Command>({
    {{"info", 1, 1, false, false}, infoCommand},
    {{"check", 1, 1, false, false}, checkCommand},
    {{"list", 1, 1, true, true}, listCommand},
    {{"satellites", 1, 1, true, false}, satellitesCommand},
    {{"transponders", 2, 2, true, false}, transpondersCommand},
    {{"favourites", 1, 1, true, false}, favouritesCommand},
    {{"convert", 2, 2, false, false, false, true}, convertCommand},
    {{"edit", 2, 3, false, false, false, true}, editCommand},
    {{"demo", 1, 1, false, false, false, true}, demoCommand},
    {{"apply-order", 3, 3, false, false, true, true}, applyOrderCommand},
    {{"add-channels", 3, 3, false, true, true, false, true}, addChannelsCommand},
    {{"diff", 2, 2, true, false}, diffCommand},
    {{"import-scantable", 4, 4, false, false, false, true}, importScanTableCommand},
    {{"apply-csv", 3, 3, false, false}, applyCsvCommand},
});

const Command* findCommand(std::string_view name) {
    for (const Command& command : Commands)
        if (command.shape.name == name) return &command;
    return nullptr;
}

int usageError(std::ostream& err, const std::string& error) {
    report(err, ExitUsage, error);
    err << TryHelp;
    return ExitUsage;
}

}  // namespace

std::vector<std::string_view> commandNames() {
    std::vector<std::string_view> names;
    for (const Command& command : Commands) names.push_back(command.shape.name);
    return names;
}

// File names and the script's words stand in messages as they were given, escaped for the terminal.
int report(std::ostream& err, int status, std::string_view message) {
    err << "orbitax: " << terminalText(message) << '\n';
    return status;
}

int runOrbitax(const std::vector<std::string>& args, Streams io) {
    const ParsedCommandLine parsed = parseCommandLine(args);
    if (!parsed.error.empty()) return usageError(io.err, parsed.error);
    const Invocation& inv = parsed.invocation;
    if (inv.help) {
        io.out << usageText();
        return ExitSuccess;
    }
    if (inv.version) {
        io.out << versionText();
        return ExitSuccess;
    }
    const Command* command = findCommand(inv.command);
    if (!command) return usageError(io.err, "unknown command '" + excerpt(inv.command) + "'");
    const std::string error = checkShape(inv, command->shape);
    if (!error.empty()) return usageError(io.err, error);
    try {
        return command->run(inv, io);
    } catch (const std::bad_alloc&) {
        // diff answers 1 for databases that differ, so its failures are 2.
        const int status = inv.command == "diff" ? ExitUsage : ExitFileError;
        return report(io.err, status, "there is not enough memory for " + inv.command);
    }
}

}  // namespace orbitax
