// The seams of the file reader and writer: tests replace the system's read to count what opening a file
// reads and its write to make a save fail part-way, and the benchmark measures a save with and without its
// flush to disk.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fileio {

// Reads into several buffers in turn, as readv does.
using ReadFunction = ssize_t (*)(int fd, const struct iovec* parts, int count);

// Installs the function that reads file data (nullptr restores the system's readv) and returns the old one.
ReadFunction setReadFunction(ReadFunction read);
// Reads through the installed function: every read of a database file's content goes through here.
ssize_t readData(int fd, void* data, std::size_t size);
ssize_t readParts(int fd, const struct iovec* parts, int count);

// The bytes of the file that loading it reads: as far as a database's header describes (never more than
// the file has, nor than the largest database), or the whole file when it is no longer than the largest
// database. What a backup keeps of a file before a save replaces it. 0, or -1 with the reason in error.
int readLoadedBytes(const char* fileName, std::vector<uint8_t>& bytes, std::string& error);

using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// Installs the function that writes file data (nullptr restores the system's) and returns the old one.
WriteFunction setWriteFunction(WriteFunction write);

// Whether a save flushes the new file and its folder to disk before it counts as done (the default, and
// what the editor always uses). Returns the old setting.
bool setFlushToDisk(bool flush);

}  // namespace fileio
