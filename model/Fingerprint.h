// What a file on disk looked like when it was opened or saved, so that a later save can tell whether
// another program wrote it in between.
#pragma once

#include <cstdint>

namespace fileio {

struct Fingerprint {
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0;
    uint64_t hash = 0;  // of the whole content
};

// The file as it is now; exists is false when it cannot be read.
Fingerprint fingerprintOf(const char* path);

// Whether the file's content differs from what the fingerprint saw. Size, modification time and inode
// unchanged count as unchanged without reading; otherwise the content hash decides, so a file rewritten
// with the same bytes is no change. A file that is gone loses nothing by being saved over: no change.
bool changedSince(const Fingerprint& before, const char* path);

}  // namespace fileio
