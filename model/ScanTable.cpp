// Reading DVB-S initial tuning files: both forms, the codes their values map to, and every line that
// makes no sense, with its number.
#include "model/ScanTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool isAnyOf(std::string_view value, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (sameText(value, name)) return true;
    return false;
}

// The whole text as an unsigned number; nothing for signs, trailing junk or overflow.
std::optional<uint64_t> wholeNumber(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One value and the line it stands on.
struct Field {
    std::string_view text;
    unsigned line = 0;
    bool given() const { return line != 0; }
};

// The raw values of one transponder, in whichever form the file gave them. The names are those of
// the dvbv5 keys, so that a message names what the user finds in the file.
struct RawTransponder {
    unsigned line = 0;
    bool legacy = false;
    Field system, frequency, polarisation, symbolRate, fec, modulation, pilot;
};

std::optional<uint8_t> polarisationCode(std::string_view p) {
    if (isAnyOf(p, {"HORIZONTAL", "H", "LEFT", "L"})) return 0;
    if (isAnyOf(p, {"VERTICAL", "V", "RIGHT", "R"})) return 1;
    return std::nullopt;
}

uint8_t fecCode(std::string_view f) { return static_cast<uint8_t>(FecOfText(f).value_or(FecCodeAuto)); }

struct SystemChoice {
    uint8_t code = SystemDvbS;
    std::string unheld;
};

// The list knows DVB-S with QPSK and DVB-S2 with QPSK or 8PSK. An unnamed DVB-S2 modulation is taken
// as 8PSK, the commoner one, and 8PSK alone implies DVB-S2; APSK and anything else has no code.
SystemChoice systemCode(std::string_view system, std::string_view modulation) {
    const bool unnamed = modulation.empty() || sameText(modulation, "AUTO");
    const bool qpsk = sameText(modulation, "QPSK");
    const bool psk8 = isAnyOf(modulation, {"PSK/8", "8PSK"});
    const bool satellite1 = system.empty() || isAnyOf(system, {"DVBS", "S", "S1"});
    const bool satellite2 = isAnyOf(system, {"DVBS2", "S2"});
    if (!satellite1 && !satellite2) return {SystemDvbS, "delivery system " + QuotedFileValue(system)};
    if (isAnyOf(modulation, {"APSK/16", "16APSK"})) return {SystemDvbS, "16APSK"};
    if (isAnyOf(modulation, {"APSK/32", "32APSK"})) return {SystemDvbS, "32APSK"};
    if (!unnamed && !qpsk && !psk8) return {SystemDvbS, "modulation " + QuotedFileValue(modulation)};
    const unsigned code =
        satellite1 ? (psk8 ? SystemDvbS28psk : SystemDvbS) : (qpsk ? SystemDvbS2Qpsk : SystemDvbS28psk);
    return {static_cast<uint8_t>(code), {}};
}

void setField(RawTransponder& raw, std::string_view key, std::string_view value, unsigned line) {
    const Field field{value, line};
    if (sameText(key, "DELIVERY_SYSTEM")) raw.system = field;
    if (sameText(key, "FREQUENCY")) raw.frequency = field;
    if (sameText(key, "POLARIZATION")) raw.polarisation = field;
    if (sameText(key, "SYMBOL_RATE")) raw.symbolRate = field;
    if (sameText(key, "INNER_FEC")) raw.fec = field;
    if (sameText(key, "MODULATION")) raw.modulation = field;
    if (sameText(key, "PILOT")) raw.pilot = field;
}

std::array<std::string_view, 7> splitWords(std::string_view line, std::size_t& count) {
    std::array<std::string_view, 7> words;
    count = 0;
    while (count < words.size()) {
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        if (line.empty()) break;
        std::size_t length = 0;
        while (length < line.size() && !isBlank(line[length])) ++length;
        words[count++] = line.substr(0, length);
        line.remove_prefix(length);
    }
    return words;
}

bool isLegacyStart(std::string_view word) { return isAnyOf(word, {"S", "S1", "S2"}); }

// Walks the text line by line; a section ends at the next "[" line, a transponder line or the end.
class ScanTableParser {
  public:
    ScanTable parse(std::string_view text) {
        // Editors on some systems start a UTF-8 file with a byte order mark.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        // CR LF, LF and a lone CR (an old Mac editor's) each end a line.
        unsigned number = 0;
        while (!text.empty()) {
            const std::size_t end = text.find_first_of("\r\n");
            line(trim(text.substr(0, end)), ++number);
            if (end == std::string_view::npos) break;
            const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crLf ? 2 : 1));
        }
        closeSection();
        // A section's missing fields are found at its end, but belong to its first line.
        std::stable_sort(
            table_.problems.begin(), table_.problems.end(),
            [](const ScanTableProblem& a, const ScanTableProblem& b) { return a.line < b.line; });
        return std::move(table_);
    }

  private:
    void line(std::string_view l, unsigned number) {
        if (l.empty() || l.front() == '#') return;
        if (l.front() == '[') {
            closeSection();
            section_ = RawTransponder{};
            section_->line = number;
            return;
        }
        const std::size_t equals = l.find('=');
        if (equals != std::string_view::npos) {
            if (section_)
                setField(*section_, trim(l.substr(0, equals)), trim(l.substr(equals + 1)), number);
            else
                problem(number, "KEY = VALUE line before the first [section]");
            return;
        }
        std::size_t count = 0;
        const auto words = splitWords(l, count);
        if (!isLegacyStart(words[0])) {
            problem(number, "not a [section], a KEY = VALUE line or an S transponder line");
            return;
        }
        if (count < 4) {
            problem(number, "an S line needs a frequency, a polarisation and a symbol rate");
            return;
        }
        closeSection();
        add(RawTransponder{.line = number,
                           .legacy = true,
                           .system = {words[0], number},
                           .frequency = {words[1], number},
                           .polarisation = {words[2], number},
                           .symbolRate = {words[3], number},
                           .fec = {words[4], number},
                           .modulation = {words[6], number},
                           .pilot = {}});
    }

    void closeSection() {
        if (section_) add(*section_);
        section_.reset();
    }

    void problem(unsigned line, std::string reason) { table_.problems.push_back({line, std::move(reason)}); }

    // The field's line when it was given, else the transponder's (where it is missing).
    std::optional<uint64_t> number(const RawTransponder& raw, const Field& field, const char* key,
                                   const char* legacyName, const char* unit) {
        const char* name = raw.legacy ? legacyName : key;
        if (!field.given()) {
            problem(raw.line, std::string("the section has no ") + name);
            return std::nullopt;
        }
        const auto value = wholeNumber(field.text);
        if (!value)
            problem(field.line,
                    std::string(name) + " " + QuotedFileValue(field.text) + " is no number of " + unit);
        return value;
    }

    void add(const RawTransponder& raw) {
        // In the order the fields stand in an S line.
        const auto khz = number(raw, raw.frequency, "FREQUENCY", "frequency", "kHz");
        std::optional<uint8_t> polarisation;
        const char* polarisationName = raw.legacy ? "polarisation" : "POLARIZATION";
        if (!raw.polarisation.given())
            problem(raw.line, std::string("the section has no ") + polarisationName);
        else if (!(polarisation = polarisationCode(raw.polarisation.text)))
            problem(raw.polarisation.line, std::string(polarisationName) + " " +
                                               QuotedFileValue(raw.polarisation.text) +
                                               " is none of H, V, L, R");
        const auto rate = number(raw, raw.symbolRate, "SYMBOL_RATE", "symbol rate", "symbols per second");
        if (!khz || !rate || !polarisation) return;
        SystemChoice system = systemCode(raw.system.text, raw.modulation.text);
        ScanTableEntry entry;
        entry.line = raw.line;
        entry.frequencyKhz = *khz;
        entry.symbolRate = *rate;
        entry.polarisation = *polarisation;
        entry.system = system.code;
        entry.unheldSystem = std::move(system.unheld);
        entry.fec = fecCode(raw.fec.text);
        entry.pilot = sameText(raw.pilot.text, "ON") ? 1 : 0;
        table_.entries.push_back(std::move(entry));
    }

    ScanTable table_;
    std::optional<RawTransponder> section_;
};

// Closes the descriptor when the reader leaves early.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string systemReason(int error) { return std::strerror(error); }

}  // namespace

std::string QuotedFileValue(std::string_view value) {
    constexpr std::size_t MaxShown = 32;
    std::string text = "\"";
    for (std::size_t i = 0; i < value.size() && i < MaxShown; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        text.push_back(c >= ' ' && c <= '~' ? static_cast<char>(c) : '?');
    }
    if (value.size() > MaxShown) text += "...";
    return text + "\"";
}

std::string ReadTransponderText(const std::string& path, std::size_t limit, const std::string& tooLarge,
                                std::string& text) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return systemReason(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return systemReason(errno);
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if (static_cast<uint64_t>(st.st_size) > limit) return tooLarge;
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // A file that grows while it is read is taken up to its size when it was opened.
    while (done < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemReason(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return {};
}

ScanTable ParseScanTable(std::string_view text) { return ScanTableParser().parse(text); }

ScanTableFile ReadScanTableFile(const std::string& path) {
    ScanTableFile file;
    std::string text;
    file.error = ReadTransponderText(path, MaxScanTableBytes, ScanTableTooLarge, text);
    if (file.error.empty()) file.table = ParseScanTable(text);
    return file;
}

std::string InstalledScanTableFolder() {
    for (const char* folder : {"/usr/share/dvb/dvb-s", "/usr/local/share/dvb/dvb-s"}) {
        struct stat st {};
        if (::stat(folder, &st) == 0 && S_ISDIR(st.st_mode)) return folder;
    }
    return {};
}

std::string ScanTableProblemText(std::string_view file, const ScanTableProblem& problem) {
    return std::string(file) + ":" + std::to_string(problem.line) + ": " + problem.reason;
}
