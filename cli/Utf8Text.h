// Text for the terminal and for CSV files is UTF-8; the database's names are Latin-1 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbitax {

// Every byte as the Latin-1 character it stands for, so each stored name converts whatever it holds.
std::string latin1ToUtf8(std::string_view bytes);

// The characters of UTF-8 text, counted for aligning columns.
std::size_t utf8Length(std::string_view text);

}  // namespace orbitax
