// The orbitax commands. Each takes its checked command line and returns the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

namespace orbitax {

// ExitFindings: check loaded the file and found something to mend before the receiver gets it.
enum ExitStatus : int { ExitSuccess = 0, ExitFileError = 1, ExitUsage = 2, ExitFindings = 3 };

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    int inFd = -1;  // the descriptor behind in, when there is one: scripts read from it to see its errors
};

// The whole tool: args are the words after the program name.
int runOrbitax(const std::vector<std::string>& args, Streams io);

// The names of the commands, in the table's order.
std::vector<std::string_view> commandNames();

int infoCommand(const Invocation& inv, Streams io);
int checkCommand(const Invocation& inv, Streams io);
int listCommand(const Invocation& inv, Streams io);
int satellitesCommand(const Invocation& inv, Streams io);
int transpondersCommand(const Invocation& inv, Streams io);
int favouritesCommand(const Invocation& inv, Streams io);
int convertCommand(const Invocation& inv, Streams io);
int editCommand(const Invocation& inv, Streams io);
int demoCommand(const Invocation& inv, Streams io);
int applyOrderCommand(const Invocation& inv, Streams io);
int addChannelsCommand(const Invocation& inv, Streams io);
int diffCommand(const Invocation& inv, Streams io);
int importScanTableCommand(const Invocation& inv, Streams io);
int applyCsvCommand(const Invocation& inv, Streams io);

// "orbitax: " and the message (UTF-8, control characters escaped), as one line on err; returns status.
int report(std::ostream& err, int status, std::string_view message);

}  // namespace orbitax
