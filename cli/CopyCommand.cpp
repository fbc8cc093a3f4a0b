// add-channels: channels of another database (the source) copied into IN with their transponders and
// satellites; the plan's counts are printed before OUT is saved.
#include <iomanip>
#include <ostream>
#include <set>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "model/CopyChannels.h"
#include "script/Excerpt.h"
#include "script/Numbers.h"

namespace orbitax {

namespace {

// The label and colon are joined first because setw pads just the next item written. "Added:" is 6
// characters and gets 20 blanks, so the values line up.
void writeCount(std::ostream& out, std::string_view label, unsigned value) {
    out << std::left << std::setw(26) << (std::string(label) + ":") << value << '\n';
}

// Success is judged by error still being empty, so the caller must pass it in empty. On failure
// kind keeps its old value.
bool parseViewKind(const std::string& text, uint8_t& kind, std::string& error) {
    if (text == "tv")
        kind = ViewTv;
    else if (text == "radio")
        kind = ViewRadio;
    else if (text == "all")
        kind = ViewAll;
    else
        error = "--view takes tv, radio or all here, not '" + excerpt(text) + "'";
    return error.empty();
}

// "1,4-9": channel numbers and ranges of them, separated by commas.
bool parseNumbers(const std::string& text, std::set<uint16_t>& numbers, std::string& error) {
    size_t start = 0;
    // The <= lets the empty item after a trailing comma be parsed too. For "1,4-9" the items start
    // at 0 and 2; then start becomes 6, past the size of 5, and the loop ends.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        // The search starts at the second character, so a leading minus stays part of the number
        // and is not taken for a range sign.
        const size_t dash = item.find('-', 1);
        const ParsedNumber from = parseInRange(item.substr(0, dash), Uint16Range);
        const ParsedNumber to =
            dash == std::string::npos ? from : parseInRange(item.substr(dash + 1), Uint16Range);
        if (!from.value || !to.value || *from.value > *to.value) {
            error = "--channels: '" + excerpt(item) + "' is no channel number or range of them";
            return false;
        }
        // The counter is wider than 16 bits: a uint16_t could not pass 65535, and a range ending
        // there would never finish.
        for (int64_t n = *from.value; n <= *to.value; ++n) numbers.insert(static_cast<uint16_t>(n));
        start = comma + 1;
    }
    return true;
}

}  // namespace

int addChannelsCommand(const Invocation& inv, Streams io) {
    uint8_t kind = ViewAll;
    std::string error;
    // Both option values are parsed before a file is loaded, so a bad one costs no loading and
    // gives the usage status.
    if (inv.view && !parseViewKind(*inv.view, kind, error)) return report(io.err, ExitUsage, error);
    std::set<uint16_t> numbers;
    if (inv.channels && !parseNumbers(*inv.channels, numbers, error)) return report(io.err, ExitUsage, error);
    const auto source = loadDatabase(inv.positional[0], io.err);
    if (!source) return ExitFileError;
    const auto db = loadDatabase(inv.positional[1], io.err);
    if (!db) return ExitFileError;
    std::vector<uint16_t> chosen;
    // The chosen values are indices into the source, while --channels names channel numbers. If
    // several source channels share a number, all of them in the view are taken.
    for (const uint16_t c : SourceChannels(*source, kind))
        if (!inv.channels || numbers.count(source->ChannelNumber(c))) chosen.push_back(c);
    const CopyPlan plan = PlanCopy(*db, *source, chosen, inv.favourites);
    writeCount(io.out, "Added", static_cast<unsigned>(plan.added.size()));
    writeCount(io.out, "Already present", static_cast<unsigned>(plan.present.size()));
    writeCount(io.out, "Cannot add", static_cast<unsigned>(plan.refused.size()));
    writeCount(io.out, "Transponders added", static_cast<unsigned>(plan.transponders.size()));
    writeCount(io.out, "Satellites added", static_cast<unsigned>(plan.satellites.size()));
    if (inv.favourites) {
        writeCount(io.out, "Favourite lists made", plan.listsMade);
        writeCount(io.out, "Memberships left", plan.membershipsLeft);
    }
    // A failed copy returns before the save, so OUT is not touched even though the counts are
    // already printed.
    if (ApplyCopy(*db, *source, plan) != 1)
        return report(io.err, ExitFileError,
                      "the channels could not be added; " + inv.positional[2] + " was not written");
    db->SelectView(db->Settings.StartView, 0);
    return saveDatabase(*db, inv.positional[2], io.err) ? ExitSuccess : ExitFileError;
}

}  // namespace orbitax
