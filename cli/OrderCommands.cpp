// apply-order: the channel order (and on request the favourite lists) of a reference database, taken
// over by another; the counts are printed before the output is saved.
#include <iomanip>
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "listings/Utf8Text.h"
#include "model/ChannelOrder.h"

namespace orbitax {

namespace {

// The width fits the longest label: "Gone from the reference:" has 24 characters, which leaves two
// spaces before the value.
void writeCount(std::ostream& out, std::string_view label, const std::string& value) {
    out << std::left << std::setw(26) << (std::string(label) + ":") << value << '\n';
}

// The name is looked up in the db passed in, so the index must belong to that same database.
std::string listText(const TChannelDb& db, uint8_t list) {
    return "list " + std::to_string(list) + " \"" + terminalName(db.FavListName(list)) + "\"";
}

// Each tail starts with ": " and goes on with ", ", so two lists read "2: list 0 ..., list 3 ...",
// while none leaves a bare "0". Both groups hold indexes of the reference, which is why names come
// from there.
void writeFavourites(std::ostream& out, const TChannelDb& reference, const OrderPlan& plan) {
    std::string taken;
    for (const FavTakeOver& take : plan.favourites)
        taken += (taken.empty() ? ": " : ", ") + listText(reference, take.referenceList);
    writeCount(out, "Favourite lists taken", std::to_string(plan.favourites.size()) + taken);
    std::string left;
    for (uint8_t list : plan.favouritesLeft) left += (left.empty() ? ": " : ", ") + listText(reference, list);
    writeCount(out, "Favourite lists left", std::to_string(plan.favouritesLeft.size()) + left);
}

}  // namespace

int applyOrderCommand(const Invocation& inv, Streams io) {
    const auto reference = loadDatabase(inv.positional[0], io.err);
    if (!reference) return ExitFileError;
    const auto db = loadDatabase(inv.positional[1], io.err);
    if (!db) return ExitFileError;
    // The first database is the one that will be changed, the second supplies the order.
    const OrderPlan plan = PlanOrder(*db, *reference, inv.favourites);
    writeCount(io.out, "Matched", std::to_string(plan.matched));
    writeCount(io.out, "New", std::to_string(plan.newChannels));
    writeCount(io.out, "Gone from the reference", std::to_string(plan.goneChannels));
    if (inv.favourites) writeFavourites(io.out, *reference, plan);
    // Success is 1 here, not 0 as with ApplyScanImport. The counts above have been printed by now,
    // so only the exit status tells whether the output was written.
    if (ApplyOrder(*db, plan) != 1)
        return report(io.err, ExitFileError,
                      "the order could not be applied; " + inv.positional[2] + " was not written");
    return saveDatabase(*db, inv.positional[2], io.err, inv.backup) ? ExitSuccess : ExitFileError;
}

}  // namespace orbitax
