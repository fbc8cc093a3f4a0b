#include "model/Fingerprint.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "model/FileIo.h"

namespace fileio {

namespace {

// A 64-bit hash in eight independent lanes, each word of a 64-byte stripe going to its own lane: a step
// is a multiply and a rotation, and the lanes' chains run side by side, so the hash keeps up with the
// read (one chain waited on a multiply for every 8 bytes, 5 ms of the largest file). Each step is
// one-to-one both in the lane and in the word, so one changed word always changes the hash; the
// rotation carries a change in a word's top bits into the next multiply, so two such changes in one lane
// do not cancel out. The lanes are mixed together at the end, with the length.
class Hasher {
  public:
    void add(const uint8_t* data, std::size_t size) {
        if (size == 0) return;  // an empty piece may have no address
        length_ += size;
        if (filled_ != 0) {
            const std::size_t take = std::min<std::size_t>(StripeBytes - filled_, size);
            std::memcpy(stripe_ + filled_, data, take);
            filled_ += take;
            data += take;
            size -= take;
            if (filled_ < StripeBytes) return;
            addStripes(stripe_, 1);
            filled_ = 0;
        }
        const std::size_t whole = size / StripeBytes;
        addStripes(data, whole);
        data += whole * StripeBytes;
        size -= whole * StripeBytes;
        std::memcpy(stripe_, data, size);
        filled_ = size;
    }
    uint64_t finish() {
        // The last words, the very last one filled up with zeros (the length tells them from data).
        std::memset(stripe_ + filled_, 0, StripeBytes - filled_);
        for (std::size_t w = 0; w * 8 < filled_; ++w) lanes_[w] = step(lanes_[w], wordAt(stripe_ + 8 * w));
        uint64_t h = mix(length_);
        for (const uint64_t lane : lanes_) h = (h ^ mix(lane)) * 0x9e3779b97f4a7c15ull;
        return mix(h ^ length_);
    }

  private:
    static constexpr std::size_t Lanes = 8, StripeBytes = 8 * Lanes;

    static uint64_t wordAt(const uint8_t* p) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);  // the hash is compared only with one made by this same program
        return w;
    }
    static uint64_t step(uint64_t lane, uint64_t word) {
        const uint64_t x = (lane ^ word) * 0xc2b2ae3d27d4eb4full;
        return x << 31 | x >> 33;
    }
    static uint64_t mix(uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        return x ^ (x >> 33);
    }
    // Written out lane by lane so that the lanes stay in registers (a loop over an array of them went
    // through memory, at a third of the speed).
    void addStripes(const uint8_t* data, std::size_t stripes) {
        uint64_t l0 = lanes_[0], l1 = lanes_[1], l2 = lanes_[2], l3 = lanes_[3];
        uint64_t l4 = lanes_[4], l5 = lanes_[5], l6 = lanes_[6], l7 = lanes_[7];
        for (std::size_t s = 0; s < stripes; ++s, data += StripeBytes) {
            l0 = step(l0, wordAt(data));
            l1 = step(l1, wordAt(data + 8));
            l2 = step(l2, wordAt(data + 16));
            l3 = step(l3, wordAt(data + 24));
            l4 = step(l4, wordAt(data + 32));
            l5 = step(l5, wordAt(data + 40));
            l6 = step(l6, wordAt(data + 48));
            l7 = step(l7, wordAt(data + 56));
        }
        lanes_ = {l0, l1, l2, l3, l4, l5, l6, l7};
    }

    std::array<uint64_t, Lanes> lanes_{0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                                       0x082efa98ec4e6c89ull, 0x452821e638d01377ull, 0xbe5466cf34e90c6cull,
                                       0xc0ac29b7c97c50ddull, 0x3f84d5b5b5470917ull};
    uint8_t stripe_[StripeBytes]{};
    std::size_t filled_ = 0;
    uint64_t length_ = 0;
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

Fingerprint fingerprintOf(const struct stat& st, std::initializer_list<Bytes> pieces) {
    Fingerprint f = fromStat(st);
    Hasher hasher;
    uint64_t size = 0;
    for (const Bytes& piece : pieces) {
        hasher.add(piece.data, piece.size);
        size += piece.size;
    }
    f.whole = S_ISREG(st.st_mode) && f.size == size;
    f.hash = hasher.finish();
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
