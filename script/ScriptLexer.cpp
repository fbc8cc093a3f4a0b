/*
 * Cuts a script into numbered lines and a line into words. The two steps are separate:
 * operationLines gives views into the script's own text, which must therefore outlive them, and
 * splitWords copies the words out of one such line. The word readers share the position i, and
 * each leaves it just after the word it took.
 */
#include "script/ScriptLexer.h"

#include "script/Excerpt.h"

namespace orbitax {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A '#' makes a comment only as the first character after the blanks; later in a line it belongs
// to a word.
bool holdsOperation(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] != '#';
}

// Reads the quoted word that starts at line[i]; i ends after the closing quote.
std::string quotedWord(std::string_view line, size_t& i, std::string& error) {
    std::string word;
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            word += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            // A doubled quote gives one and the word goes on: "a ""b""" reads as a "b".
            word += '"';
            ++i;
        } else {
            ++i;
            if (i < line.size() && !isBlank(line[i])) error = "text follows a closing quote without a blank";
            return word;
        }
    }
    error = "a quote is not closed";
    return word;
}

std::string plainWord(std::string_view line, size_t& i, std::string& error) {
    const size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    const std::string_view word = line.substr(start, i - start);
    if (word.find('"') != std::string_view::npos)
        error = "a quote inside the word " + excerpt(word) + "; quote the whole word";
    return std::string(word);
}

}  // namespace

std::vector<SourceLine> operationLines(std::string_view script) {
    std::vector<SourceLine> lines;
    unsigned number = 0;
    while (!script.empty()) {
        const size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Counted before the filter, so blank and comment lines keep the numbers in messages true
        // to the script.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (holdsOperation(line)) lines.push_back({number, line});
    }
    return lines;
}

Words splitWords(std::string_view line) {
    Words result;
    // A NUL would end the name early when it is handed to the model.
    if (line.find('\0') != std::string_view::npos) {
        result.error = "the line holds a NUL byte";
        return result;
    }
    size_t i = 0;
    // Each pass takes at least one character, so the loop ends at the line's end or at the first
    // error.
    while (result.error.empty()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) break;
        result.words.push_back(line[i] == '"' ? quotedWord(line, i, result.error)
                                              : plainWord(line, i, result.error));
    }
    return result;
}

}  // namespace orbitax
