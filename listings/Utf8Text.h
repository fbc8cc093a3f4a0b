// Text for the terminal and for CSV files is UTF-8; the database's names are Latin-1 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbitax {

// Every byte as the Latin-1 character it stands for, so each stored name converts whatever it holds.
std::string latin1ToUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 character at the start of text, or 0 for a byte that starts none
// (overlong forms, surrogates and code points beyond U+10FFFF included, as a decoder refuses them).
std::size_t utf8CharacterLength(std::string_view text);

// The characters of UTF-8 text, counted for aligning columns.
std::size_t utf8Length(std::string_view text);

// Text meant for a terminal, with everything that could steer it shown as \xNN: the C0 controls, DEL, the
// C1 controls (U+0080 to U+009F, shown by their code) and bytes that are no part of a UTF-8 character.
// Printable text, ASCII or beyond, stays as it is; so a name or a file name cannot move the cursor,
// recolour the screen or retitle the window.
std::string terminalText(std::string_view utf8);

// A stored Latin-1 name, or a line holding some, for a terminal: latin1ToUtf8 with the controls escaped.
std::string terminalName(std::string_view latin1);

}  // namespace orbitax
