// diff: what changed from one database to another, one row per change, for people or as CSV.
#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/Table.h"
#include "listings/Utf8Text.h"
#include "model/DbDiff.h"
#include "model/Names.h"
#include "model/ReceiverRules.h"

namespace orbitax {

namespace {

// diff's own statuses, as cmp and diff have them.
enum DiffStatus : int { DiffEqual = 0, DiffDifferent = 1, DiffTrouble = 2 };

// Rows are filled by position, and since all members are strings, swapped values would still
// compile: keep the order here and in the emit_ calls together. indexA is empty for an added item,
// indexB for a removed one. The CSV writer uses all cells but line; the plain writer uses change
// and line.
struct Row {
    std::string section, change, indexA, indexB, name, field, a, b;
    std::string line;  // what people read
};

std::string number(int64_t n) { return std::to_string(n); }
std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }
// Adds the plural s for every count but one: "0 members", "1 member", "2 members".
std::string countOf(size_t n, const std::string& thing) {
    return number(static_cast<int64_t>(n)) + " " + thing + (n == 1 ? "" : "s");
}

// Whole MHz as the editor shows them, with the kHz only where they are not whole.
std::string mhzText(uint32_t khz) {
    std::string text = number(khz / 1000);
    if (khz % 1000) {
        // Adding 1000 and dropping the first digit keeps leading zeros: 25 kHz becomes 1025, then
        // "025". Trailing zeros go next, so 11362500 kHz reads "11362.5 MHz". The remainder is not
        // zero here, so some digit always stays.
        std::string fraction = number(1000 + khz % 1000).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text + " MHz";
}

// Makes the rows of each part in order and hands each to the writer as it is made, so that a diff holds
// one row at a time however many entries differ.
class Rows {
  public:
    using Sink = std::function<void(const Row&)>;
    // Keeps references to both databases, which must outlive this object. The sink is called
    // during channels(), satellites() and favourites(), before they return.
    Rows(const TChannelDb& a, const TChannelDb& b, Sink emit) : a_(a), b_(b), emit_(std::move(emit)) {}

    void channels(const DbDifferences& d);
    void satellites(const DbDifferences& d);
    void favourites(const DbDifferences& d);

  private:
    const TChannelDb& a_;
    const TChannelDb& b_;
    Sink emit_;

    static std::string channelLabel(const TChannelDb& db, uint16_t c) {
        return "No. " + number(db.Channels[c].Number) + " " + quoted(nameText(db.Channels[c].Name));
    }
    static std::string tuningText(const TChannelDb& db, uint16_t c) {
        const unsigned tp = tpIndex(db.Channels[c]);
        // The index comes from the channel record and may point past the table, so it is checked
        // before the array is read.
        if (tp >= db.TransponderCount()) return "no transponder";
        const TTransponderRec& t = db.Transponders[tp];
        std::string text =
            mhzText(t.FrequencyKhz) + " " + (isVertical(t) ? "V" : "H") + " " + number(t.SymbolRate);
        // Satellite 0 and an index past the table both leave the position out; the text then ends
        // with the symbol rate.
        if (t.SatIndex != 0 && t.SatIndex < db.SatelliteCount())
            text += ", " + PositionText(db.Satellites[t.SatIndex].Position);
        return text;
    }
    void addOrRemove(const TChannelDb& db, uint16_t c, bool added);
    void fieldRow(const ChannelChange& ch, std::string change, std::string field, std::string label,
                  std::string a, std::string b, bool quote = false);
    void transponderRows(const ChannelChange& ch);
    static std::string entryText(const TScanTpRec& e) {
        // One text serves as both the CSV cell and the end of the plain line. The standard and the
        // modulation are both derived from the entry's system code.
        std::string text = number(e.FrequencyMhz) + " " + number(e.SymbolRate);
        for (const std::string_view part :
             {PolarisationText(polarisation(e)), StandardText(systemCode(e)), ModulationText(systemCode(e)),
              FecText(fec(e)), PilotText(pilot(e))})
            text += " " + std::string(part);
        return text;
    }
    std::string satelliteLabel(const TChannelDb& db, unsigned s) const { return quoted(db.SatelliteName(s)); }
    static std::string listLabel(const TChannelDb& db, unsigned list) {
        return "list " + number(list) + " " + quoted(db.FavListName(static_cast<uint8_t>(list)));
    }
};

// c is an index into db, so db must be the side that holds the channel: the new database for an
// added one, the old for a removed one. The channel number goes into that side's cell and the
// other stays empty.
void Rows::addOrRemove(const TChannelDb& db, uint16_t c, bool added) {
    const std::string change = added ? "added" : "removed";
    const std::string n = number(db.Channels[c].Number);
    const std::string line =
        channelLabel(db, c) + ": SID " + number(db.Channels[c].ServiceId) + ", " + tuningText(db, c);
    emit_({"channel", change, added ? "" : number(c), added ? number(c) : "",
           std::string(nameText(db.Channels[c].Name)), "number", added ? "" : n, added ? n : "", line});
}

// The channel is labelled with its old number and name, so all rows of a channel that was both
// renamed and renumbered carry the same label. Quoting affects only the plain line; the CSV cells
// get the bare values.
void Rows::fieldRow(const ChannelChange& ch, std::string change, std::string field, std::string label,
                    std::string a, std::string b, bool quote) {
    const std::string line =
        channelLabel(a_, ch.a) + ": " + label + (quote ? quoted(a) : a) + " -> " + (quote ? quoted(b) : b);
    emit_({"channel", std::move(change), number(ch.a), number(ch.b),
           std::string(nameText(a_.Channels[ch.a].Name)), std::move(field), a, b, line});
}

void Rows::transponderRows(const ChannelChange& ch) {
    const unsigned ta = tpIndex(a_.Channels[ch.a]), tb = tpIndex(b_.Channels[ch.b]);
    // Either side may lack a transponder. Its values then become empty strings, which differ from
    // any number, so gaining or losing a transponder gives rows with one empty cell.
    const bool hasA = ta < a_.TransponderCount(), hasB = tb < b_.TransponderCount();
    const auto khz = [](const TChannelDb& db, unsigned t, bool has) {
        return has ? number(db.Transponders[t].FrequencyKhz) : std::string();
    };
    const auto rate = [](const TChannelDb& db, unsigned t, bool has) {
        return has ? number(db.Transponders[t].SymbolRate) : std::string();
    };
    const std::string line =
        channelLabel(a_, ch.a) + ": " + tuningText(a_, ch.a) + " -> " + tuningText(b_, ch.b);
    // The values are compared, not the transponder indices, since each database has its own table.
    // The rows share one line that shows the whole tuning before and after.
    for (const auto& [field, a, b] : {std::tuple{"frequency_khz", khz(a_, ta, hasA), khz(b_, tb, hasB)},
                                      std::tuple{"symbol_rate", rate(a_, ta, hasA), rate(b_, tb, hasB)}})
        if (a != b)
            emit_({"channel", "moved", number(ch.a), number(ch.b),
                   std::string(nameText(a_.Channels[ch.a].Name)), field, a, b, line});
}

void Rows::channels(const DbDifferences& d) {
    for (uint16_t c : d.channelsAdded) addOrRemove(b_, c, true);
    for (uint16_t c : d.channelsRemoved) addOrRemove(a_, c, false);
    // fields is a bit mask, and each bit is tested on its own: a channel with a new name and a new
    // video PID gives two rows, in the order of the tests below.
    for (const ChannelChange& ch : d.channelsChanged) {
        const TChannelRec& x = a_.Channels[ch.a];
        const TChannelRec& y = b_.Channels[ch.b];
        if (ch.fields & FieldName)
            fieldRow(ch, "renamed", "name", "", std::string(nameText(x.Name)), std::string(nameText(y.Name)),
                     true);
        if (ch.fields & FieldNumber)
            fieldRow(ch, "renumbered", "number", "", number(x.Number), number(y.Number));
        // Each entry holds the mask bit, the CSV field name, the label for the plain line, and the
        // old and new values. A further PID needs just one more entry.
        const std::tuple<uint32_t, const char*, const char*, uint16_t, uint16_t> pids[] = {
            {FieldVideoPid, "video_pid", "video PID ", x.VideoPid, y.VideoPid},
            {FieldAudioPid, "audio_pid", "audio PID ", x.AudioPid, y.AudioPid},
            {FieldAc3Pid, "ac3_pid", "AC3 PID ", x.Ac3Pid, y.Ac3Pid},
            {FieldPcrPid, "pcr_pid", "PCR PID ", x.PcrPid, y.PcrPid},
            {FieldTtxPid, "ttx_pid", "teletext PID ", x.TtxPid, y.TtxPid},
            {FieldPmtPid, "pmt_pid", "PMT PID ", x.PmtPid, y.PmtPid}};
        for (const auto& [bit, field, label, va, vb] : pids)
            if (ch.fields & bit) fieldRow(ch, "pids", field, label, number(va), number(vb));
        if (ch.fields & FieldCa) fieldRow(ch, "ca", "ca", "CA ", number(x.Ca), number(y.Ca));
        if (ch.fields & FieldTransponder) transponderRows(ch);
    }
}

void Rows::satellites(const DbDifferences& d) {
    // A satellite found on one side gives a single row; its transponders are counted in the line,
    // not listed. As with channels, s must be an index into the database passed with it.
    const auto whole = [&](const TChannelDb& db, unsigned s, bool added) {
        const std::string id = number(db.Satellites[s].Id);
        const std::string line = satelliteLabel(db, s) + ": Id " + id + ", " +
                                 PositionText(db.Satellites[s].Position) + ", " +
                                 countOf(db.ScanTpCount(s), "transponder");
        emit_({"satellite", added ? "added" : "removed", added ? "" : number(s), added ? number(s) : "",
               std::string(db.SatelliteName(s)), "id", added ? "" : id, added ? id : "", line});
    };
    for (unsigned s : d.satellitesAdded) whole(b_, s, true);
    for (unsigned s : d.satellitesRemoved) whole(a_, s, false);
    for (const SatelliteChange& ch : d.satellitesChanged) {
        // Rows of a changed satellite go by its old name, even when it was renamed, so they can be
        // grouped by that cell.
        const std::string ia = number(ch.a), ib = number(ch.b), name(a_.SatelliteName(ch.a));
        const std::string label = satelliteLabel(a_, ch.a) + ": ";
        if (ch.renamed)
            emit_({"satellite", "renamed", ia, ib, name, "name", name, std::string(b_.SatelliteName(ch.b)),
                   label + "Id " + number(a_.Satellites[ch.a].Id) + " now " + satelliteLabel(b_, ch.b)});
        if (ch.moved) {
            const int16_t pa = a_.Satellites[ch.a].Position, pb = b_.Satellites[ch.b].Position;
            // The CSV cells hold the stored position number, the plain line its readable form.
            emit_({"satellite", "position", ia, ib, name, "position", number(pa), number(pb),
                   label + PositionText(pa) + " -> " + PositionText(pb)});
        }
        // Both index cells are filled because the satellite exists on both sides. What tells an
        // added entry from a removed one, besides the change cell, is which of the last two cells
        // is empty.
        ForEachEntryChange(a_, b_, ch, EntrySide::Added, [&](const TScanTpRec& e) {
            emit_({"transponder", "added", ia, ib, name, "entry", "", entryText(e), label + entryText(e)});
        });
        ForEachEntryChange(a_, b_, ch, EntrySide::Removed, [&](const TScanTpRec& e) {
            emit_({"transponder", "removed", ia, ib, name, "entry", entryText(e), "", label + entryText(e)});
        });
    }
}

void Rows::favourites(const DbDifferences& d) {
    const auto whole = [&](const TChannelDb& db, unsigned list, bool added) {
        const std::string count = number(db.FavCount(static_cast<uint8_t>(list)));
        emit_({"favourite", added ? "added" : "removed", added ? "" : number(list), added ? number(list) : "",
               std::string(db.FavListName(static_cast<uint8_t>(list))), "members", added ? "" : count,
               added ? count : "",
               listLabel(db, list) + ": " + countOf(db.FavCount(static_cast<uint8_t>(list)), "member")});
    };
    // Added lists are numbered as in the new database and removed ones as in the old, so each loop
    // passes the matching side.
    for (unsigned list : d.favListsAdded) whole(b_, list, true);
    for (unsigned list : d.favListsRemoved) whole(a_, list, false);
    for (const FavListChange& ch : d.favListsChanged) {
        const std::string ia = number(ch.a), ib = number(ch.b);
        const std::string name(a_.FavListName(static_cast<uint8_t>(ch.a)));
        const std::string label = listLabel(a_, ch.a) + ": ";
        if (ch.renamed) {
            const std::string now(b_.FavListName(static_cast<uint8_t>(ch.b)));
            emit_({"favourite", "renamed", ia, ib, name, "name", name, now, label + "now " + quoted(now)});
        }
        // An added member is a channel index in the new database, a removed one an index in the
        // old. The label is therefore looked up in the same database as the index.
        for (uint16_t c : ch.membersAdded)
            emit_({"favourite", "member_added", ia, ib, name, "channel", "", number(c),
                   label + channelLabel(b_, c)});
        for (uint16_t c : ch.membersRemoved)
            emit_({"favourite", "member_removed", ia, ib, name, "channel", number(c), "",
                   label + channelLabel(a_, c)});
        if (ch.reordered) {
            const auto members = [](const TChannelDb& db, unsigned list) {
                std::string text;
                // Writes the channel indices in slot order with blanks between, such as "12 5 7".
                // Each text uses its own database's indices, so one channel may appear under
                // different numbers in the two cells.
                for (unsigned slot = 0; slot < db.FavCount(static_cast<uint8_t>(list)); ++slot)
                    text += (slot ? " " : "") + number(db.Fav.Slots[list][slot]);
                return text;
            };
            emit_({"favourite", "reordered", ia, ib, name, "members", members(a_, ch.a), members(b_, ch.b),
                   label + "the members stand in another order"});
        }
    }
}

// Names are Latin-1 bytes and the rest is ASCII, so converting every cell gives UTF-8 names.
void writeCsvRows(const TChannelDb& a, const TChannelDb& b, const DbDifferences& d, std::ostream& out) {
    // The header is written even when there are no differences. Its eight names must stay in the
    // order of the cells below.
    writeCsvRecord({"section", "change", "index_a", "index_b", "name", "field", "a", "b"}, out);
    Rows rows(a, b, [&](const Row& r) {
        std::vector<std::string> cells{r.section, r.change, r.indexA, r.indexB, r.name, r.field, r.a, r.b};
        for (std::string& cell : cells) cell = latin1ToUtf8(cell);
        writeCsvRecord(cells, out);
    });
    rows.channels(d);
    rows.satellites(d);
    rows.favourites(d);
}

// A heading per part with its counts, then one line per change; nothing at all when nothing changed.
void writePlain(const TChannelDb& a, const TChannelDb& b, const DbDifferences& d, std::ostream& out) {
    const auto heading = [&](const char* title, size_t added, size_t removed, size_t changed) {
        // False means the part has no differences; the caller then skips its rows as well, so no
        // part shows up without a heading.
        if (added + removed + changed == 0) return false;
        out << title << ": " << added << " added, " << removed << " removed, " << changed << " changed\n";
        return true;
    };
    Rows rows(a, b, [&](const Row& r) {
        std::string change = r.change;
        // 14 is the length of "member_removed", so "pids" gets ten blanks and the lines start in
        // one column. The max keeps a longer word from being cut.
        change.resize(std::max<size_t>(change.size(), 14), ' ');
        out << "  " << change << " " << terminalName(r.line) << '\n';
    });
    // The heading counts channels, not rows: one with a new name and a new number is one change
    // but prints two lines.
    if (heading("Channels", d.channelsAdded.size(), d.channelsRemoved.size(), d.channelsChanged.size()))
        rows.channels(d);
    if (heading("Satellites", d.satellitesAdded.size(), d.satellitesRemoved.size(),
                d.satellitesChanged.size()))
        rows.satellites(d);
    if (heading("Favourite lists", d.favListsAdded.size(), d.favListsRemoved.size(),
                d.favListsChanged.size()))
        rows.favourites(d);
}

}  // namespace

// A file that cannot be loaded gives 2 here, not the usual 1, because for diff 1 means the
// databases differ. loadDatabase has already told the reason on err.
int diffCommand(const Invocation& inv, Streams io) {
    const auto a = loadDatabase(inv.positional[0], io.err);
    if (!a) return DiffTrouble;
    const auto b = loadDatabase(inv.positional[1], io.err);
    if (!b) return DiffTrouble;
    const DbDifferences d = DiffDatabases(*a, *b);
    if (inv.csv)
        writeCsvRows(*a, *b, d, io.out);
    else
        writePlain(*a, *b, d, io.out);
    // A listing cut short by a full disk must not pass for "equal" or "different".
    if (!io.out.flush()) return DiffTrouble;
    return d.Equal() ? DiffEqual : DiffDifferent;
}

}  // namespace orbitax
