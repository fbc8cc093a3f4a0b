#include "model/FileMetadata.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace filemetadata {

void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    // A group the user is not in stays the user's own: the save goes on either way.
    [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

namespace {

bool skippable(int error) { return error == ENOTSUP || error == EPERM || error == EACCES; }

// The whole value or list; the loop covers an attribute that grows between the two calls.
template <class Get>
ssize_t readAll(std::vector<char>& buffer, Get get) {
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size <= 0) return size;
        buffer.resize(static_cast<std::size_t>(size));
        const ssize_t got = get(buffer.data(), buffer.size());
        if (got >= 0 || errno != ERANGE) return got;
    }
}

}  // namespace

int copyExtendedAttributes(const char* oldPath, int fd) {
    std::vector<char> names;
    const ssize_t listed =
        readAll(names, [&](char* to, std::size_t size) { return ::listxattr(oldPath, to, size); });
    if (listed < 0) return skippable(errno) ? 0 : -1;
    std::vector<char> value;
    for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
        const std::string name(names.data() + at);
        at += name.size() + 1;
        const ssize_t got = readAll(
            value, [&](char* to, std::size_t size) { return ::getxattr(oldPath, name.c_str(), to, size); });
        if (got < 0) {
            if (errno == ENODATA || skippable(errno)) continue;
            return -1;
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0 &&
            !skippable(errno))
            return -1;
    }
    return 0;
}

}  // namespace filemetadata
