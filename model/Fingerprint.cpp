#include "Fingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fileio {

namespace {

// A 64-bit multiply-mix hash, eight bytes at a step: fast enough for a whole database at every save.
class Hasher {
  public:
    void add(const uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            word_ |= uint64_t{data[i]} << (8 * filled_);
            if (++filled_ == 8) mixWord();
        }
        length_ += size;
    }
    uint64_t finish() {
        if (filled_) mixWord();
        return mix(state_ ^ length_);
    }

  private:
    static uint64_t mix(uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        return x ^ (x >> 33);
    }
    void mixWord() {
        state_ = (state_ ^ mix(word_)) * 0x9e3779b97f4a7c15ull;
        word_ = 0;
        filled_ = 0;
    }
    uint64_t state_ = 0x243f6a8885a308d3ull, word_ = 0, length_ = 0;
    unsigned filled_ = 0;
};

bool statOf(const char* path, struct stat& st) {
    return path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

Fingerprint fromStat(const struct stat& st) {
    Fingerprint f;
    f.exists = true;
    f.device = st.st_dev;
    f.inode = st.st_ino;
    f.size = static_cast<uint64_t>(st.st_size);
    f.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return f;
}

bool hashFile(const char* path, uint64_t& hash) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    Hasher hasher;
    std::vector<uint8_t> buffer(1 << 16);
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        hasher.add(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    hash = hasher.finish();
    return ok;
}

}  // namespace

Fingerprint fingerprintOf(const char* path) {
    struct stat st {};
    if (!statOf(path, st)) return {};
    Fingerprint f = fromStat(st);
    if (!hashFile(path, f.hash)) return {};
    return f;
}

bool changedSince(const Fingerprint& before, const char* path) {
    struct stat st {};
    if (!statOf(path, st)) return false;
    const Fingerprint now = fromStat(st);
    if (!before.exists || now.size != before.size) return true;
    if (now.modifiedNs == before.modifiedNs && now.inode == before.inode && now.device == before.device)
        return false;
    uint64_t hash = 0;
    return !hashFile(path, hash) || hash != before.hash;
}

}  // namespace fileio
