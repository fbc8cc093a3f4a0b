// Reading an edited channel export back into a database. Each row finds its channel by the index
// column (while the channel there has the row's service id), else by service id and transponder
// (frequency within MatchToleranceKhz and polarisation). Taken from a row: number, name, ca and the six
// PIDs, and with an optional "favourites" column the indexes (from 0, as `favourites` lists them) of the
// lists that hold the channel, blank-separated. Used only to find the channel: index, service_id,
// frequency_mhz, polarisation. Ignored: row, tp, symbol_rate (a channel row does not retune its transponder).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/ChannelDb.h"

namespace orbitax {

struct ChannelCsvCounts {
    unsigned rows = 0;
    unsigned renumbered = 0, renamed = 0, newPids = 0, newFavourites = 0;
};

struct ChannelCsvResult {
    // The database with every row's values; null when there were errors.
    std::unique_ptr<TChannelDb> db;
    // "FILE:LINE: reason", every one found, in line order.
    std::vector<std::string> errors;
    ChannelCsvCounts counts;
};

// csv is the file's bytes (UTF-8); fileName names it in the errors.
ChannelCsvResult applyChannelCsv(const TChannelDb& db, std::string_view csv, const std::string& fileName);

}  // namespace orbitax
