/*
 * Walks the text once with a single position that each parsing step moves forward. A record is
 * built field by field, and the first error stops the whole read and discards the records gathered
 * so far. Column lookups then work on the finished document, taking its first record as the
 * header.
 */
#include "tests/support/CsvReader.h"

#include <algorithm>

namespace csv {

namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    Document readAll() {
        Document doc;
        while (at_ < text_.size() && doc.error.empty()) doc.records.push_back(record(doc.error));
        if (!doc.error.empty()) doc.records.clear();
        return doc;
    }

  private:
    Record record(std::string& error) {
        Record fields;
        for (;;) {
            // A field follows each comma, so "a," before CR LF gives two fields, the second empty.
            fields.push_back(peek() == '"' ? quoted(error) : bare(error));
            if (!error.empty()) return fields;
            if (peek() == ',') {
                ++at_;
                continue;
            }
            if (text_.substr(at_, 2) == "\r\n") {
                at_ += 2;
                return fields;
            }
            // A bare field stops at a separator, an error or the end; only a closed quoted field
            // can be followed by other text.
            error = at_ == text_.size() ? "the last record has no CR LF" : where() + "a field runs on";
            return fields;
        }
    }

    std::string bare(std::string& error) {
        // With no delimiter left, find_first_of gives npos, which min turns into the end of the
        // text.
        const size_t end = std::min(text_.find_first_of(",\r\n\"", at_), text_.size());
        std::string field(text_.substr(at_, end - at_));
        at_ = end;
        if (peek() == '"') error = where() + "a quote inside a bare field";
        if (peek() == '\n') error = where() + "a line feed without CR";
        if (peek() == '\r' && text_.substr(at_, 2) != "\r\n") error = where() + "a CR without line feed";
        return field;
    }

    std::string quoted(std::string& error) {
        std::string field;
        // Starts behind the opening quote; commas and line breaks in here are plain content.
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] != '"') {
                field += text_[at_];
            } else if (text_.substr(at_, 2) == "\"\"") {
                field += '"';
                ++at_;
            } else {
                ++at_;
                return field;
            }
        }
        error = "a quoted field is not closed";
        return field;
    }

    // Past the end this gives NUL, which matches no delimiter, so callers need no bounds check.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    std::string where() const { return "at byte " + std::to_string(at_) + ": "; }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

Document read(std::string_view text) { return Reader(text).readAll(); }

std::vector<std::string> column(const Document& doc, std::string_view header) {
    std::vector<std::string> fields;
    if (doc.records.empty()) return fields;
    const Record& names = doc.records.front();
    const auto found = std::find(names.begin(), names.end(), header);
    if (found == names.end()) return fields;
    const auto at = static_cast<size_t>(found - names.begin());
    // A record too short for the column gives an empty string, so result r - 1 still belongs to
    // record r.
    for (size_t r = 1; r < doc.records.size(); ++r)
        fields.push_back(at < doc.records[r].size() ? doc.records[r][at] : std::string());
    return fields;
}

}  // namespace csv
