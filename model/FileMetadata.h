// What a replaced file keeps: its owner and group, and its extended attributes (ACLs among them).
#pragma once

#include <sys/stat.h>

namespace filemetadata {

// Gives the new file the old one's owner and group where the user may; a user who may not give the file
// away still keeps its group when they belong to it. Never fails the save.
void keepOwner(int fd, const struct stat& old);

// Copies every extended attribute of the file at oldPath to the open new file. Attributes the user may
// not set (trusted.*, say) or a file system without them are skipped; 0, or -1 with errno on another
// failure.
int copyExtendedAttributes(const char* oldPath, int fd);

}  // namespace filemetadata
