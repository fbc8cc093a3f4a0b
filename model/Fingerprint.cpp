#include "model/Fingerprint.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/FileIo.h"

namespace fileio {

namespace {

// A 64-bit multiply-mix hash, eight bytes at a step: a full database costs less than its read.
class Hasher {
  public:
    void add(const uint8_t* data, std::size_t size) {
        length_ += size;
        std::size_t i = 0;
        for (; i < size && filled_ != 0; ++i) addByte(data[i]);
        for (; i + 8 <= size; i += 8) {
            word_ = littleEndianWord(data + i);  // the word addByte would build, in one load
            mixWord();
        }
        for (; i < size; ++i) addByte(data[i]);
    }
    uint64_t finish() {
        if (filled_) mixWord();
        return mix(state_ ^ length_);
    }

  private:
    static uint64_t littleEndianWord(const uint8_t* p) {
        uint64_t w = 0;
        for (unsigned i = 0; i < 8; ++i) w |= uint64_t{p[i]} << (8 * i);
        return w;
    }
    static uint64_t mix(uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        return x ^ (x >> 33);
    }
    void addByte(uint8_t byte) {
        word_ |= uint64_t{byte} << (8 * filled_);
        if (++filled_ == 8) mixWord();
    }
    void mixWord() {
        state_ = (state_ ^ mix(word_)) * 0x9e3779b97f4a7c15ull;
        word_ = 0;
        filled_ = 0;
    }
    uint64_t state_ = 0x243f6a8885a308d3ull, word_ = 0, length_ = 0;
    unsigned filled_ = 0;
};

uint64_t hashOf(const uint8_t* data, std::size_t size) {
    Hasher hasher;
    hasher.add(data, size);
    return hasher.finish();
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

// The hash of the file's content, when it still has exactly `size` bytes: one byte more is read to see a
// file that grew since its status was taken, and nothing beyond that.
bool hashFile(const char* path, uint64_t size, uint64_t& hash) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    Hasher hasher;
    uint8_t buffer[1 << 16];
    uint64_t done = 0;
    bool ok = true;
    while (done <= size) {
        const ssize_t n = readData(
            fd, buffer, static_cast<std::size_t>(std::min<uint64_t>(sizeof buffer, size + 1 - done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        hasher.add(buffer, static_cast<std::size_t>(n));
        done += static_cast<uint64_t>(n);
    }
    ::close(fd);
    hash = hasher.finish();
    return ok && done == size;
}

}  // namespace

Fingerprint fingerprintOf(const struct stat& st, const uint8_t* data, std::size_t size) {
    Fingerprint f = fromStat(st);
    f.whole = S_ISREG(st.st_mode) && f.size == size;
    f.hash = hashOf(data, size);
    return f;
}

bool changedSince(const Fingerprint& before, const char* path) {
    struct stat st {};
    if (!path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const Fingerprint now = fromStat(st);
    if (!before.exists || now.size != before.size) return true;
    if (now.modifiedNs == before.modifiedNs && now.inode == before.inode && now.device == before.device)
        return false;
    if (!before.whole) return true;
    uint64_t hash = 0;
    return !hashFile(path, before.size, hash) || hash != before.hash;
}

}  // namespace fileio
