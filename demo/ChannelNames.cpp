/*
 * Makes up a channel name from a genre and a running number. The number picks an entry from the
 * genre's list, and each full pass through that list moves on to the next suffix.
 */
#include "demo/ChannelNames.h"

#include <array>
#include <string_view>
#include <vector>

#include "model/ReceiverRules.h"

namespace {

using Names = std::vector<std::string_view>;

// Indexed by the numeric value of Genre, so the rows must stay in the order of the enum. The lists
// are built on the first call and live until the program ends, which keeps the returned reference
// valid.
const std::array<Names, 8>& namesByGenre() {
    static const std::array<Names, 8> names{{
        {"Channel One", "Alpha TV", "Family TV", "Prime Time", "Horizon TV", "Home & Garden",
         "Cooking Corner", "Shopping Live", "Regional 3", "Metro TV", "Studio 7", "Lifestyle TV"},
        {"News 24", "World News", "Business Today", "Weather Now", "News Flash", "Euro Report",
         "Parliament TV", "Market Watch", "Headline TV"},
        {"Sport 1", "Arena Sport", "Football Live", "Motor Racing TV", "Tennis Court", "Extreme Sports",
         "Fight Night", "Ski & Snow", "Sailing TV"},
        {"Cinema Plus", "Film Classics", "Action Screen", "Drama One", "Thriller Zone", "Silver Screen",
         "Movie Night", "Western Trail", "Comedy House"},
        {"Kids Planet", "Cartoon Valley", "Junior Club", "Fairy Tales", "Toddler TV", "Playground"},
        {"Nature World", "History Lane", "Science Hour", "Travel Guide", "Ocean Life", "Space Explorer",
         "Wild Savanna"},
        {"Music Box", "Hit Mix TV", "Rock Stage", "Jazz Lounge", "Dance Floor", "Folk & Country TV"},
        {"Radio Alpine", "Radio Classica", "Rock Antenna", "Radio Sunshine", "Country Roads FM", "Radio Nord",
         "Talk Radio 5", "Radio Danube", "Oldies Radio", "Radio Opera", "Chillout Radio", "News Radio 24",
         "Radio Baltic", "Radio Riviera", "Jazz Wave 88", "Radio Meridian", "Blues Radio", "Radio Pop 101"},
    }};
    return names;
}

// The first entry is empty, so the first pass gives the bare names.
constexpr std::array<std::string_view, 8> Variants{"",      " HD",   " 2",    " +1",
                                                   " East", " West", " Gold", " Extra"};

}  // namespace

std::string ChannelName(Genre genre, unsigned nth) {
    const Names& names = namesByGenre()[static_cast<unsigned>(genre)];
    // News has 9 names, so nth 10 is round 1, entry 1: "World News HD". From round 8 on, the
    // suffix is the round plus one, starting with " 9".
    const unsigned round = nth / names.size();
    std::string name(names[nth % names.size()]);
    if (round < Variants.size())
        name += Variants[round];
    else
        name += " " + std::to_string(round + 1);
    // The cut takes the end of the name, where the suffix stands, so a base name must be short
    // enough to leave room for it.
    if (name.size() > ChannelNameLength) name.resize(ChannelNameLength);
    return name;
}
