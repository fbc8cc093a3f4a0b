// What the find bar of the channel grid looks for: a part of a channel's name, case-insensitive in Latin-1,
// or a number that its service id or one of its PIDs equals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Records.h"

class ChannelFind {
  public:
    // `text` is Latin-1 bytes, as names are stored. An empty text finds every channel.
    explicit ChannelFind(std::string_view text = {});
    // A text that no name can hold (characters beyond Latin-1): it finds no channel.
    static ChannelFind Nothing();

    bool Empty() const { return !nothing_ && folded_.empty(); }
    bool Matches(const TChannelRec& rec) const;

  private:
    std::string folded_;
    std::optional<uint16_t> number_;
    bool nothing_ = false;
};
