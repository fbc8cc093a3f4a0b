// Telling the two forms of transponder file apart, and reading either.
#include "model/TransponderFile.h"

TransponderFile ParseTransponderText(std::string_view text) {
    TransponderFile file;
    // Only one of satellites and table is filled; a scan table leaves form at its default.
    if (IsSatellitesXmlText(text)) {
        file.form = TransponderFileForm::SatellitesXml;
        file.satellites = ParseSatellitesXml(text);
    } else {
        file.table = ParseScanTable(text);
    }
    return file;
}

TransponderFile ReadTransponderFile(const std::string& path) {
    std::string text;
    // The form is unknown until the text is read, so the larger limit applies first and the scan
    // table's own limit follows.
    std::string error = ReadTransponderText(path, MaxSatellitesXmlBytes,
                                            "it is larger than 32 MiB, which no satellites.xml is", text);
    // Only satellites.xml may be that large.
    if (error.empty() && text.size() > MaxScanTableBytes && !IsSatellitesXmlText(text))
        error = ScanTableTooLarge;
    // On failure nothing is parsed and only error is filled in.
    if (!error.empty()) {
        TransponderFile file;
        file.error = std::move(error);
        return file;
    }
    return ParseTransponderText(text);
}
