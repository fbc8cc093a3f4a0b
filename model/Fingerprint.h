// What a file on disk looked like when it was opened or saved, so that a later save can tell whether
// another program wrote it in between. A fingerprint is made from the bytes a load has just read or a save
// has just written and the status of that same open file: taking one reads nothing more.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace fileio {

struct Fingerprint {
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0;
    // The hash covers the whole file. A load reads only what the header describes, so the bytes after
    // that (or the tail of a huge file) are not known.
    bool whole = false;
    uint64_t hash = 0;
};

// The file whose status is st (fstat of the open file) and whose first `size` bytes are data.
Fingerprint fingerprintOf(const struct stat& st, const uint8_t* data, std::size_t size);

// Consecutive bytes of a file.
struct Bytes {
    const uint8_t* data;
    std::size_t size;
};
// The same for a file whose first bytes are the pieces one after another: the same fingerprint as of
// those bytes in one piece.
Fingerprint fingerprintOf(const struct stat& st, std::initializer_list<Bytes> pieces);

// Whether the file's content differs from what the fingerprint saw. Size, modification time and inode
// unchanged count as unchanged without reading. Otherwise another size is a change, and so is any file
// whose content the fingerprint does not know whole; only a file of the noted size, which a load read
// whole, is read again (never more than that size), and its hash decides, so a file rewritten with the
// same bytes is no change. A file that is gone loses nothing by being saved over: no change.
bool changedSince(const Fingerprint& before, const char* path);

}  // namespace fileio
