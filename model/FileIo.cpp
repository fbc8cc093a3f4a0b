// Reading a database file from disk, and replacing one on disk only once its successor is complete.
#include "model/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/ChannelDb.h"
#include "model/FileImage.h"
#include "model/FileMetadata.h"
#include "model/Fingerprint.h"
#include "model/Temporaries.h"

namespace {

fileio::ReadFunction readFunction = ::readv;
fileio::WriteFunction writeData = ::write;
bool flushToDisk = true;

}  // namespace

fileio::ReadFunction fileio::setReadFunction(ReadFunction read) {
    return std::exchange(readFunction, read ? read : ::readv);
}

ssize_t fileio::readData(int fd, void* data, std::size_t size) {
    const iovec part{data, size};
    return readFunction(fd, &part, 1);
}

ssize_t fileio::readParts(int fd, const iovec* parts, int count) { return readFunction(fd, parts, count); }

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
        const ssize_t n = fileio::readData(fd, to + done, size - done);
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

// Opens the file only for reading and only when it is a regular file. A device is never opened: opening
// one can act (a watchdog starts, a tape rewinds), so the kind is checked before the open, and again on the
// open file in case the name changed in between. O_NONBLOCK, because opening a FIFO would wait for a
// writer (it does not change how a regular file reads). st receives the open file's status.
int openRegularFile(const char* fileName, struct stat& st, std::string& error) {
    if (::stat(fileName, &st) == 0 && !S_ISREG(st.st_mode))
        return fileimage::refuse(error, "it is not a regular file");
    const int fd = ::open(fileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fileimage::refuse(error, reason("cannot open the file", errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int cause = errno;
        const bool regular = S_ISREG(st.st_mode);
        ::close(fd);
        return fileimage::refuse(
            error, regular ? reason("cannot read the file", cause) : "it is not a regular file");
    }
    return fd;
}

// The longest file any version describes: every section at its limit.
constexpr uint64_t LongestImage =
    sizeof(TDbFileHeader) + uint64_t{MaxTransponders} * 180 + uint64_t{MaxChannels} * 188 +
    sizeof(TDbSettings) + sizeof(TFavBlock) + sizeof(SatIndexTable) + sizeof(SatEntryTable) + 40 +
    sizeof(Block8000) + 2 * sizeof(TChannelBits) + sizeof(TSatTableHeader) + uint64_t{MaxSatellites} * 48 +
    sizeof(TScanTpHeader) + uint64_t{TChannelDb::MaxScanTps} * sizeof(TScanTpRec);

// The first bytes of a file, as many as a header takes (fewer only when the file is shorter).
struct Head {
    uint8_t bytes[sizeof(TDbFileHeader)];
    std::size_t size = 0;
};

int readHead(int fd, Head& head, std::string& error) {
    const ssize_t got = readFully(fd, head.bytes, sizeof head.bytes);
    if (got < 0) return fileimage::refuse(error, reason("cannot read the file", errno));
    head.size = static_cast<std::size_t>(got);
    return 0;
}

// The bytes a load needs, the head already read: as much as the header describes (never more than the
// file has). A file no longer than the longest valid one is read whole and what follows the last section
// dropped; of a longer one only what a valid header describes, so no file can make this allocate more
// than the largest valid database.
int readRest(int fd, const struct stat& st, const Head& head, Image& image, std::string& error) {
    const auto fileSize = static_cast<uint64_t>(st.st_size);
    uint64_t wanted = std::max<uint64_t>(fileSize, head.size);
    TDbFileHeader header;
    const bool haveHeader = head.size == sizeof header;
    if (haveHeader) std::memcpy(&header, head.bytes, sizeof header);
    if (fileSize > LongestImage) {
        wanted = head.size;
        if (haveHeader) {
            if (!fileimage::checkHeader(header, error)) return -1;
            wanted = std::min(fileSize, fileimage::describedLength(header));
        }
    }
    image.data.reset(new uint8_t[std::max<uint64_t>(wanted, 1)]);
    std::memcpy(image.data.get(), head.bytes, head.size);
    const ssize_t got =
        readFully(fd, image.data.get() + head.size, static_cast<std::size_t>(wanted) - head.size);
    if (got < 0) return fileimage::refuse(error, reason("cannot read the file", errno));
    image.size = head.size + static_cast<std::size_t>(got);
    if (haveHeader && fileimage::layoutOf(header.Version))
        image.size =
            static_cast<std::size_t>(std::min<uint64_t>(image.size, fileimage::describedLength(header)));
    return 0;
}

int readImage(const char* fileName, Image& image, struct stat& st, std::string& error) {
    Descriptor fd(openRegularFile(fileName, st, error));
    if (fd.get() < 0) return -1;
    Head head;
    if (readHead(fd.get(), head, error) != 0) return -1;
    return readRest(fd.get(), st, head, image, error);
}

// Reads up to the parts' total; fewer bytes only at the end of the file. -1 on a read error. The parts
// are advanced past what each read filled.
ssize_t readPartsFully(int fd, iovec* parts, int count) {
    std::size_t done = 0;
    for (;;) {
        while (count > 0 && parts->iov_len == 0) ++parts, --count;
        if (count == 0) break;
        const ssize_t n = fileio::readParts(fd, parts, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        std::size_t left = static_cast<std::size_t>(n);
        for (; count > 0 && left >= parts->iov_len; ++parts, --count) left -= parts->iov_len;
        if (count > 0) {
            parts->iov_base = static_cast<uint8_t*>(parts->iov_base) + left;
            parts->iov_len -= left;
        }
    }
    return static_cast<ssize_t>(done);
}

// The file a path names once every symbolic link is followed, whether or not that file exists yet, so
// that a link whose file is missing gets the file rather than being replaced. 0, or an errno value.
int followLinks(std::filesystem::path& path) {
    for (unsigned hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return 0;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec) return ec.value();
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return ELOOP;
}

std::string folderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path().string() : ".";
}

// A name beside the target that no other file has; created exclusively so nothing is overwritten.
int createTemporary(const std::filesystem::path& target, std::string& tempName) {
    const std::string folder = folderOf(target);
    const std::string name = target.filename().string();
    const std::size_t nameMax = temporaries::nameMaxOf(folder);
    temporaries::removeStaleTemporaries(folder, name, nameMax);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        tempName =
            (std::filesystem::path(folder) / temporaries::temporaryName(name, ::getpid(), attempt, nameMax))
                .string();
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The new file gets what the old one had: owner and group where allowed, permissions, extended
// attributes. The owner comes first, as a change of owner clears the set-user-ID bit.
const char* keepMetadata(int fd, const std::filesystem::path& target, const struct stat& old) {
    filemetadata::keepOwner(fd, old);
    if (::fchmod(fd, old.st_mode & 07777) != 0) return "cannot give the new file the old one's permissions";
    if (filemetadata::copyExtendedAttributes(target.c_str(), fd) != 0)
        return "cannot give the new file the old one's extended attributes";
    return nullptr;
}

// Writes, flushes and closes the temporary file, then renames it over the target: null, or what failed.
// The fingerprint is taken from the new file once its last byte is written, before the rename.
const char* writeAndReplace(Descriptor& fd, const std::string& tempName, const std::filesystem::path& target,
                            const std::vector<uint8_t>& image, fileio::Fingerprint* written) {
    if (!writeFully(fd.get(), image.data(), image.size())) return "cannot write the file";
    if (flushToDisk && ::fsync(fd.get()) != 0) return "cannot flush the file to disk";
    if (written) {
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) return "cannot read the new file's status";
        *written = fileio::fingerprintOf(st, image.data(), image.size());
    }
    if (::close(fd.release()) != 0) return "cannot close the file";
    if (::rename(tempName.c_str(), target.c_str()) != 0) return "cannot replace the file";
    return nullptr;
}

// Writes the image to a temporary file, flushes it to disk and renames it over the target. The target
// keeps its owner, permissions and extended attributes; when the target is a symbolic link, the file it
// points to is replaced (or created).
int replaceFile(const char* fileName, const std::vector<uint8_t>& image, fileio::Fingerprint* written,
                std::string& error) {
    std::filesystem::path target(fileName);
    if (const int cause = followLinks(target); cause != 0)
        return fileimage::refuse(error, reason("cannot follow the symbolic link", cause));
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // Renaming over a device or a folder would replace it with a regular file.
    if (existed && !S_ISREG(old.st_mode)) return fileimage::refuse(error, "it is not a regular file");
    // The rename needs only the folder's permission; a file the user could not write stays as it is.
    if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return fileimage::refuse(error, reason("cannot write the file", errno));

    std::string tempName;
    Descriptor fd(createTemporary(target, tempName));
    if (fd.get() < 0)
        return fileimage::refuse(error, reason("cannot create a temporary file in its folder", errno));

    const char* failed = existed ? keepMetadata(fd.get(), target, old) : nullptr;
    if (!failed) failed = writeAndReplace(fd, tempName, target, image, written);
    if (failed) {
        const int cause = errno;
        ::unlink(tempName.c_str());
        return fileimage::refuse(error, reason(failed, cause));
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing already written.
    if (flushToDisk) {
        Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0) ::fsync(folder.get());
    }
    return 0;
}

}  // namespace

namespace {

constexpr int NotInParts = 1;

// A version-3 file whose header passes and whose length covers what it describes is read in one call
// straight into its places: the transponder and channel records into the database's spare tables, the
// rest into one buffer. 0 when loaded, -1 when refused; NotInParts, with nothing changed and the file
// read to just after its head, for a file this does not take (another version, a header the image
// reader should judge, a file that was shorter than its status said).
int loadInParts(TChannelDb& db, int fd, const struct stat& st, const Head& head, fileio::Fingerprint* seen) {
    TDbFileHeader header;
    if (head.size != sizeof header) return NotInParts;
    std::memcpy(&header, head.bytes, sizeof header);
    std::string unused;
    const uint64_t described = fileimage::describedLength(header);
    if (header.Version != 3 || !fileimage::checkHeader(header, unused) ||
        described > static_cast<uint64_t>(st.st_size))
        return NotInParts;
    TChannelDb::ReadTables& tables = db.SpareTables();
    // checkHeader: whole records, no more than the tables hold.
    const std::size_t satelliteBytes = header.SatelliteSize - sizeof(TSatTableHeader);
    const std::size_t entryBytes = header.ScanTpSize - sizeof(TScanTpHeader);
    tables.satellites.resize(MaxSatellites);
    tables.scanTps.resize(entryBytes / sizeof(TScanTpRec));
    // The rest: the sections from the settings to the satellites' header, then the scan transponders'.
    const std::size_t restSize = static_cast<std::size_t>(described - sizeof header - header.TransponderSize -
                                                          header.ChannelSize - satelliteBytes - entryBytes);
    const std::size_t beforeSatellites = restSize - sizeof(TScanTpHeader);
    std::unique_ptr<uint8_t[]> rest(new uint8_t[restSize]);
    iovec parts[] = {{tables.transponders.data(), header.TransponderSize},
                     {tables.channels.data(), header.ChannelSize},
                     {rest.get(), beforeSatellites},
                     {tables.satellites.data(), satelliteBytes},
                     {rest.get() + beforeSatellites, sizeof(TScanTpHeader)},
                     {tables.scanTps.data(), entryBytes}};
    const ssize_t got = readPartsFully(fd, parts, 6);
    if (got < 0) return fileimage::refuse(db.LastErrorText, reason("cannot read the file", errno));
    if (static_cast<uint64_t>(got) != described - sizeof header) {
        if (::lseek(fd, static_cast<off_t>(sizeof header), SEEK_SET) < 0)
            return fileimage::refuse(db.LastErrorText, reason("cannot read the file", errno));
        return NotInParts;
    }
    // Taken from the bytes as read, before the load tidies or sorts anything in place.
    const fileio::Fingerprint print =
        seen
            ? fileio::fingerprintOf(
                  st, {{head.bytes, head.size},
                       {reinterpret_cast<const uint8_t*>(tables.transponders.data()), header.TransponderSize},
                       {reinterpret_cast<const uint8_t*>(tables.channels.data()), header.ChannelSize},
                       {rest.get(), beforeSatellites},
                       {reinterpret_cast<const uint8_t*>(tables.satellites.data()), satelliteBytes},
                       {rest.get() + beforeSatellites, sizeof(TScanTpHeader)},
                       {reinterpret_cast<const uint8_t*>(tables.scanTps.data()), entryBytes}})
            : fileio::Fingerprint{};
    if (db.LoadVersion3Read(header, rest.get(), restSize) != 0) return -1;
    if (seen) *seen = print;
    return 0;
}

}  // namespace

int TChannelDb::LoadFromFile(const char* fileName, fileio::Fingerprint* seen) {
    if (!fileName || !*fileName) return fileimage::refuse(LastErrorText, "no file name was given");
    try {
        struct stat st {};
        Descriptor fd(openRegularFile(fileName, st, LastErrorText));
        if (fd.get() < 0) return -1;
        Head head;
        if (readHead(fd.get(), head, LastErrorText) != 0) return -1;
        if (const int loaded = loadInParts(*this, fd.get(), st, head, seen); loaded != NotInParts)
            return loaded;
        Image image;
        if (readRest(fd.get(), st, head, image, LastErrorText) != 0) return -1;
        if (LoadFromBytes(image.data.get(), image.size) != 0) return -1;
        if (seen) *seen = fileio::fingerprintOf(st, image.data.get(), image.size);
        return 0;
    } catch (const std::bad_alloc&) {
        return fileimage::refuse(LastErrorText, fileimage::NoMemoryToLoad);
    }
}

int fileio::readLoadedBytes(const char* fileName, std::vector<uint8_t>& bytes, std::string& error) {
    try {
        Image image;
        struct stat st {};
        if (readImage(fileName, image, st, error) != 0) return -1;
        bytes.assign(image.data.get(), image.data.get() + image.size);
        return 0;
    } catch (const std::bad_alloc&) {
        return fileimage::refuse(error, fileimage::NoMemoryToLoad);
    }
}

int TChannelDb::SaveToFile(const char* fileName, fileio::Fingerprint* written) {
    if (!fileName || !*fileName) return fileimage::refuse(LastErrorText, "no file name was given");
    try {
        std::vector<uint8_t> image;
        if (SaveToBytes(image) != 0) return -1;
        return replaceFile(fileName, image, written, LastErrorText);
    } catch (const std::bad_alloc&) {
        return fileimage::refuse(LastErrorText, fileimage::NoMemoryToSave);
    }
}
