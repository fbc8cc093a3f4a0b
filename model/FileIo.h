// The one seam of the file writer: tests replace the system's write to make a save fail part-way.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace fileio {

using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// Installs the function that writes file data (nullptr restores the system's) and returns the old one.
WriteFunction setWriteFunction(WriteFunction write);

}  // namespace fileio
