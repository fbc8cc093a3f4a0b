// A strict reader of RFC 4180 CSV for tests that read back what was exported: every record ends with
// CR LF, a field is either bare or quoted, and a quote inside a quoted field is doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace csv {

using Record = std::vector<std::string>;

struct Document {
    std::vector<Record> records;
    std::string error;  // empty when the whole text was well-formed; then records hold all of it
};

Document read(std::string_view text);

// The fields of one column, by its header name, from the second record on; empty when there is none.
std::vector<std::string> column(const Document& doc, std::string_view header);

}  // namespace csv
