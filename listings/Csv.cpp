// CSV output of a table.
#include <ostream>

#include "listings/Table.h"

namespace orbitax {

std::string csvField(const std::string& field) {
    // Blanks, semicolons and empty fields go out bare; 5" dish becomes "5"" dish".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void writeCsvRecord(const std::vector<std::string>& fields, std::ostream& out) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << ',';
        const std::string field = csvField(fields[i]);
        // Unformatted output: a width or fill set on the stream would pad a field sent with <<.
        out.write(field.data(), static_cast<std::streamsize>(field.size()));
    }
    // The stream must not translate line ends, or this LF would gain a second CR.
    out << "\r\n";
}

void writeCsv(const Table& table, std::ostream& out) {
    std::vector<std::string> header;
    for (const Column& column : table.columns) header.push_back(column.csvName);
    writeCsvRecord(header, out);
    table.rows([&](const std::vector<std::string>& row) { writeCsvRecord(row, out); });
}

}  // namespace orbitax
