// Made-up channel names for the demo database, by genre.
#pragma once

#include <string>

enum class Genre { General, News, Sport, Movies, Kids, Documentary, Music, Radio };

inline constexpr unsigned TvGenreCount = 7;  // every genre before Radio

// The nth channel of a genre: the genre's names in turn, then again with " HD", " 2", " +1" and so on,
// so no two channels share a name. At most ChannelNameLength characters.
std::string ChannelName(Genre genre, unsigned nth);
