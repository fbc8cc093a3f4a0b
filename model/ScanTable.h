// DVB-S initial tuning files, as Debian's dtv-scan-tables installs them in /usr/share/dvb/dvb-s: the
// "dvbv5" form ([name] sections of KEY = VALUE lines) and the older one-line form
// ("S freq pol sr [fec [rolloff [modulation]]]"). Each file describes the transponders of one satellite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ReceiverRules.h"

// One transponder as the file gives it, with its system, FEC and polarisation already in the codes of a
// scan-transponder entry. Frequency and symbol rate keep the file's units, so that a value far out of the
// receiver's range is still shown as the file wrote it.
struct ScanTableEntry {
    unsigned line = 0;          // where its section or its line starts, from 1
    uint64_t frequencyKhz = 0;  // satellite tuning files give kHz
    uint64_t symbolRate = 0;    // symbols per second
    uint8_t polarisation = 0;   // 0 horizontal (or left circular), 1 vertical (or right circular)
    uint8_t system = SystemDvbS;
    // Why the receiver has no system code for the file's delivery system and modulation ("16APSK",
    // "delivery system ISDBS"); empty when `system` holds one.
    std::string unheldSystem;
    uint8_t fec = FecCodeAuto;  // a rate without a code of its own is left to the receiver's search
    uint8_t pilot = 0;          // 1 on

    bool held() const { return unheldSystem.empty(); }
    uint64_t frequencyMhz() const { return frequencyKhz / 1000; }  // kHz below a whole MHz are dropped
    uint64_t symbolRateKs() const { return symbolRate / 1000; }    // as are symbols below a whole kS/s
};

// A line that is no part of a tuning file, or a transponder that lacks what it needs.
struct ScanTableProblem {
    unsigned line = 0;  // from 1
    std::string reason;
    bool operator==(const ScanTableProblem&) const = default;
};

struct ScanTable {
    std::vector<ScanTableEntry> entries;  // in file order
    std::vector<ScanTableProblem> problems;
};

// Every transponder of the text and every line it cannot make sense of. A transponder with a problem
// (a number that is not one, an unknown polarisation, a missing frequency) is left out of the entries.
ScanTable ParseScanTable(std::string_view text);

// A value of a transponder file inside a message: quoted, cut short, and with bytes that would garble a
// terminal replaced. The tuning-file and satellites.xml readers quote alike.
std::string QuotedFileValue(std::string_view value);

// A tuning file larger than this is not one: the largest of the package holds some 30 KB.
inline constexpr std::size_t MaxScanTableBytes = std::size_t{1} << 20;

struct ScanTableFile {
    ScanTable table;
    std::string error;  // why the file could not be read at all ("it is a folder", the system's reason)
    bool ok() const { return error.empty() && table.problems.empty(); }
};

inline constexpr const char* ScanTableTooLarge = "it is larger than 1 MiB, which no tuning file is";

// The bytes of a regular file of at most `limit` bytes into `text`; else the reason there are none (the
// system's, "it is a folder", or `tooLarge`). A FIFO or a device is never read, so it cannot hold up the
// caller.
std::string ReadTransponderText(const std::string& path, std::size_t limit, const std::string& tooLarge,
                                std::string& text);

// Reads and parses the file. Only a regular file is opened, so a FIFO or a device cannot hold up the
// caller.
ScanTableFile ReadScanTableFile(const std::string& path);

// The folder where Debian's dtv-scan-tables puts the DVB-S tuning files, or an empty string when none is
// installed.
std::string InstalledScanTableFolder();

// "Eutelsat5_5.0W:12: reason", the form compilers use, so that editors can jump to the line.
std::string ScanTableProblemText(std::string_view file, const ScanTableProblem& problem);
