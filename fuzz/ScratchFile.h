// A scratch file for the fuzzers that load through the file layer.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The scratch file is an anonymous file in memory, named through /proc: nothing is left behind when a
// process ends, however it ends (libFuzzer's fork mode ends its workers without exit handlers).
inline int scratchDescriptor() {
    static const int fd = ::memfd_create("orbitax-load-fuzzer", MFD_CLOEXEC);
    if (fd < 0) __builtin_trap();
    return fd;
}

inline const std::string& scratchFile() {
    static const std::string path = "/proc/self/fd/" + std::to_string(scratchDescriptor());
    return path;
}

inline void writeScratch(const uint8_t* data, std::size_t size) {
    const int fd = scratchDescriptor();
    if (::ftruncate(fd, 0) != 0) __builtin_trap();
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) __builtin_trap();
        done += static_cast<std::size_t>(n);
    }
}
