// The words of an edit script: one operation per line, blank and '#' lines ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitax {

struct SourceLine {
    unsigned number;  // from 1, counting every line of the script
    std::string_view text;
};

// The lines that hold an operation; a CR before the line end is dropped, so CRLF scripts read the same.
std::vector<SourceLine> operationLines(std::string_view script);

struct Words {
    std::vector<std::string> words;
    std::string error;  // set when the line cannot be split; words are then incomplete
};

// Words are separated by blanks or tabs. A word may be double-quoted to hold blanks; inside quotes
// "" stands for one quote, as in CSV. A quote elsewhere in a word is an error, not a character.
Words splitWords(std::string_view line);

}  // namespace orbitax
