// The satellites.xml form of transponder lists, which many receivers and editors read: one file for many
// satellites,
//   <satellites><sat name="..." position="192" flags="0"><transponder frequency="11494000"
//   symbol_rate="22000000" polarization="0" fec_inner="2" system="1" modulation="2"/>...</sat></satellites>
// with frequencies in kHz, symbol rates in symbols per second and positions in tenths of a degree, west
// negative. The reader is a small strict one for this subset of XML: elements, attributes in either quote
// style, comments, the XML declaration, and the entities &amp; &lt; &gt; &quot; &apos; and &#N; &#xH;. The
// text is UTF-8, or ISO-8859-1 when the declaration says so.
//
// The codes it accepts, and what the tuning-file import would make of the same transponder:
//   polarization  0 horizontal, 1 vertical, 2 circular left (as horizontal), 3 circular right (as vertical)
//   fec_inner     0 auto, 1 1/2, 2 2/3, 3 3/4, 4 5/6, 5 7/8, 6 8/9, 7 3/5, 8 4/5, 9 9/10, 10 6/7 and
//                 15 none; 6/7 and none have no code of the receiver and are left to its search (auto)
//   system        0 DVB-S, 1 DVB-S2; missing: 0
//   modulation    0 auto, 1 QPSK, 2 8PSK, 3 16QAM, 4 16APSK, 5 32APSK; missing: 0. The receiver holds QPSK
//                 and 8PSK only; auto is QPSK under DVB-S and 8PSK under DVB-S2, and 8PSK implies DVB-S2
//   pilot         0 off, 1 on, 2 auto (as off); missing: off
// Other attributes (flags, inversion, rolloff, the stream ids) are read as XML and otherwise left alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ScanTable.h"

struct SatellitesXmlSat {
    unsigned line = 0;            // of its start tag, from 1
    std::string name;             // as the file gives it (UTF-8), entities resolved
    std::optional<int> position;  // tenths of a degree, east positive; none when it is missing or bad
    ScanTable table;              // its transponders, and the faults of its own attributes and entries
};

struct SatellitesXml {
    std::vector<SatellitesXmlSat> sats;  // in file order
    // What makes the text no satellites.xml (an unclosed tag, a bad attribute, garbage). The reader stops
    // at the first, so there is at most one, and nothing of such a file is imported.
    std::vector<ScanTableProblem> problems;
};

SatellitesXml ParseSatellitesXml(std::string_view text);

// Whether the text is in this form rather than a tuning file's: its first character that is no blank
// (after a byte order mark) opens a tag, which no line of a tuning file does.
bool IsSatellitesXmlText(std::string_view text);

// The one sat of the file at that position (tenths, east positive); none when no sat or several stand
// there.
std::optional<std::size_t> SatAtPosition(const SatellitesXml& xml, int position);
