#include "model/ChannelFind.h"

#include <array>
#include <cstring>

namespace {

// Latin-1 capitals to small letters; the multiplication sign between them is no letter.
constexpr std::array<char, 256> makeFolding() {
    std::array<char, 256> fold{};
    for (int c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        fold[c] = static_cast<char>(capital ? c + 0x20 : c);
    }
    return fold;
}
constexpr std::array<char, 256> Folding = makeFolding();

char folded(char c) { return Folding[static_cast<unsigned char>(c)]; }

// A number typed alone, spaces around it allowed, that a 16-bit field can hold.
std::optional<uint16_t> typedNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(value);
}

}  // namespace

ChannelFind::ChannelFind(std::string_view text) : number_(typedNumber(text)) {
    folded_.reserve(text.size());
    for (char c : text) folded_.push_back(folded(c));
}

ChannelFind ChannelFind::Nothing() {
    ChannelFind find;
    find.nothing_ = true;
    return find;
}

bool ChannelFind::Matches(const TChannelRec& rec) const {
    if (nothing_) return false;
    if (folded_.empty()) return true;
    if (number_) {
        const uint16_t n = *number_;
        for (uint16_t field :
             {rec.ServiceId, rec.VideoPid, rec.AudioPid, rec.Ac3Pid, rec.TtxPid, rec.PcrPid, rec.PmtPid})
            if (field == n) return true;
    }
    // The name up to its first zero byte, all of its field at most.
    const std::size_t length = strnlen(rec.Name, sizeof rec.Name);
    if (folded_.size() > length) return false;
    for (std::size_t at = 0; at + folded_.size() <= length; ++at) {
        std::size_t k = 0;
        while (k < folded_.size() && folded(rec.Name[at + k]) == folded_[k]) ++k;
        if (k == folded_.size()) return true;
    }
    return false;
}
