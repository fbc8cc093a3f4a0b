#include "CommandLine.h"

#include "Excerpt.h"

namespace orbitax {

const char* const UsageText =
    "usage:\n"
    "  orbitax info FILE                      version and counts of channels, transponders, satellites,\n"
    "                                         scan TPs, lists\n"
    "  orbitax check FILE                     whether the editor would open FILE (else 1 and the reason),\n"
    "                                         then one line for each repeated or zero channel number and\n"
    "                                         each reference to a channel, transponder or satellite that\n"
    "                                         does not exist; 0 when there is none, 3 when there are some\n"
    "  orbitax list FILE [--view tv|radio|all|fav=N] [--csv]\n"
    "  orbitax satellites FILE [--csv]\n"
    "  orbitax transponders FILE SAT [--csv]\n"
    "  orbitax favourites FILE [--csv]\n"
    "  orbitax convert IN OUT                 load IN and save it as OUT\n"
    "  orbitax edit IN OUT [SCRIPT|-]         load IN, run the script's operations in order, save OUT\n"
    "  orbitax demo OUT                       write the demo database\n"
    "  orbitax apply-order REF IN OUT [--favourites]\n"
    "                                         number IN's channels in REF's order, save OUT; with\n"
    "                                         --favourites also take over REF's lists whose members all "
    "match\n"
    "  orbitax diff A B [--csv]               what changed from A to B; exit 0 equal, 1 different,\n"
    "                                         2 bad usage or a file that cannot be read\n"
    "  orbitax import-scantable IN OUT SAT SCANFILE\n"
    "                                         add the transponders of a DVB-S tuning file (as in\n"
    "                                         /usr/share/dvb/dvb-s) that satellite SAT lacks; save OUT\n"
    "\n"
    "An edit script holds one operation per line, with the model's names and argument order;\n"
    "blank lines and lines starting with # are ignored, and a name may be double-quoted to hold blanks:\n"
    "  SelectView KIND LIST, MoveChannel FROM TO, DeleteChannels IDX...,\n"
    "  SortChannels KIND LIST KEY DESCENDING, RenumberView KIND LIST IDX..., SetChannelNumber IDX N,\n"
    "  SetCurrentChannel ROW, AddToFav L CH, RemoveFromFav L CH, MoveInFav L FROM TO, AddFavList,\n"
    "  RenameFavList L \"name\", DeleteFavList L, AddSatellite \"name\", RenameSatellite SAT \"name\",\n"
    "  DeleteSatellite SAT, SetSatellitePosition SAT POSITION WORD34, AddScanTp SAT,\n"
    "  DeleteScanTp SAT ENTRY, PutScanTp SAT ENTRY FREQ_MHZ SYMBOL_RATE PACKED, CompactTransponders,\n"
    "  PutChannel IDX NUMBER SID VIDEO AUDIO AC3 PCR TTX PMT CA \"name\" TP,\n"
    "  PutTransponder TP FREQ_KHZ SYMBOL_RATE SAT_INDEX POL (0 H, 1 V), SetChannelCount N (0 to 4000),\n"
    "  SetTransponderCount N (0 to 600)\n"
    "KEY is number, name, tp, frequency, symbolrate, polarisation, ca, videopid, audiopid, ac3pid, ttxpid,\n"
    "pcrpid, pmtpid or serviceid (or its place in that list, from 0); DESCENDING is 0 or 1. RenumberView\n"
    "gives the view's channels the numbers they hold, in the order given (a favourite view: the list's).\n"
    "Without SCRIPT, or with -, the script is read from standard input.\n"
    "Listings are UTF-8, names converted from the database's Latin-1; --csv writes RFC 4180 CSV\n"
    "(a header record, fields quoted where needed, CR LF after each record).\n"
    "\n"
    "Exit status: 0 success, 1 a file that cannot be loaded or saved, 2 bad usage, a bad script line,\n"
    "or a tuning file that cannot be read or has a line that is no part of one (FILE:LINE: reason),\n"
    "3 check found something to mend; diff: 0 equal, 1 different, 2 bad usage or a file that cannot be\n"
    "read.\n";

namespace {

std::string arguments(unsigned n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    Invocation& inv = parsed.invocation;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            inv.help = true;
        } else if (arg == "--csv") {
            inv.csv = true;
        } else if (arg == "--favourites") {
            inv.favourites = true;
        } else if (arg == "--view") {
            if (i + 1 == args.size())
                parsed.error = "--view needs a value: tv, radio, all or fav=N";
            else
                inv.view = args[++i];
        } else if (arg.starts_with("--view=")) {
            inv.view = arg.substr(7);
        } else {
            parsed.error = "unknown option " + excerpt(arg);
        }
    }
    if (parsed.error.empty() && words.empty() && !inv.help) parsed.error = "no command given";
    if (!words.empty()) {
        inv.command = words.front();
        inv.positional.assign(words.begin() + 1, words.end());
    }
    return parsed;
}

std::string checkShape(const Invocation& inv, const CommandShape& shape) {
    const auto given = static_cast<unsigned>(inv.positional.size());
    if (given < shape.minArgs || given > shape.maxArgs) {
        const std::string wanted = shape.minArgs == shape.maxArgs
                                       ? arguments(shape.minArgs)
                                       : std::to_string(shape.minArgs) + " to " + arguments(shape.maxArgs);
        return inv.command + " takes " + wanted + ", not " + std::to_string(given);
    }
    if (inv.csv && !shape.takesCsv) return inv.command + " has no option --csv";
    if (inv.view && !shape.takesView) return inv.command + " has no option --view";
    if (inv.favourites && !shape.takesFavourites) return inv.command + " has no option --favourites";
    return {};
}

}  // namespace orbitax
