// Reading a database file from disk, and replacing one on disk only once its successor is complete.
#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChannelDb.h"
#include "FileImage.h"

namespace {

fileio::WriteFunction writeData = ::write;
bool flushToDisk = true;

}  // namespace

fileio::WriteFunction fileio::setWriteFunction(WriteFunction write) {
    return std::exchange(writeData, write ? write : ::write);
}

bool fileio::setFlushToDisk(bool flush) { return std::exchange(flushToDisk, flush); }

namespace {

std::string reason(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// Closes the descriptor when the reader or writer leaves early.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Reads up to size bytes; fewer only at the end of the file. -1 on a read error.
ssize_t readFully(int fd, uint8_t* to, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, to + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool writeFully(int fd, const uint8_t* from, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = writeData(fd, from + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A file's bytes, read into memory that is not cleared first: every byte of size is written by read.
struct Image {
    std::unique_ptr<uint8_t[]> data;
    std::size_t size = 0;
};

// The bytes a load needs: the header, then as much as the header describes (never more than the file
// has, and nothing of what follows the last section).
int readImage(const char* fileName, Image& image, std::string& error) {
    Descriptor fd(::open(fileName, O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return fileimage::refuse(error, reason("cannot open the file", errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fileimage::refuse(error, reason("cannot read the file", errno));
    if (!S_ISREG(st.st_mode)) return fileimage::refuse(error, "it is not a regular file");

    const auto fileSize = static_cast<uint64_t>(st.st_size);
    uint8_t head[sizeof(TDbFileHeader)];
    ssize_t got = readFully(fd.get(), head, std::min<uint64_t>(fileSize, sizeof head));
    if (got < 0) return fileimage::refuse(error, reason("cannot read the file", errno));
    const auto have = static_cast<std::size_t>(got);

    uint64_t wanted = have;
    if (have == sizeof head) {
        TDbFileHeader header;
        std::memcpy(&header, head, sizeof header);
        wanted = std::min(fileSize, fileimage::describedLength(header));
    }
    if (wanted > PTRDIFF_MAX) return fileimage::refuse(error, "the file is too large to load");
    image.data.reset(new uint8_t[std::max<uint64_t>(wanted, 1)]);
    std::memcpy(image.data.get(), head, have);
    got = readFully(fd.get(), image.data.get() + have, static_cast<std::size_t>(wanted) - have);
    if (got < 0) return fileimage::refuse(error, reason("cannot read the file", errno));
    image.size = have + static_cast<std::size_t>(got);
    return 0;
}

// A name beside the target that no other file has; created exclusively so nothing is overwritten.
int createTemporary(const std::filesystem::path& target, std::string& tempName) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        tempName = (folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                              std::to_string(attempt) + ".tmp"))
                       .string();
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes the image to a temporary file, flushes it to disk and renames it over the target. The target
// keeps its permissions; when the target is a symbolic link, the file it points to is replaced.
int replaceFile(const char* fileName, const std::vector<uint8_t>& image, std::string& error) {
    std::error_code ec;
    std::filesystem::path target(fileName);
    if (std::filesystem::is_symlink(target, ec)) {
        const auto resolved = std::filesystem::canonical(target, ec);
        if (!ec) target = resolved;
    }
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // Renaming over a device or a folder would replace it with a regular file.
    if (existed && !S_ISREG(old.st_mode)) return fileimage::refuse(error, "it is not a regular file");

    std::string tempName;
    Descriptor fd(createTemporary(target, tempName));
    if (fd.get() < 0)
        return fileimage::refuse(error, reason("cannot create a temporary file in its folder", errno));

    const char* failed = nullptr;
    if (existed && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        failed = "cannot give the new file the old one's permissions";
    else if (!writeFully(fd.get(), image.data(), image.size()))
        failed = "cannot write the file";
    else if (flushToDisk && ::fsync(fd.get()) != 0)
        failed = "cannot flush the file to disk";
    else if (::close(fd.release()) != 0)
        failed = "cannot close the file";
    else if (::rename(tempName.c_str(), target.c_str()) != 0)
        failed = "cannot replace the file";
    if (failed) {
        const int cause = errno;
        ::unlink(tempName.c_str());
        return fileimage::refuse(error, reason(failed, cause));
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing already written.
    if (flushToDisk) {
        Descriptor folder(::open(target.has_parent_path() ? target.parent_path().c_str() : ".",
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0) ::fsync(folder.get());
    }
    return 0;
}

}  // namespace

int TChannelDb::LoadFromFile(const char* fileName) {
    if (!fileName || !*fileName) return fileimage::refuse(LastErrorText, "no file name was given");
    Image image;
    if (readImage(fileName, image, LastErrorText) != 0) return -1;
    return LoadFromBytes(image.data.get(), image.size);
}

int TChannelDb::SaveToFile(const char* fileName) {
    if (!fileName || !*fileName) return fileimage::refuse(LastErrorText, "no file name was given");
    std::vector<uint8_t> image;
    if (SaveToBytes(image) != 0) return -1;
    return replaceFile(fileName, image, LastErrorText);
}
