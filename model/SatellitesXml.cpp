// Reading satellites.xml: a strict reader of the XML subset the form uses, then the sats and their
// transponders in the codes of a scan-transponder entry.
#include "model/SatellitesXml.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Each byte of 0x80 and up counts as a name character, so a non-ASCII letter in UTF-8 or Latin-1
// passes without being decoded. The cast matters because plain char may be signed, and such bytes
// would then compare as negative.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Only the view is narrowed; the result still points into the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The whole trimmed text has to be the number: "27500x" gives none, as do an empty text and a
// value too large for T. std::from_chars skips no leading blanks and takes no "+", hence the trim
// first. A minus sign is accepted only when T is signed.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
    text = trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The first byte carries the length mark and the top bits, each further byte six bits more. U+20AC
// takes the three byte branch: 0xE0 | 2, 0x80 | 2, 0x80 | 0x2C, which is E2 82 AC. The last branch
// expects c to be at most 0x10FFFF, as characterReference ensures.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character a numeric reference names ("#38", "#x26"); none for a number that names no character.
std::optional<uint32_t> characterReference(std::string_view ref) {
    // The text must start with "#", which entity checks before calling. "#x26" leaves the digits
    // "26" to be read in base 16, "#38" leaves "38" for base 10, and both give 38. A lone "#"
    // leaves no digits and so gives none.
    const bool hex = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X');
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    uint32_t c = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), c, hex ? 16 : 10);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // Zero, numbers beyond the Unicode range and the surrogates D800 to DFFF are refused before
    // they can reach appendUtf8.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

// The name is a view into the file's text, but the value has to be a string of its own, since
// entities and Latin-1 bytes change while it is decoded.
struct Attribute {
    std::string_view name;
    std::string value;
    unsigned line = 0;
};

// The name views the text being read, so a tag must not be used after that text is gone. One Tag
// is refilled for each call of next, which also ends the life of the previous tag's attributes.
struct Tag {
    enum Kind { Start, End, Finished } kind = Finished;
    std::string_view name;
    unsigned line = 0;
    bool empty = false;  // <name .../>
    std::vector<Attribute> attributes;
};

// The tags of the text in order, with the line each starts on; text between them may only be blanks,
// comments and (first of all) the XML declaration. The first fault ends the reading.
class XmlTags {
  public:
    explicit XmlTags(std::string_view text) : text_(text) {
        // Editors on some systems start a UTF-8 file with a byte order mark.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        // The blank after "<?xml" is required so that a longer name such as "<?xml-stylesheet" is
        // not taken for the declaration. A declaration that does not stand at the very start, or
        // right after the byte order mark, is left for next to refuse.
        if (text_.substr(at_).starts_with("<?xml") && text_.size() > at_ + 5 && isBlank(text_[at_ + 5])) {
            const std::size_t start = at_;
            skipPast("?>", "the XML declaration is never closed");
            // The fault may already be set here, in the constructor; next then returns false on
            // its first call, and the caller finds the reason through fault.
            if (!fault_) readEncoding(text_.substr(start, at_ - start));
        }
    }

    // False at the end of the text and after a fault.
    bool next(Tag& tag) {
        // Only a comment leads to another round. Everything else that starts with "<" either
        // becomes a tag or ends the reading.
        while (!fault_) {
            skipBlanksAndText();
            if (fault_) return false;
            if (at_ >= text_.size()) {
                tag.kind = Tag::Finished;
                return false;
            }
            const std::string_view rest = text_.substr(at_);
            // This test has to come before the one for "<!", which would otherwise refuse comments
            // too.
            if (rest.starts_with("<!--")) {
                skipPast("-->", "the comment is never closed");
            } else if (rest.starts_with("<?")) {
                return fail(lineOf(at_),
                            "a processing instruction (\"<?\") is no part of satellites.xml, and "
                            "the XML declaration stands only at the start");
            } else if (rest.starts_with("<!")) {
                return fail(lineOf(at_),
                            "markup " + QuotedFileValue(rest.substr(0, 9)) + " is no part of satellites.xml");
            } else {
                return readTag(tag);
            }
        }
        // Reached when a comment was never closed: skipPast has set the fault and the loop
        // condition stops.
        return false;
    }

    // The count goes on from the last position asked for, so asking in ascending order walks the
    // text once in all. A smaller position is still answered rightly, but at the price of counting
    // again from the start.
    unsigned lineOf(std::size_t position) {
        if (position < counted_) {
            counted_ = 0;
            line_ = 1;
        }
        // For "a\r\nb" and position 3, the CR is passed over because an LF follows it, and the LF
        // raises the line to 2.
        for (; counted_ < position && counted_ < text_.size(); ++counted_) {
            const char c = text_[counted_];
            // CR LF, LF and a lone CR each end a line.
            if (c == '\n' || (c == '\r' && (counted_ + 1 >= text_.size() || text_[counted_ + 1] != '\n')))
                ++line_;
        }
        return line_;
    }
    unsigned endLine() { return lineOf(text_.size()); }

    bool failed() const { return fault_.has_value(); }
    const std::optional<ScanTableProblem>& fault() const { return fault_; }

  private:
    // Keeps the first fault and ignores later ones. It returns false so that a reading method can
    // record the fault and give up in one statement.
    bool fail(unsigned line, std::string reason) {
        if (!fault_) fault_ = ScanTableProblem{line, std::move(reason)};
        return false;
    }

    void skipPast(std::string_view end, const char* unclosed) {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string_view::npos) {
            fail(lineOf(at_), unclosed);
            // With nothing left to read, no later step can take the inside of the unclosed part
            // for tags.
            at_ = text_.size();
            return;
        }
        at_ = found + end.size();
    }

    // Text between tags is garbage unless it is blank; a tuning file's line is the commonest.
    void skipBlanksAndText() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '<') ++at_;
        const std::string_view between = text_.substr(start, at_ - start);
        std::size_t first = 0;
        while (first < between.size() && isBlank(between[first])) ++first;
        // The line reported is that of the first character that is not blank, not that of the end
        // of the previous tag, which may lie many lines above.
        if (first < between.size())
            fail(lineOf(start + first),
                 "text " + QuotedFileValue(trim(between)) + " is no part of satellites.xml");
    }

    // Gives an empty name and leaves at_ where it was when no name starts here; readTag relies on
    // both for its message.
    std::string_view name() {
        const std::size_t start = at_;
        if (at_ < text_.size() && isNameStart(text_[at_]))
            while (at_ < text_.size() && isNameChar(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    // Tells whether a blank was passed, which readTag needs to insist on a gap before each
    // attribute.
    bool skipBlanks() {
        const std::size_t start = at_;
        while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
        return at_ > start;
    }

    // Expects at_ on the "<". On success at_ stands just behind the ">", ready for the next call.
    bool readTag(Tag& tag) {
        const unsigned line = lineOf(at_);
        // The attributes' room is kept from tag to tag: most tags of a file are alike.
        tag.attributes.clear();
        tag.empty = false;
        tag.line = line;
        ++at_;  // '<'
        const bool end = at_ < text_.size() && text_[at_] == '/';
        if (end) ++at_;
        tag.kind = end ? Tag::End : Tag::Start;
        tag.name = name();
        // As an empty name moved nothing, stepping back one or two characters makes the excerpt
        // begin at the "<" again.
        if (tag.name.empty())
            return fail(line,
                        "\"<\" opens no tag: " + QuotedFileValue(text_.substr(at_ - (end ? 2 : 1), 12)));
        // Messages are made only on a fault: a file has tens of thousands of tags.
        const auto shown = [&tag] { return shownTag(tag); };
        for (;;) {
            const bool spaced = skipBlanks();
            if (at_ >= text_.size()) return fail(line, "the tag " + shown() + " is never closed");
            const char c = text_[at_];
            if (c == '>') {
                ++at_;
                return true;
            }
            // An end tag skips this branch, so "</sat/>" is reported below as holding more than
            // its name.
            if (!end && c == '/') {
                if (at_ + 1 >= text_.size() || text_[at_ + 1] != '>')
                    return fail(lineOf(at_), "\"/\" in the tag " + shown() + " is not followed by \">\"");
                at_ += 2;
                tag.empty = true;
                return true;
            }
            if (end) return fail(lineOf(at_), "the end tag " + shown() + " holds more than its name");
            // The missing gap in a="1"b="2" is caught here: after the first value no blank was
            // passed, so spaced is false although "b" could start a name.
            if (!spaced || !isNameStart(c))
                return fail(lineOf(at_), "the tag " + shown() + " has a bad attribute at " +
                                             QuotedFileValue(text_.substr(at_, 12)));
            if (!readAttribute(tag)) return false;
        }
    }

    static std::string shownTag(const Tag& tag) {
        return (tag.kind == Tag::End ? "</" : "<") + std::string(tag.name) + ">";
    }

    bool readAttribute(Tag& tag) {
        Attribute a;
        a.line = lineOf(at_);
        a.name = name();
        // Builds the start of a message on demand. It reads the attribute by reference, so it must
        // not be called after that attribute has been moved into the tag.
        const auto which = [&tag, &a] {
            return "the attribute " + std::string(a.name) + " of " + shownTag(tag);
        };
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] != '=')
            return fail(a.line, which() + " has no \"=\" and value");
        ++at_;
        skipBlanks();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
            return fail(lineOf(at_), which() + " has a value without quotes");
        const char quote = text_[at_++];
        // Only the same kind of quote closes the value, so a value in double quotes may hold
        // single ones and the other way round.
        const std::size_t close = text_.find(quote, at_);
        if (close == std::string_view::npos)
            return fail(a.line, which() + " has a value that is never closed");
        // The value's offset in the whole text goes along, so that a fault inside a value of
        // several lines is reported on its own line.
        if (!decodeValue(text_.substr(at_, close - at_), at_, which, a.value)) return false;
        at_ = close + 1;
        for (const Attribute& earlier : tag.attributes)
            if (earlier.name == a.name) return fail(a.line, which() + " is given twice");
        tag.attributes.push_back(std::move(a));
        return true;
    }

    template <class Which>
    bool decodeValue(std::string_view raw, std::size_t start, const Which& which, std::string& value) {
        // A Latin-1 file never takes this shortcut, since its bytes of 0x80 and up have to be
        // rewritten one by one.
        if (raw.find_first_of("&<") == std::string_view::npos && !latin1_) {  // nearly every value
            value.assign(raw);
            return true;
        }
        value.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '<') return fail(lineOf(start + i), which() + " holds a \"<\"");
            if (c != '&') {
                appendByte(value, c);
                continue;
            }
            // In "A&amp;B" the "&" is at 1 and the semicolon at 5, so ref is "amp" and the value
            // becomes "A&B". A bare "&" is a fault, whether no semicolon follows or the text up to
            // the next one names no entity.
            const std::size_t semicolon = raw.find(';', i);
            const std::string_view ref = semicolon == std::string_view::npos
                                             ? raw.substr(i + 1)
                                             : raw.substr(i + 1, semicolon - i - 1);
            if (semicolon == std::string_view::npos || !entity(ref, value))
                return fail(lineOf(start + i),
                            which() + " holds an unknown entity " + QuotedFileValue(raw.substr(i, 12)));
            // The loop's own step then moves past the semicolon. Decoded characters are not looked
            // at again, so "&amp;lt;" yields the text "&lt;" and not "<".
            i = semicolon;
        }
        return true;
    }

    // Nothing is appended to the value unless the reference is known, and the return value says
    // which it was.
    static bool entity(std::string_view ref, std::string& value) {
        static constexpr std::array<std::pair<std::string_view, char>, 5> Named{
            {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
        for (const auto& [entityName, c] : Named)
            if (ref == entityName) {
                value.push_back(c);
                return true;
            }
        if (!ref.starts_with('#')) return false;
        const std::optional<uint32_t> c = characterReference(ref);
        // The number is a Unicode one whatever encoding the file declares, so it goes straight to
        // UTF-8 and not through appendByte.
        if (c) appendUtf8(value, *c);
        return c.has_value();
    }

    // Files of older tools declare Latin-1; their names are made UTF-8 as those of the others are.
    void readEncoding(std::string_view declaration) {
        const std::size_t at = declaration.find("encoding");
        // Without an encoding the bytes are kept as they are, just as for a declared UTF-8.
        if (at == std::string_view::npos) return;
        const std::size_t open = declaration.find_first_of("\"'", at);
        // A missing opening quote is passed on as npos, so the single test below covers both a
        // missing opening and a missing closing quote.
        const std::size_t close =
            open == std::string_view::npos ? open : declaration.find(declaration[open], open + 1);
        if (close == std::string_view::npos) {
            fail(lineOf(0), "the XML declaration has a bad encoding");
            return;
        }
        std::string name(declaration.substr(open + 1, close - open - 1));
        // Only ASCII letters are raised, enough for "iso-8859-1" and "utf-8" to match the names
        // below.
        for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (name == "ISO-8859-1" || name == "LATIN1" || name == "ISO_8859-1" || name == "LATIN-1")
            latin1_ = true;
        else if (name != "UTF-8" && name != "UTF8" && name != "US-ASCII" && name != "ASCII")
            fail(lineOf(0), "the encoding " + QuotedFileValue(name) + " is none of UTF-8 and ISO-8859-1");
    }

    // A Latin-1 byte has the same number as its Unicode character, so 0xE9 becomes C3 A9. Without
    // the cast to unsigned char a signed char would be widened to a huge number.
    void appendByte(std::string& value, char c) const {
        if (latin1_ && static_cast<unsigned char>(c) >= 0x80)
            appendUtf8(value, static_cast<unsigned char>(c));
        else
            value.push_back(c);
    }

    std::string_view text_;
    // Settled in the constructor, before any attribute is decoded.
    bool latin1_ = false;
    std::size_t at_ = 0;
    // How far lineOf has counted; line_ is the line of that position, so the two must change
    // together.
    std::size_t counted_ = 0;
    unsigned line_ = 1;
    std::optional<ScanTableProblem> fault_;
};

// The pointer leads into the tag's own list and is good only until the tag is refilled. It is null
// when the attribute is missing.
const Attribute* find(const Tag& tag, std::string_view name) {
    for (const Attribute& a : tag.attributes)
        if (a.name == name) return &a;
    return nullptr;
}

// A code attribute: the number and its meaning, when the file gave one of the accepted codes.
template <std::size_t N>
struct CodeTable {
    std::array<std::pair<unsigned, uint8_t>, N> codes;
    const char* accepted;  // for the message
    // None for a number that is not in the table, which the caller turns into a message with the
    // accepted text; that text is written by hand and has to follow any change of the codes.
    std::optional<uint8_t> of(unsigned code) const {
        for (const auto& [number, meaning] : codes)
            if (number == code) return meaning;
        return std::nullopt;
    }
};

enum Modulation : uint8_t { ModAuto, ModQpsk, Mod8psk, Mod16qam, Mod16apsk, Mod32apsk };

// Circular polarisation shares the values of linear: left becomes 0 like horizontal, right 1 like
// vertical, and the entry does not tell them apart.
constexpr CodeTable<4> PolarisationCodes{
    {{{0, 0}, {1, 1}, {2, 0}, {3, 1}}},
    "0 (horizontal), 1 (vertical), 2 (circular left), 3 (circular right)"};
// 0, 10 and 15 all end as FecCodeAuto, while 11 to 14 are refused.
constexpr CodeTable<12> FecCodes{{{{0, FecCodeAuto},
                                   {1, FecCode12},
                                   {2, FecCode23},
                                   {3, FecCode34},
                                   {4, FecCode56},
                                   {5, FecCode78},
                                   {6, FecCode89},
                                   {7, FecCode35},
                                   {8, FecCode45},
                                   {9, FecCode910},
                                   {10, FecCodeAuto},
                                   {15, FecCodeAuto}}},
                                 "0 to 10 and 15"};
constexpr CodeTable<2> SystemCodes{{{{0, 0}, {1, 1}}}, "0 (DVB-S), 1 (DVB-S2)"};
constexpr CodeTable<6> ModulationCodes{
    {{{0, ModAuto}, {1, ModQpsk}, {2, Mod8psk}, {3, Mod16qam}, {4, Mod16apsk}, {5, Mod32apsk}}},
    "0 (auto), 1 (QPSK), 2 (8PSK), 3 (16QAM), 4 (16APSK), 5 (32APSK)"};
// An automatic pilot is stored as 0, the same as off.
constexpr CodeTable<3> PilotCodes{{{{0, 0}, {1, 1}, {2, 0}}}, "0 (off), 1 (on), 2 (auto)"};

// As the tuning-file import decides: the list knows DVB-S with QPSK and DVB-S2 with QPSK or 8PSK, and
// 8PSK alone implies DVB-S2.
void setSystem(ScanTableEntry& e, uint8_t system2, uint8_t modulation) {
    // These modulations only set unheldSystem and leave system at its default. The entry is still
    // added to the sat's table, so whoever uses it has to look at unheldSystem first.
    switch (modulation) {
        case Mod16qam: e.unheldSystem = "16QAM"; return;
        case Mod16apsk: e.unheldSystem = "16APSK"; return;
        case Mod32apsk: e.unheldSystem = "32APSK"; return;
        default: break;
    }
    // System 0 with modulation 2 gives SystemDvbS28psk. System 1 with modulation 1 gives
    // SystemDvbS2Qpsk, but with modulation 0 (auto) it gives SystemDvbS28psk. System 0 with auto
    // or QPSK gives SystemDvbS.
    if (modulation == Mod8psk)
        e.system = SystemDvbS28psk;
    else if (system2)
        e.system = modulation == ModQpsk ? SystemDvbS2Qpsk : SystemDvbS28psk;
    else
        e.system = SystemDvbS;
}

// The sats and transponders of the tags, checked for their place: <satellites> holds <sat>s, which hold
// empty <transponder>s.
class SatellitesXmlParser {
  public:
    explicit SatellitesXmlParser(std::string_view text) : tags_(text) {}

    // Can be called only once, as the result is moved out at the end. Sats read before a fault
    // stay in the result, with the fault added to the problems of the file.
    SatellitesXml parse() {
        Tag tag;
        while (tags_.next(tag) && place(tag)) {
        }
        // The loop ends at the first fault of either kind. An unclosed element or a missing root
        // is therefore reported only when the text was read to its end without one.
        if (tags_.failed())
            xml_.problems.push_back(*tags_.fault());
        else if (!fault_ && depth_ > 0)
            problem(openLines_[depth_ - 1], "<" + std::string(Open[depth_ - 1]) + "> is never closed");
        else if (!fault_ && !rootSeen_)
            problem(tags_.endLine(), "the file has no <satellites> element");
        if (fault_) xml_.problems.push_back(*fault_);
        return std::move(xml_);
    }

  private:
    // Indexed by depth_: Open[depth_] is the one element that may start now, Open[depth_ - 1] the
    // innermost one still open.
    static constexpr std::array<std::string_view, 3> Open{"satellites", "sat", "transponder"};

    // For faults of structure, which end the reading. Faults in the values of a sat or transponder
    // go through satProblem instead and let it continue.
    bool problem(unsigned line, std::string reason) {
        if (!fault_) fault_ = ScanTableProblem{line, std::move(reason)};
        return false;
    }

    bool place(const Tag& tag) {
        if (tag.kind == Tag::End) return close(tag);
        if (depth_ == 0 && rootSeen_)
            return problem(tag.line, "<" + std::string(tag.name) + "> stands after the end of <satellites>");
        // Has to come before Open[depth_] is read, as a depth of 3 is past the end of that array.
        if (depth_ >= Open.size())
            return problem(
                tag.line, "<" + std::string(tag.name) + "> stands inside <transponder>, which holds nothing");
        if (tag.name != Open[depth_]) return misplaced(tag);
        if (depth_ == 0) rootSeen_ = true;
        if (depth_ == 1) startSat(tag);
        if (depth_ == 2) transponder(tag);
        // An empty tag opens nothing and expects no end tag, so after <transponder .../> the depth
        // is still 2. A transponder written with a separate end tag goes to 3 and back.
        if (!tag.empty) openLines_[depth_++] = tag.line;
        return true;
    }

    bool misplaced(const Tag& tag) {
        const std::string element = "<" + std::string(tag.name) + ">";
        const std::string expected = "<" + std::string(Open[depth_]) + ">";
        if (depth_ == 0)
            return problem(tag.line, "the file's first element is " + element + ", not " + expected);
        return problem(tag.line, element + " stands inside <" + std::string(Open[depth_ - 1]) +
                                     ">, where only " + expected + " may");
    }

    bool close(const Tag& tag) {
        if (depth_ == 0) return problem(tag.line, "</" + std::string(tag.name) + "> closes no open element");
        const std::string_view open = Open[depth_ - 1];
        // With <satellites> and <sat> open, "</satellites>" is refused here, and the message names
        // the line on which the <sat> began.
        if (tag.name != open)
            return problem(tag.line, "</" + std::string(tag.name) + "> does not close <" + std::string(open) +
                                         "> of line " + std::to_string(openLines_[depth_ - 1]));
        --depth_;
        return true;
    }

    // The sat is added even when its position is missing or bad, because the transponders that
    // follow are put into the last sat of the list.
    void startSat(const Tag& tag) {
        SatellitesXmlSat sat;
        sat.line = tag.line;
        if (const Attribute* name = find(tag, "name")) sat.name = name->value;
        const Attribute* position = find(tag, "position");
        if (!position) {
            // "192" is 19.2 degrees. "19.2" is refused, since the number ends at the point and
            // text is left over.
            satProblem(sat, tag.line, "the sat has no position");
        } else if (const auto tenths = wholeNumber<int64_t>(position->value); !tenths) {
            satProblem(
                sat, position->line,
                "position " + QuotedFileValue(position->value) + " is no number of tenths of a degree");
        } else if (*tenths < -MaxPositionTenths || *tenths > MaxPositionTenths) {
            // The limits in this message are written out by hand and have to follow
            // MaxPositionTenths.
            satProblem(
                sat, position->line,
                "position " + std::to_string(*tenths) + " is outside -1800 to 1800 tenths of a degree");
        } else {
            sat.position = static_cast<int>(*tenths);
        }
        xml_.sats.push_back(std::move(sat));
    }

    static void satProblem(SatellitesXmlSat& sat, unsigned line, std::string reason) {
        sat.table.problems.push_back({line, std::move(reason)});
    }

    // A missing attribute is reported on the tag's line, a bad value on the attribute's own line,
    // which may differ when a tag spans several lines.
    template <class T>
    std::optional<T> number(SatellitesXmlSat& sat, const Tag& tag, const char* name, const char* unit) {
        const Attribute* a = find(tag, name);
        if (!a) {
            satProblem(sat, tag.line, std::string("the transponder has no ") + name);
            return std::nullopt;
        }
        const auto value = wholeNumber<T>(a->value);
        if (!value)
            satProblem(sat, a->line,
                       std::string(name) + " " + QuotedFileValue(a->value) + " is no number of " + unit);
        return value;
    }

    // A code attribute's meaning; its default when it is missing, none after a fault.
    template <std::size_t N>
    std::optional<uint8_t> code(SatellitesXmlSat& sat, const Tag& tag, const char* name,
                                const CodeTable<N>& table, std::optional<uint8_t> missing) {
        const Attribute* a = find(tag, name);
        if (!a) {
            // An empty default marks the attribute as required. With a default, a missing
            // attribute is no fault, but a bad value still is: it is never replaced by the
            // default.
            if (!missing) satProblem(sat, tag.line, std::string("the transponder has no ") + name);
            return missing;
        }
        const auto number = wholeNumber<unsigned>(a->value);
        const std::optional<uint8_t> meaning = number ? table.of(*number) : std::nullopt;
        if (!meaning)
            satProblem(sat, a->line,
                       std::string(name) + " " + QuotedFileValue(a->value) + " is none of " + table.accepted);
        return meaning;
    }

    void transponder(const Tag& tag) {
        // There is a last sat here: place calls this only at depth 2, which is reached only after
        // startSat has added one.
        SatellitesXmlSat& sat = xml_.sats.back();
        // In the order the tuning file's S line gives them, then the rest.
        const auto khz = number<uint64_t>(sat, tag, "frequency", "kHz");
        const auto rate = number<uint64_t>(sat, tag, "symbol_rate", "symbols per second");
        const auto polarisation = code(sat, tag, "polarization", PolarisationCodes, std::nullopt);
        const auto fec = code(sat, tag, "fec_inner", FecCodes, uint8_t{FecCodeAuto});
        const auto system2 = code(sat, tag, "system", SystemCodes, uint8_t{0});
        const auto modulation = code(sat, tag, "modulation", ModulationCodes, uint8_t{ModAuto});
        const auto pilot = code(sat, tag, "pilot", PilotCodes, uint8_t{0});
        // All seven attributes are read before this test, so each bad one gets its own problem. A
        // transponder with any fault is left out as a whole, and the reading goes on with the
        // next.
        if (!khz || !rate || !polarisation || !fec || !system2 || !modulation || !pilot) return;
        ScanTableEntry e;
        e.line = tag.line;
        e.frequencyKhz = *khz;
        e.symbolRate = *rate;
        e.polarisation = *polarisation;
        e.fec = *fec;
        e.pilot = *pilot;
        setSystem(e, *system2, *modulation);
        sat.table.entries.push_back(std::move(e));
    }

    XmlTags tags_;
    SatellitesXml xml_;
    // From 0, outside the root, to 3, inside a transponder. Only the entries of openLines_ below
    // it mean anything.
    std::size_t depth_ = 0;
    std::array<unsigned, 3> openLines_{};
    bool rootSeen_ = false;
    std::optional<ScanTableProblem> fault_;
};

}  // namespace

SatellitesXml ParseSatellitesXml(std::string_view text) { return SatellitesXmlParser(text).parse(); }

// A quick look at the first character that is not blank, not a check of the content: any text
// starting with "<" passes and may still fail in ParseSatellitesXml. An empty or blank text is
// refused.
bool IsSatellitesXmlText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    for (char c : text)
        if (!isBlank(c)) return c == '<';
    return false;
}

// Gives an index into xml.sats, and none both when no sat has the position and when several do, so
// the caller never gets an arbitrary one of them.
std::optional<std::size_t> SatAtPosition(const SatellitesXml& xml, int position) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < xml.sats.size(); ++i) {
        if (xml.sats[i].position != position) continue;
        if (found) return std::nullopt;
        found = i;
    }
    return found;
}
