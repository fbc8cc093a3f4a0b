/*
 * Applies an edited channel list in CSV form to a copy of a database, and gives back either the
 * changed copy or the errors found, each with its line. The header fixes where each column stands;
 * then each row is matched to a channel of the unchanged database and its cells are written to the
 * copy. Number clashes are checked only after the last row, as rows may swap numbers. A bad cell
 * does not end the run, so one pass can report many errors, but a single error is enough to
 * withhold the copy.
 */
#include "listings/ChannelCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "listings/CsvRead.h"
#include "listings/Utf8Text.h"
#include "model/ChannelMatch.h"
#include "model/Names.h"

namespace orbitax {

namespace {

// The values index ColumnNames and Positions, so the order here must be that of the names below;
// Cols, kept last, is their count.
enum Col {
    Index,
    ServiceId,
    Frequency,
    Polarisation,
    Number,
    Name,
    Ca,
    Video,
    Audio,
    Ac3,
    Ttx,
    Pcr,
    Pmt,
    Favs,
    Cols
};
// The header texts, compared exactly: a different case or an added blank makes a column unknown.
constexpr std::array<const char*, Cols> ColumnNames{
    "index",     "service_id", "frequency_mhz", "polarisation", "number",  "name",    "ca",
    "video_pid", "audio_pid",  "ac3_pid",       "ttx_pid",      "pcr_pid", "pmt_pid", "favourites"};
// takePids() pairs these by position with its array of record fields, from Ca to Pmt; a change of
// order in one needs the same in the other, or values land in the wrong field.
constexpr std::array<Col, 8> WordCols{Ca, Video, Audio, Ac3, Ttx, Pcr, Pmt, ServiceId};

using Positions = std::array<int, Cols>;  // the field of each column, -1 when the file lacks it

// Errors in the order they are found, which is not line order; result() sorts them. The file name
// is held by reference, so the caller's string must outlive this.
struct Errors {
    const std::string& file;
    std::vector<std::pair<unsigned, std::string>> found;
    void add(unsigned line, std::string why) { found.emplace_back(line, std::move(why)); }
};

// The text must be digits from end to end: "12a" stops before the end, "-1", "+1" and " 1" do not
// start with a digit, and a value beyond 64 bits sets ec. Leading zeros are accepted, so "007" is
// 7.
std::optional<uint64_t> wholeNumber(std::string_view text) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// UTF-8 to the stored Latin-1 bytes; nullopt for a character beyond U+00FF or a control character.
std::optional<std::string> latin1(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const size_t n = utf8CharacterLength(utf8);
        // Characters up to U+00FF take at most two bytes in UTF-8, so a longer one cannot be
        // Latin-1.
        if (n == 0 || n > 2) return std::nullopt;
        const auto b0 = static_cast<uint8_t>(utf8[0]);
        // Two bytes give five and six bits: C3 A9 is (3 << 6) | 0x29 = 0xE9, the Latin-1 e with
        // acute accent.
        const unsigned code = n == 1 ? b0 : ((b0 & 0x1Fu) << 6) | (static_cast<uint8_t>(utf8[1]) & 0x3Fu);
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code > 0xFF) return std::nullopt;
        out += static_cast<char>(code);
        utf8.remove_prefix(n);
    }
    return out;
}

// Good for one run: the errors, counts and Given add up over the rows, and result() gives Out
// away. Rows are matched against Db, not Out, so what one row changes cannot alter which channel a
// later row means.
class Importer {
  public:
    Importer(const TChannelDb& db, const std::string& file)
        : Db(db), Out(std::make_unique<TChannelDb>(db)), Err{file, {}}, Given(db.ChannelCount(), 0) {
        for (unsigned c = 0; c < db.ChannelCount(); ++c) BySid.emplace(db.Channels[c].ServiceId, c);
        Out->SelectView(db.Settings.StartView, 0);  // the copy's view, before any record changes
        // The current channel is stored as a row of the start view, which means nothing once
        // numbers change, so the channel index behind it is kept for keepCurrentChannel().
        Current = Out->ViewChannel(db.CurrentChannel());
    }

    // After a CSV error the header is still checked for missing columns, but header() then returns
    // false and no row is read.
    ChannelCsvResult run(std::string_view csv) {
        const CsvText text = readCsv(csv);
        if (!text.error.empty()) Err.add(text.errorLine, text.error);
        if (text.records.empty() && text.error.empty()) Err.add(1, "the file holds no header line");
        if (!text.records.empty() && header(text.records[0])) {
            for (size_t r = 1; r < text.records.size(); ++r) row(text.records[r]);
            checkNumbers();
        }
        return result();
    }

  private:
    // Unknown columns are ignored, and of two columns with the same name the first counts. Only
    // the five columns tested below are required; index, the PIDs, ca and favourites may be
    // absent. The result is false if there is any error so far, not just one of the header.
    bool header(const CsvRecord& record) {
        Pos.fill(-1);
        for (size_t f = 0; f < record.fields.size(); ++f)
            for (int c = 0; c < Cols; ++c)
                if (record.fields[f] == ColumnNames[c] && Pos[c] < 0) Pos[c] = static_cast<int>(f);
        for (Col c : {Number, Name, ServiceId, Frequency, Polarisation})
            if (Pos[c] < 0)
                Err.add(record.line, std::string("the column \"") + ColumnNames[c] + "\" is missing");
        return Err.found.empty();
    }

    // Null both for a column the file lacks and for a record too short to reach it. The pointer is
    // into the record.
    const std::string* cell(const CsvRecord& r, Col c) const {
        return Pos[c] >= 0 && static_cast<size_t>(Pos[c]) < r.fields.size() ? &r.fields[Pos[c]] : nullptr;
    }

    // Records the error itself, also for a missing cell, so callers need only skip on nullopt; for
    // an optional column they must ask cell() first.
    std::optional<uint64_t> value(const CsvRecord& r, Col c, uint64_t min, uint64_t max) {
        const std::string* text = cell(r, c);
        if (!text) {
            Err.add(r.line, std::string("no ") + ColumnNames[c] + " cell");
            return std::nullopt;
        }
        const auto v = wholeNumber(*text);
        if (!v || *v < min || *v > max) {
            Err.add(r.line, std::string(ColumnNames[c]) + " \"" + *text + "\" is no number from " +
                                std::to_string(min) + " to " + std::to_string(max));
            return std::nullopt;
        }
        return v;
    }

    // The file gives whole MHz and the database kHz, hence the tolerance: 12188 becomes 12188000,
    // and a stored 12187500 is 500 kHz away. The values are unsigned, so the smaller is taken from
    // the larger; a plain difference could wrap to a huge gap.
    bool onTransponder(unsigned c, uint64_t mhz, const std::string& pol) const {
        const unsigned tp = tpIndex(Db.Channels[c]);
        if (tp >= Db.TransponderCount()) return false;
        const TTransponderRec& t = Db.Transponders[tp];
        const uint64_t khz = mhz * 1000;
        const uint64_t gap = khz > t.FrequencyKhz ? khz - t.FrequencyKhz : t.FrequencyKhz - khz;
        return gap <= MatchToleranceKhz && pol == PolarisationText(isVertical(t));
    }

    // Returns the channel's index in Db, or -1. The caller must have made sure that the frequency
    // and polarisation cells exist, as they are dereferenced here.
    int match(const CsvRecord& r, uint16_t sid) {
        const std::string* index = cell(r, Index);
        if (index && !index->empty()) {
            // An index counts only if the channel there still has the row's service id; otherwise,
            // as when channels have moved since the export, the search below decides. Channels
            // already given are not passed over here, so that row() can report the repeat with its
            // first line.
            const auto i = wholeNumber(*index);
            if (i && *i < Db.ChannelCount() && Db.Channels[*i].ServiceId == sid) return static_cast<int>(*i);
        }
        const auto mhz = wholeNumber(*cell(r, Frequency));
        if (!mhz) return -1;
        // Service ids may repeat, even on one transponder. Equal keys keep the order in which they
        // were inserted, so such rows take the channels not yet given from the lowest index up.
        const auto [from, to] = BySid.equal_range(sid);
        for (auto it = from; it != to; ++it)
            if (!Given[it->second] && onTransponder(it->second, *mhz, *cell(r, Polarisation)))
                return static_cast<int>(it->second);
        return -1;
    }

    void row(const CsvRecord& r) {
        ++Counts.rows;
        const auto sid = value(r, ServiceId, 0, 65535);
        if (!sid || !cell(r, Frequency) || !cell(r, Polarisation)) return;
        const int c = match(r, static_cast<uint16_t>(*sid));
        if (c < 0) {
            Err.add(r.line, "no channel with service id " + std::to_string(*sid) + " on that transponder");
            return;
        }
        if (Given[c]) {
            Err.add(r.line, "the channel of line " + std::to_string(Given[c]) + " again");
            return;
        }
        // Set before the cells are read, so that a row with a bad cell still claims its channel
        // and a second row for it is reported as a repeat.
        Given[c] = r.line;
        TChannelRec rec = Out->Channels[c];
        takeNumber(r, rec);
        takeName(r, rec);
        takePids(r, rec);
        if (rec.Number != Db.Channels[c].Number) ++Counts.renumbered;
        // Number, name and PIDs are collected in the local record and stored together; favourites
        // are kept as lists of channel indexes in Out, so they are handled apart from it.
        Out->Channels[c] = rec;
        takeFavourites(r, static_cast<uint16_t>(c));
    }

    // Whether another channel holds the number is left to checkNumbers(), as a later row may still
    // free it.
    void takeNumber(const CsvRecord& r, TChannelRec& rec) {
        if (const auto n = value(r, Number, 1, 65535)) rec.Number = static_cast<uint16_t>(*n);
    }

    // Written only when it differs, so that the bytes a stored name leaves after its NUL stay.
    void takeName(const CsvRecord& r, TChannelRec& rec) {
        const std::string* text = cell(r, Name);
        if (!text) return Err.add(r.line, "no name cell");
        const auto bytes = latin1(*text);
        if (!bytes) return Err.add(r.line, "the name \"" + *text + "\" is not Latin-1 text");
        // Compared before the length is checked, so an unchanged name passes whatever its stored
        // length. The limit is in Latin-1 bytes, so an accented letter counts as one.
        if (*bytes == nameText(rec.Name)) return;
        if (bytes->size() > ChannelNameLength)
            return Err.add(r.line, "the name \"" + *text + "\" is longer than " +
                                       std::to_string(ChannelNameLength) + " characters");
        storeName(rec.Name, bytes->c_str(), ChannelNameLength);
        ++Counts.renamed;
    }

    // A value out of range leaves its field as it was and the other fields are still read. The
    // count is of channels with a change, not of changed fields.
    void takePids(const CsvRecord& r, TChannelRec& rec) {
        uint16_t* fields[] = {&rec.Ca,     &rec.VideoPid, &rec.AudioPid, &rec.Ac3Pid,
                              &rec.TtxPid, &rec.PcrPid,   &rec.PmtPid};
        bool changed = false;
        for (size_t i = 0; i < std::size(fields); ++i) {
            if (!cell(r, WordCols[i])) continue;  // an absent column keeps what the channel has
            const auto v = value(r, WordCols[i], 0, 65535);
            if (!v || *v == *fields[i]) continue;
            *fields[i] = static_cast<uint16_t>(*v);
            changed = true;
        }
        if (changed) ++Counts.newPids;
    }

    // The cell is the channel's whole membership: lists it does not name lose the channel, and an
    // empty cell takes it out of all of them. Only an absent cell leaves the lists alone.
    void takeFavourites(const CsvRecord& r, uint16_t c) {
        const std::string* text = cell(r, Favs);
        if (!text) return;
        std::vector<bool> wanted(Out->FavListCount());
        std::string_view rest = *text;
        // All words are read before any list is touched, so a bad one changes nothing. Several
        // blanks in a row give empty words, which are skipped.
        while (!rest.empty()) {
            const size_t blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
            if (word.empty()) continue;
            const auto list = wholeNumber(word);
            if (!list || *list >= wanted.size())
                return Err.add(r.line, "favourites \"" + *text + "\": \"" + std::string(word) +
                                           "\" names no favourite list (the file has " +
                                           std::to_string(wanted.size()) + ", from 0)");
            wanted[*list] = true;
        }
        // With three lists and "0 2", a channel now in 1 and 2 is added to 0 and removed from 1;
        // list 2 is not touched, so the channel keeps its place there. Fullness is asked of the
        // copy, which already has the changes of earlier rows.
        bool changed = false;
        for (unsigned list = 0; list < wanted.size(); ++list) {
            const auto l = static_cast<uint8_t>(list);
            const bool member = Out->IsInFav(l, c) != 0;
            if (member == wanted[list]) continue;
            changed = true;
            if (!wanted[list]) {
                Out->RemoveFromFav(l, c);
            } else if (Out->FavCount(l) >= MaxFavSlots) {
                Err.add(r.line, "favourite list " + std::to_string(list + 1) + " is full");
            } else {
                Out->AddToFav(l, c);
            }
        }
        if (changed) ++Counts.newFavourites;
    }

    // Within TV, radio and the rest (as the views group them), a number given to a channel of the file
    // may be held by no other channel of its group.
    void checkNumbers() {
        // Called for records of Out and of Db, as new PIDs can move a channel to another group,
        // where its old number may be taken.
        auto group = [](const TChannelRec& rec) {
            return rec.VideoPid ? 0 : (rec.AudioPid || rec.Ac3Pid) ? 1 : 2;
        };
        static constexpr const char* Groups[] = {"of the TV view", "of the radio view",
                                                 "that is neither TV nor radio"};
        std::map<std::pair<int, uint16_t>, std::vector<unsigned>> holders;
        for (unsigned c = 0; c < Out->ChannelCount(); ++c)
            holders[{group(Out->Channels[c]), Out->Channels[c].Number}].push_back(c);
        for (const auto& [key, channels] : holders) {
            if (channels.size() < 2) continue;
            for (unsigned c : channels) {
                // Clashes the database already had are let through. If two channels stand at 7
                // before and after, and the file moves a third of their group to 7, only the third
                // is reported, as held by 2 others.
                if (!Given[c] || (Db.Channels[c].Number == key.second && group(Db.Channels[c]) == key.first))
                    continue;
                Err.add(Given[c], "number " + std::to_string(key.second) + " is held by " +
                                      std::to_string(channels.size() - 1) + " other channel(s) " +
                                      Groups[key.first]);
            }
        }
    }

    // The receiver's current row names a row of its start view, whose order new numbers change: it is
    // set to the row where the same channel now stands.
    void keepCurrentChannel() {
        Out->SelectView(Db.Settings.StartView, 0);
        if (Current < 0) return;
        // If new PIDs have taken the channel out of the start view, no row matches and the stored
        // row number stays.
        for (unsigned row = 1; row <= Out->ViewCount(); ++row)
            if (Out->ViewChannel(row) == Current) Out->SetCurrentChannel(static_cast<uint16_t>(row));
    }

    // The sort is needed because checkNumbers() reports early lines after the rows are done; being
    // stable, it keeps the errors of one line in the order they were found. The counts are filled
    // in even when errors withhold the database.
    ChannelCsvResult result() {
        ChannelCsvResult res;
        res.counts = Counts;
        std::stable_sort(Err.found.begin(), Err.found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [line, why] : Err.found)
            res.errors.push_back(Err.file + ":" + std::to_string(line) + ": " + why);
        if (res.errors.empty()) {
            keepCurrentChannel();
            res.db = std::move(Out);
        }
        return res;
    }

    const TChannelDb& Db;
    std::unique_ptr<TChannelDb> Out;
    Errors Err;
    Positions Pos{};
    std::vector<unsigned> Given;  // per channel, the line of its row, or 0
    // From service id to channel index in Db, filled once by the constructor.
    std::multimap<uint16_t, unsigned> BySid;
    ChannelCsvCounts Counts;
    int Current = -1;  // the channel of the receiver's current row
};

}  // namespace

// The given database is never changed; on any error the result's db is left unset. The importer
// refers to db and fileName only during this call.
ChannelCsvResult applyChannelCsv(const TChannelDb& db, std::string_view csv, const std::string& fileName) {
    return Importer(db, fileName).run(csv);
}

}  // namespace orbitax
