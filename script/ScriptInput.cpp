/*
 * Fetches a whole script into memory from a file, a descriptor or a stream, and reports a failure
 * as text instead of throwing it. Descriptors and streams have a loop each, and both hold the text
 * to the size limit. Whichever is used returns an empty reason on success; any other reason
 * becomes the error, and the part read so far is dropped.
 */
#include "script/ScriptInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace orbitax {

namespace {

ReadFunction readData = ::read;

const std::string TooLarge = "it is larger than 64 MB, the most a script may be";

// Reads to the end, but never more than one byte past the limit.
std::string readDescriptor(int fd, std::string& text) {
    // Only a regular file tells its size beforehand. A pipe or a device is stopped by the running
    // total in the loop.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > MaxScriptBytes)
        return TooLarge;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = readData(fd, buffer, sizeof buffer);
        // A signal may interrupt a read before any data arrives; that is no failure, so the read
        // is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return {};
        if (text.size() + static_cast<std::size_t>(n) > MaxScriptBytes) return TooLarge;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string readStream(std::istream& in, std::string& text) {
    char buffer[1 << 16];
    try {
        // The last block is usually short, which makes read() fail although bytes arrived;
        // gcount() saves them, and a count of 0 ends the loop.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            if (text.size() + static_cast<std::size_t>(in.gcount()) > MaxScriptBytes) return TooLarge;
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
        }
    } catch (const std::ios_base::failure& failure) {
        return failure.what();
    }
    return in.bad() ? "reading failed" : "";
}

}  // namespace

ReadFunction setScriptReadFunction(ReadFunction read) {
    return std::exchange(readData, read ? read : ::read);
}

ScriptSource readScriptFile(const std::string& path, std::istream& in, int inFd) {
    const bool fromStdin = path == "-";
    ScriptSource source{fromStdin ? "<stdin>" : path, {}, {}};
    const std::string cannot =
        fromStdin ? "cannot read the script from standard input: " : "cannot read the script " + path + ": ";
    std::string reason;
    if (fromStdin && inFd < 0) {
        reason = readStream(in, source.text);
    } else if (fromStdin) {
        reason = readDescriptor(inFd, source.text);
    } else if (std::error_code ec; std::filesystem::is_directory(path, ec)) {
        reason = "it is a folder";
    } else {
        // A FIFO is a fine script (a shell's process substitution is one), so the open may wait for it.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            reason = std::strerror(errno);
        } else {
            reason = readDescriptor(fd, source.text);
            ::close(fd);
        }
    }
    if (!reason.empty()) {
        source.error = cannot + reason;
        source.text.clear();
    }
    return source;
}

}  // namespace orbitax
