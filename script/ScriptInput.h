// Reading an edit script, from a file or standard input, whole or not at all.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <istream>
#include <string>

namespace orbitax {

// No script is longer: a larger one (or /dev/zero) is refused before anything runs.
inline constexpr std::size_t MaxScriptBytes = std::size_t{64} << 20;

struct ScriptSource {
    std::string name;  // for messages
    std::string text;
    std::string error;  // set when the script could not be read whole; text is then not to be run
};

// The script named by path; "-" is standard input, read from inFd when it is a descriptor (the program's
// own standard input) and from in otherwise (the tests').
ScriptSource readScriptFile(const std::string& path, std::istream& in, int inFd);

using ReadFunction = ssize_t (*)(int fd, void* to, std::size_t size);
// Installs the function that reads script files and standard input (nullptr restores the system's), so
// that tests can make a read fail part-way. Returns the old one.
ReadFunction setScriptReadFunction(ReadFunction read);

}  // namespace orbitax
