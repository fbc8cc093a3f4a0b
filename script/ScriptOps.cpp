// Each operation runs the model operation as it is, with no correction of its arguments. Where the model
// checks an argument, its answer stands (a refusal changes nothing); where it takes an index on trust,
// an index that names nothing is stopped here, before it reaches the model.
#include "script/ScriptOps.h"

#include <algorithm>
#include <array>

#include "model/Names.h"
#include "model/NewChannel.h"
#include "model/ReceiverRules.h"

namespace orbitax {

namespace {

using Kind = OpOutcome::Kind;
using Args = std::vector<Arg>;

OpOutcome done() { return {}; }
// Callers pass the comparison that means a refusal, because some model calls answer 0 for it and
// others a negative number. The outcome has no message, so the note says only that nothing
// changed.
OpOutcome doneUnless(bool refused) { return {refused ? Kind::Refused : Kind::Done, {}}; }

// The empty table is handled first because count - 1 is unsigned and would wrap at 0. A count of 3
// gives "indexes 0 to 2".
std::string indexesText(unsigned count) {
    return count == 0 ? "it is empty" : "indexes 0 to " + std::to_string(count - 1);
}

// Satellite 9 with a count of 3 reads "satellite 9 is outside the satellite table (indexes 0 to
// 2)". This kind of outcome ends the run.
OpOutcome outside(std::string what, int64_t index, std::string table, unsigned count) {
    return {Kind::OutsideTable,
            what + " " + std::to_string(index) + " is outside " + table + " (" + indexesText(count) + ")"};
}

// Testing the upper end is enough here and in isSatellite: the indexes come from unsigned
// parameter ranges, so none is negative.
bool isChannel(const TChannelDb& db, int64_t c) { return c < db.ChannelCount(); }
OpOutcome outsideChannels(const TChannelDb& db, int64_t c) {
    return outside("channel index", c, "the channel table", db.ChannelCount());
}
bool isSatellite(const TChannelDb& db, int64_t s) { return s < db.SatelliteCount(); }
OpOutcome outsideSatellites(const TChannelDb& db, int64_t s) {
    return outside("satellite", s, "the satellite table", db.SatelliteCount());
}

// The casts lose nothing because convertArgs has held each argument to its parameter's range. A
// range made wider in the operation table needs a wider cast in the function that reads it.
uint8_t u8(const Arg& a) { return static_cast<uint8_t>(a.number); }
uint16_t u16(const Arg& a) { return static_cast<uint16_t>(a.number); }
uint32_t u32(const Arg& a) { return static_cast<uint32_t>(a.number); }

// SelectView returns 0 on each of its paths, so there is no refusal to pass on. A favourite list
// past the last one leaves the view empty.
OpOutcome selectView(TChannelDb& db, const Args& a) {
    db.SelectView(u8(a[0]), u8(a[1]));
    return done();
}

// FROM and TO are rows of the current view, counted from 1, so the view has to be selected before.
// With the numbers 10, 20, 30 on rows 1 to 3, moving 1 to 3 gives those channels 30, 10, 20.
OpOutcome moveChannel(TChannelDb& db, const Args& a) {
    db.MoveChannel(u32(a[0]), u32(a[1]));
    return done();
}

// "500, 600 and 3 more": enough to find them in the script.
std::string indexList(const std::vector<int64_t>& indexes) {
    constexpr std::size_t Shown = 5;
    std::string text;
    for (std::size_t i = 0; i < indexes.size() && i < Shown; ++i) {
        // The last index shown gets " and " only when nothing is left out. Five indexes read "1,
        // 2, 3, 4 and 5"; seven read "1, 2, 3, 4, 5 and 2 more".
        const bool last = i + 1 == indexes.size() || i + 1 == Shown;
        text += (i == 0 ? "" : last && indexes.size() <= Shown ? " and " : ", ") + std::to_string(indexes[i]);
    }
    if (indexes.size() > Shown) text += " and " + std::to_string(indexes.size() - Shown) + " more";
    return text;
}

// The model skips an index that names no channel; the user hears which.
OpOutcome deleteChannels(TChannelDb& db, const Args& a) {
    std::vector<uint16_t> channels;
    std::vector<int64_t> skipped;
    for (const Arg& arg : a) {
        channels.push_back(u16(arg));
        if (!isChannel(db, arg.number)) skipped.push_back(arg.number);
    }
    // Taken before the deletion, since the message describes the table against which the indexes
    // were checked.
    const unsigned count = db.ChannelCount();
    // The count fits 16 bits because convertArgs refuses more than 65535 arguments for a repeating
    // operation.
    db.DeleteChannels(channels.data(), static_cast<uint16_t>(channels.size()));
    if (skipped.empty()) return done();
    const bool one = skipped.size() == 1;
    return {Kind::Skipped, std::string("skipped channel index") + (one ? " " : "es ") + indexList(skipped) +
                               (one ? ", which names" : ", which name") + " no channel (the table had " +
                               indexesText(count) + ")"};
}

OpOutcome sortChannels(TChannelDb& db, const Args& a) {
    // SortKeyRange ends just below ChannelSortKey::Count, so the number is that of a real key.
    const auto key = static_cast<ChannelSortKey>(a[2].number);
    return doneUnless(db.SortChannels(u8(a[0]), u8(a[1]), key, a[3].number != 0) == 0);
}

// The view as the user names it in a message.
std::string viewText(uint8_t kind, uint8_t list) {
    if (kind == ViewFavourite) return "the view of favourite list " + std::to_string(list);
    const std::string number = " (kind " + std::to_string(kind) + ")";
    if (IsTvView(kind)) return "the TV view" + number;
    if (IsRadioView(kind)) return "the radio view" + number;
    return "the view of all channels";
}

// Views that exist: the model refuses the others as a whole.
bool isView(const TChannelDb& db, uint8_t kind, uint8_t list) {
    // These are the kinds that CollectChannels knows. A kind added there belongs here too; without
    // it renumberView would skip its membership check for that view.
    if (kind == ViewFavourite) return list < db.FavListCount();
    return kind == ViewAll || IsTvView(kind) || IsRadioView(kind);
}

// A channel the view does not show would take one of the view's numbers, or is no member of the list.
OpOutcome renumberView(TChannelDb& db, const Args& a) {
    const uint8_t kind = u8(a[0]), list = u8(a[1]);
    std::vector<uint16_t> channels;
    for (size_t i = 2; i < a.size(); ++i) {
        // The whole list is checked before the model is called, so a bad index at its end leaves
        // the numbers untouched.
        if (!isChannel(db, a[i].number)) return outsideChannels(db, a[i].number);
        channels.push_back(u16(a[i]));
    }
    // A view that does not exist goes straight to RenumberView, whose refusal becomes a note; a
    // channel missing from an existing view ends the run instead.
    if (isView(db, kind, list)) {
        std::vector<uint16_t> shown(MaxChannels);
        // n goes in as the room in shown and comes back as the number of channels collected. An
        // existing but empty view gives 0, and then the first channel is already reported as not
        // in it.
        uint16_t n = MaxChannels;
        db.CollectChannels(kind, list, shown.data(), n);
        shown.resize(n);
        for (uint16_t c : channels)
            if (std::find(shown.begin(), shown.end(), c) == shown.end())
                return {Kind::OutsideTable, "channel index " + std::to_string(c) + " is not in " +
                                                viewText(kind, list) + ", which shows " + std::to_string(n) +
                                                " channel" + (n == 1 ? "" : "s")};
    }
    return doneUnless(db.RenumberView(kind, list, channels.data(), static_cast<unsigned>(channels.size())) ==
                      0);
}

OpOutcome setChannelNumber(TChannelDb& db, const Args& a) {
    // SetChannelNumber itself accepts each slot up to MaxChannels, even above the channel count,
    // so the count is checked here. The number 0 is left to the model, which refuses it.
    if (!isChannel(db, a[0].number)) return outsideChannels(db, a[0].number);
    return doneUnless(db.SetChannelNumber(u16(a[0]), u16(a[1])) == 0);
}

OpOutcome setCurrentChannel(TChannelDb& db, const Args& a) {
    db.SetCurrentChannel(u16(a[0]));
    return done();
}

// Only the channel is checked here; the list number goes to the model as it is.
OpOutcome addToFav(TChannelDb& db, const Args& a) {
    if (!isChannel(db, a[1].number)) return outsideChannels(db, a[1].number);
    db.AddToFav(u8(a[0]), u16(a[1]));
    return done();
}

OpOutcome removeFromFav(TChannelDb& db, const Args& a) {
    db.RemoveFromFav(u8(a[0]), u16(a[1]));
    return done();
}

OpOutcome moveInFav(TChannelDb& db, const Args& a) {
    return doneUnless(db.MoveInFav(u8(a[0]), u32(a[1]), u32(a[2])) == 0);
}

OpOutcome addFavList(TChannelDb& db, const Args&) { return doneUnless(db.AddFavList() == 0); }

OpOutcome renameFavList(TChannelDb& db, const Args& a) {
    return doneUnless(db.RenameFavList(u8(a[0]), a[1].text.c_str()) == 0);
}

OpOutcome deleteFavList(TChannelDb& db, const Args& a) { return doneUnless(db.DeleteFavList(u8(a[0])) == 0); }

// The satellite calls that add, rename or delete report a refusal as a negative result, while
// SetSatellitePosition and the favourite list calls use 0. The comparison has to match the call.
OpOutcome addSatellite(TChannelDb& db, const Args& a) {
    return doneUnless(db.AddSatellite(a[0].text.c_str()) < 0);
}

OpOutcome renameSatellite(TChannelDb& db, const Args& a) {
    return doneUnless(db.RenameSatellite(u32(a[0]), a[1].text.c_str()) < 0);
}

OpOutcome setSatellitePosition(TChannelDb& db, const Args& a) {
    // POSITION is the only parameter in the table that may be negative, hence the signed cast in
    // place of u16.
    const TSatPosition position{static_cast<int16_t>(a[1].number), u16(a[2])};
    return doneUnless(db.SetSatellitePosition(u32(a[0]), &position) == 0);
}

std::string plural(unsigned n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

OpOutcome deleteSatellite(TChannelDb& db, const Args& a) {
    const uint32_t satellite = u32(a[0]);
    const int result = db.DeleteSatellite(satellite);
    // This one refusal is told apart so that the note can say what stands in the way, such as "12
    // channels on 1 transponder use satellite 3". The satellite is still there after the refusal,
    // so its counts can be read now.
    if (result != SatelliteInUse) return doneUnless(result < 0);
    return {Kind::Refused, plural(db.ChannelsOnSatellite(satellite), "channel") + " on " +
                               plural(db.TranspondersOnSatellite(satellite), "transponder") +
                               " use satellite " + std::to_string(satellite)};
}

OpOutcome addScanTp(TChannelDb& db, const Args& a) {
    if (!isSatellite(db, a[0].number)) return outsideSatellites(db, a[0].number);
    return doneUnless(db.AddScanTp(u32(a[0])) < 0);
}

// The satellite is checked here, but the entry is not: a negative answer from the model becomes a
// refusal, so a wrong entry does not end the run in this function.
OpOutcome deleteScanTp(TChannelDb& db, const Args& a) {
    if (!isSatellite(db, a[0].number)) return outsideSatellites(db, a[0].number);
    return doneUnless(db.DeleteScanTp(u32(a[0]), u32(a[1])) < 0);
}

OpOutcome putScanTp(TChannelDb& db, const Args& a) {
    const unsigned satellite = u32(a[0]);
    // The satellite comes first because ScanTpCount needs it to give the limit for the entry. Both
    // are settled before PutScanTp, whose result is not looked at.
    if (!isSatellite(db, satellite)) return outsideSatellites(db, satellite);
    if (a[1].number >= db.ScanTpCount(satellite))
        return outside("entry", a[1].number, "the list of satellite " + std::to_string(satellite),
                       db.ScanTpCount(satellite));
    const TScanTpRec entry{u16(a[2]), u16(a[3]), u32(a[4])};
    db.PutScanTp(satellite, u32(a[1]), &entry);
    return done();
}

// The fields the Channels page shows; the record's other bytes keep what the slot holds. A slot at or
// above the count stays invisible until SetChannelCount raises it, as the model has it.
OpOutcome putChannel(TChannelDb& db, const Args& a) {
    if (a[0].number >= MaxChannels)
        return outside("channel index", a[0].number, "the channel table's room", MaxChannels);
    TChannelRec r{};
    // The slot is read first and written back whole, so the fields not named below survive.
    // Zeroing r beforehand gives its bytes defined values whatever the call fills in.
    db.GetChannel(static_cast<int>(a[0].number), &r);
    r.Number = u16(a[1]);
    r.ServiceId = u16(a[2]);
    r.VideoPid = u16(a[3]);
    r.AudioPid = u16(a[4]);
    r.Ac3Pid = u16(a[5]);
    r.PcrPid = u16(a[6]);
    r.TtxPid = u16(a[7]);
    r.PmtPid = u16(a[8]);
    r.Ca = u16(a[9]);
    storeName(r.Name, a[10].text.c_str(), ChannelNameLength);
    // TpIndexRange has already held TP to 2047, the most that 11 bits can hold.
    setTpIndex(r, u16(a[11]));
    db.PutChannel(&r, u16(a[0]));
    return done();
}

// The tuning fields; the record's other bytes keep what the slot holds.
OpOutcome putTransponder(TChannelDb& db, const Args& a) {
    // The limit is the table's capacity and not its count, so a slot can be filled before
    // SetTransponderCount takes it in.
    if (a[0].number >= MaxTransponders)
        return outside("transponder index", a[0].number, "the transponder table's room", MaxTransponders);
    TTransponderRec t{};
    db.GetTransponder(static_cast<int>(a[0].number), &t);
    t.FrequencyKhz = u32(a[1]);
    t.SymbolRate = u16(a[2]);
    t.SatIndex = u8(a[3]);
    setVertical(t, a[4].number != 0);
    db.PutTransponder(&t, u16(a[0]));
    return done();
}

// The name, service id, PIDs and CA of AddChannel and AddChannelNewTp, in PutChannel's order; a channel
// with a video PID is a TV channel, as the views take it.
NewChannelRequest channelRequest(const Args& a) {
    // AddChannel and AddChannelNewTp must keep the same first nine parameters in the same order,
    // since both are read here by position. What follows from a[9] on differs and is left to the
    // callers.
    NewChannelRequest q;
    q.name = a[0].text;
    q.serviceId = u16(a[1]);
    q.videoPid = u16(a[2]);
    q.audioPid = u16(a[3]);
    q.ac3Pid = u16(a[4]);
    q.pcrPid = u16(a[5]);
    q.ttxPid = u16(a[6]);
    q.pmtPid = u16(a[7]);
    q.ca = u16(a[8]);
    q.radio = q.videoPid == 0;
    return q;
}

// Unlike doneUnless, this passes the reason for a refusal on to the note.
OpOutcome added(const AddedChannel& result) {
    if (result.refusal == AddChannelRefusal::None) return done();
    return {Kind::Refused, std::string(AddChannelRefusalText(result.refusal))};
}

OpOutcome addChannel(TChannelDb& db, const Args& a) {
    NewChannelRequest q = channelRequest(a);
    // An existing transponder is named by its index here, and tuning keeps its default.
    // addChannelNewTp does the reverse: it fills in tuning and leaves transponder alone.
    q.transponder = static_cast<int>(a[9].number);
    return added(AddChannel(db, q));
}

OpOutcome addChannelNewTp(TChannelDb& db, const Args& a) {
    NewChannelRequest q = channelRequest(a);
    q.tuning = {u32(a[9]), u32(a[10]), u16(a[11]), a[12].number != 0};
    return added(AddChannel(db, q));
}

// Channels beyond a lowered count are gone, and so are their places in the favourite lists, as a load of
// the saved file would drop them: the file says what the edit left.
OpOutcome setChannelCount(TChannelDb& db, const Args& a) {
    // The count is set first so that the tidying goes by the channels that remain, and the recount
    // comes last so that it covers the tidied lists.
    db.SetChannelCount(u16(a[0]));
    db.TidyFavLists();
    db.RecountFavs();
    return done();
}

OpOutcome setTransponderCount(TChannelDb& db, const Args& a) {
    db.SetTransponderCount(u16(a[0]));
    return done();
}

OpOutcome compactTransponders(TChannelDb& db, const Args&) {
    db.CompactTransponders();
    return done();
}

constexpr const IntRange* U8 = &Uint8Range;
constexpr const IntRange* U16 = &Uint16Range;
constexpr const IntRange* U32 = &Uint32Range;
constexpr const IntRange* I16 = &Int16Range;
// A null range is what convertArgs takes as free text, so a Name parameter arrives in Arg::text
// and its number stays 0.
constexpr const IntRange* Name = nullptr;
constexpr IntRange FlagRange{0, 1, "flag"};
// The upper bound follows the enum by itself, but SortKeyWords does not: a new key needs its word
// at the same place in that list, because the place is the number.
constexpr IntRange SortKeyRange{0, static_cast<int64_t>(ChannelSortKey::Count) - 1, "sort key"};

// The sort keys by name, in the order of their numbers.
const std::vector<std::string_view> SortKeyWords{
    "number",   "name",     "tp",     "frequency", "symbolrate", "polarisation", "ca",
    "videopid", "audiopid", "ac3pid", "ttxpid",    "pcrpid",     "pmtpid",       "serviceid"};

// 2047 is 2^11 - 1. A larger index is refused while the script is parsed, before any step has run.
constexpr IntRange TpIndexRange{0, 2047, "11-bit TpIndex"};
// The model would cut a larger count to the capacity without a word.
constexpr IntRange ChannelCountRange{0, MaxChannels, "channel count"};
// A count may equal the capacity, whereas an index has to stay below it.
constexpr IntRange TransponderCountRange{0, MaxTransponders, "transponder count"};
// The last text ends up in messages: a 2 here reads "2 does not fit a polarisation (0 H, 1 V) (0
// to 1)".
constexpr IntRange PolarisationRange{0, 1, "polarisation (0 H, 1 V)"};
constexpr const IntRange* TpField = &TpIndexRange;
constexpr const IntRange* Pol = &PolarisationRange;

// Each entry ties the name typed in a script to its parameters, to whether the last of them
// repeats, and to the function that runs it. The functions read arguments by position, so a
// parameter moved or inserted here must be matched there. A repeating parameter needs at least one
// value, so RenumberView takes three words or more. The table is built on the first call and lives
// until the program ends, which lets steps keep pointers into it. A new entry also needs the array
// size raised, in both places.
const std::array<OpSpec, 27>& operations() {
    static const std::array<OpSpec, 27> table{{
        {"SelectView", {{"KIND", U8}, {"LIST", U8}}, false, selectView},
        {"MoveChannel", {{"FROM", U32}, {"TO", U32}}, false, moveChannel},
        {"DeleteChannels", {{"IDX", U16}}, true, deleteChannels},
        {"SortChannels",
         {{"KIND", U8}, {"LIST", U8}, {"KEY", &SortKeyRange, &SortKeyWords}, {"DESCENDING", &FlagRange}},
         false,
         sortChannels},
        {"RenumberView", {{"KIND", U8}, {"LIST", U8}, {"IDX", U16}}, true, renumberView},
        {"SetChannelNumber", {{"IDX", U16}, {"N", U16}}, false, setChannelNumber},
        {"SetCurrentChannel", {{"ROW", U16}}, false, setCurrentChannel},
        {"AddToFav", {{"L", U8}, {"CH", U16}}, false, addToFav},
        {"RemoveFromFav", {{"L", U8}, {"CH", U16}}, false, removeFromFav},
        {"MoveInFav", {{"L", U8}, {"FROM", U32}, {"TO", U32}}, false, moveInFav},
        {"AddFavList", {}, false, addFavList},
        {"RenameFavList", {{"L", U8}, {"\"name\"", Name}}, false, renameFavList},
        {"DeleteFavList", {{"L", U8}}, false, deleteFavList},
        {"AddSatellite", {{"\"name\"", Name}}, false, addSatellite},
        {"RenameSatellite", {{"SAT", U32}, {"\"name\"", Name}}, false, renameSatellite},
        {"DeleteSatellite", {{"SAT", U32}}, false, deleteSatellite},
        {"SetSatellitePosition",
         {{"SAT", U32}, {"POSITION", I16}, {"WORD34", U16}},
         false,
         setSatellitePosition},
        {"AddScanTp", {{"SAT", U32}}, false, addScanTp},
        {"DeleteScanTp", {{"SAT", U32}, {"ENTRY", U32}}, false, deleteScanTp},
        {"PutScanTp",
         {{"SAT", U32}, {"ENTRY", U32}, {"FREQ_MHZ", U16}, {"SYMBOL_RATE", U16}, {"PACKED", U32}},
         false,
         putScanTp},
        {"CompactTransponders", {}, false, compactTransponders},
        {"PutChannel",
         {{"IDX", U16},
          {"NUMBER", U16},
          {"SID", U16},
          {"VIDEO", U16},
          {"AUDIO", U16},
          {"AC3", U16},
          {"PCR", U16},
          {"TTX", U16},
          {"PMT", U16},
          {"CA", U16},
          {"\"name\"", Name},
          {"TP", TpField}},
         false,
         putChannel},
        {"PutTransponder",
         {{"TP", U16}, {"FREQ_KHZ", U32}, {"SYMBOL_RATE", U16}, {"SAT_INDEX", U8}, {"POL", Pol}},
         false,
         putTransponder},
        {"AddChannel",
         {{"\"name\"", Name},
          {"SID", U16},
          {"VIDEO", U16},
          {"AUDIO", U16},
          {"AC3", U16},
          {"PCR", U16},
          {"TTX", U16},
          {"PMT", U16},
          {"CA", U16},
          {"TP", U16}},
         false,
         addChannel},
        {"AddChannelNewTp",
         {{"\"name\"", Name},
          {"SID", U16},
          {"VIDEO", U16},
          {"AUDIO", U16},
          {"AC3", U16},
          {"PCR", U16},
          {"TTX", U16},
          {"PMT", U16},
          {"CA", U16},
          {"SAT", U8},
          {"FREQ_MHZ", U16},
          {"SYMBOL_RATE", U16},
          {"POL", Pol}},
         false,
         addChannelNewTp},
        {"SetChannelCount", {{"N", &ChannelCountRange}}, false, setChannelCount},
        {"SetTransponderCount", {{"N", &TransponderCountRange}}, false, setTransponderCount},
    }};
    return table;
}

}  // namespace

// The match is exact, including case. The pointer leads into the static table, so a ScriptStep can
// hold it without owning it.
const OpSpec* findOperation(std::string_view name) {
    for (const OpSpec& op : operations())
        if (op.name == name) return &op;
    return nullptr;
}

std::vector<std::string_view> operationNames() {
    std::vector<std::string_view> names;
    for (const OpSpec& op : operations()) names.push_back(op.name);
    return names;
}

// For RenumberView this gives "RenumberView KIND LIST IDX...", which convertArgs puts at the end
// of its message about a wrong number of arguments.
std::string signature(const OpSpec& op) {
    std::string text(op.name);
    for (const Param& param : op.params) text += " " + std::string(param.name);
    if (op.lastRepeats) text += "...";
    return text;
}

}  // namespace orbitax
