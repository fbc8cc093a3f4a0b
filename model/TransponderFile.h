// A file of transponders for the import into a satellite's list, in either form the import reads: a DVB-S
// tuning file (one satellite) or satellites.xml (many). The form is told from the content, not the name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/SatellitesXml.h"
#include "model/ScanTable.h"

enum class TransponderFileForm { TuningFile, SatellitesXml };

// A satellites.xml of every satellite in orbit holds a few MB; one larger than this is none.
inline constexpr std::size_t MaxSatellitesXmlBytes = std::size_t{32} << 20;

struct TransponderFile {
    std::string error;  // why the file could not be read at all
    TransponderFileForm form = TransponderFileForm::TuningFile;
    ScanTable table;           // a tuning file's transponders and problems
    SatellitesXml satellites;  // a satellites.xml's sats, or what makes it none
};

TransponderFile ParseTransponderText(std::string_view text);
// Reads the file (a regular one only) and parses it in its form.
TransponderFile ReadTransponderFile(const std::string& path);
