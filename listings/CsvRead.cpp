/*
 * Splits CSV text into records in one forward pass. The separator is settled first, then one
 * position and one line counter are shared by all the parsing steps: a record collects fields, and
 * a field that opens with a quote is read by its own routine. The first error ends the pass; the
 * records completed before it stay in the result, so a caller has to look at the error first.
 */
#include "listings/CsvRead.h"

namespace orbitax {

namespace {

// A semicolon outside quotes before any comma on the first line: a spreadsheet of a locale whose
// decimal mark is the comma.
char separatorOf(std::string_view text) {
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips this twice, so the text after it still counts as quoted.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ',' || c == '\n') return ',';
        if (c == ';') return ';';
    }
    return ',';
}

class Reader {
  public:
    Reader(std::string_view text, CsvText& out) : Text(text), Out(out), Separator(separatorOf(text)) {}

    void run() {
        while (Pos < Text.size() && Out.error.empty()) record();
    }

  private:
    void record() {
        if (Text[Pos] == '\r' || Text[Pos] == '\n') {  // a blank line holds no record
            endLine(Text[Pos++]);
            return;
        }
        CsvRecord r;
        r.line = Line;
        for (;;) {
            r.fields.push_back(field());
            // A failed field comes back as an empty string, so only the error text tells it from a
            // field that is really empty.
            if (!Out.error.empty()) return;
            if (Pos >= Text.size()) break;
            const char c = Text[Pos++];
            // Another field is read even at the end of the text, so "a," gives two fields, the
            // second empty.
            if (c == Separator) continue;
            endLine(c);
            break;
        }
        Out.records.push_back(std::move(r));
    }

    // Past the LF of a CR LF, or the lone CR or LF just read.
    void endLine(char c) {
        if (c == '\r' && Pos < Text.size() && Text[Pos] == '\n') ++Pos;
        ++Line;
    }

    bool atEnd() const {
        return Pos >= Text.size() || Text[Pos] == Separator || Text[Pos] == '\r' || Text[Pos] == '\n';
    }

    std::string field() {
        if (Pos < Text.size() && Text[Pos] == '"') return quotedField();
        const size_t start = Pos;
        while (!atEnd()) {
            if (Text[Pos] == '"') return fail("a quote inside an unquoted field");
            ++Pos;
        }
        return std::string(Text.substr(start, Pos - start));
    }

    std::string quotedField() {
        const unsigned startLine = Line;
        std::string value;
        ++Pos;
        for (;;) {
            if (Pos >= Text.size()) {
                // Line has moved on with the breaks inside the quotes; the error should name the
                // line of the opening quote.
                Line = startLine;
                return fail("a quoted field that is never closed");
            }
            const char c = Text[Pos++];
            if (c == '"') {
                if (Pos < Text.size() && Text[Pos] == '"') {
                    value += '"';
                    ++Pos;
                    continue;
                }
                if (!atEnd()) return fail("text after the closing quote of a field");
                return value;
            }
            // CR LF counts once, at its LF. The break itself stays in the value unchanged.
            if (c == '\n' || (c == '\r' && (Pos >= Text.size() || Text[Pos] != '\n'))) ++Line;
            value += c;
        }
    }

    std::string fail(const char* why) {
        Out.error = why;
        Out.errorLine = Line;
        return {};
    }

    std::string_view Text;
    CsvText& Out;
    char Separator;
    size_t Pos = 0;
    unsigned Line = 1;
};

}  // namespace

CsvText readCsv(std::string_view text) {
    // Left in place, the mark would make a quoted first field look unquoted, and its quote an
    // error.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    CsvText out;
    Reader(text, out).run();
    return out;
}

}  // namespace orbitax
