/*
 * Splits the argument strings into a command, positional words and options, checks them against a
 * command's limits, and builds the help and version texts. Parsing is the same for whichever
 * command is named, so an option the command does not take passes here and is refused by
 * checkShape. That check has to come before a command reads its positional words by index, since
 * parsing sets no limit on their number. Both steps report a fault as text, with an empty string
 * for success. The help is put together on each call, with lines from the operation table between
 * two fixed texts.
 */
#include "cli/CommandLine.h"

#include "script/Excerpt.h"
#include "script/ScriptOps.h"

namespace orbitax {

namespace {

// Ends with the sentence that introduces the script operations, so operationList() must follow it
// directly. The commands are typed by hand here, unlike the operations: a new or changed command
// needs its lines edited too.
const char* const Commands =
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
    "  orbitax convert IN OUT [--backup]      load IN and save it as OUT\n"
    "  orbitax edit IN OUT [SCRIPT|-] [--backup]\n"
    "                                         load IN, run the script's operations in order, save OUT\n"
    "  orbitax demo OUT [--backup]            write the demo database\n"
    "  orbitax apply-order REF IN OUT [--favourites] [--backup]\n"
    "                                         number IN's channels in REF's order, save OUT; with\n"
    "                                         --favourites also take over REF's lists whose members all "
    "match\n"
    "  orbitax add-channels SOURCE IN OUT [--channels NUMBERS] [--view tv|radio|all]\n"
    "                                         [--favourites]\n"
    "                                         copy SOURCE's channels (those of the view, those numbered\n"
    "                                         as in 1,4-9) that IN lacks into IN with their transponders\n"
    "                                         and satellites, save OUT; with --favourites also their lists\n"
    "  orbitax diff A B [--csv]               what changed from A to B; exit 0 equal, 1 different,\n"
    "                                         2 bad usage or a file that cannot be read\n"
    "  orbitax import-scantable IN OUT SAT SCANFILE [--backup]\n"
    "                                         add the transponders of a DVB-S tuning file (as in\n"
    "                                         /usr/share/dvb/dvb-s) that satellite SAT lacks; save OUT;\n"
    "                                         of a satellites.xml, its only sat or the one at SAT's\n"
    "                                         position\n"
    "  orbitax apply-csv IN CSV OUT           take the numbers, names, PIDs and favourite lists of an\n"
    "                                         edited channel export; save OUT; exit 2 and no OUT when a\n"
    "                                         row is wrong (each told as CSV:LINE: reason)\n"
    "  orbitax --help                         this text\n"
    "  orbitax --version                      the version\n"
    "\n"
    "An edit script holds one operation per line, with the model's names and argument order;\n"
    "blank lines and lines starting with # are ignored, and a name may be double-quoted to hold blanks:\n";

// The limits, the backup rules and the exit statuses are plain text, tied to no constant. When one
// of them changes in the code, this text has to be changed with it.
const char* const Details =
    "POL is 0 for H, 1 for V; DESCENDING is 0 or 1. RenumberView gives the view's channels the numbers\n"
    "they hold, in the order given (a favourite view: the list's). SetChannelCount takes 0 to 4000,\n"
    "SetTransponderCount 0 to 600. Without SCRIPT, or with -, the script is read from standard input.\n"
    "Listings are UTF-8, names converted from the database's Latin-1; --csv writes RFC 4180 CSV\n"
    "(a header record, fields quoted where needed, CR LF after each record).\n"
    "--backup: before OUT is replaced, its bytes are kept where the editor keeps its backups\n"
    "($XDG_DATA_HOME or ~/.local/share, then ORBITA-X/ORBITA-X Editor/backups), at most one a minute\n"
    "per file, the newest 20 per file and 200 MB in all; when they cannot be kept, OUT is not written.\n"
    "\n"
    "Exit status: 0 success, 1 a file that cannot be loaded or saved, 2 bad usage, a bad script line,\n"
    "or a tuning file that cannot be read or has a line that is no part of one (FILE:LINE: reason),\n"
    "3 check found something to mend; diff: 0 equal, 1 different, 2 bad usage or a file that cannot be\n"
    "read.\n"
    "The manual page orbitax(1) says more, with examples.\n";

// The words on lines of at most 80 columns, each line after the first indented.
std::string wrapped(const std::vector<std::string>& words, const std::string& indent) {
    // The first line gets no indent here; a caller that wants one puts it into the first word. A
    // word is never split, so one that is longer than the limit overruns its line.
    std::string text, line;
    for (const std::string& word : words) {
        // The 1 is the blank before the word. After 70 characters a word of 9 still fits (70 + 1 +
        // 9 = 80), while one of 10 starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > 80) {
            text += line + "\n";
            line = indent + word;
        } else {
            line += (line.empty() ? "" : " ") + word;
        }
    }
    // The loop adds a line to the text only when the next one begins, so the last line is still
    // pending here.
    return text + line + "\n";
}

// Every operation's signature, from the operation table, so that a new one is never left out.
std::string operationList() {
    // Each signature is one item, blanks included, so that wrapping breaks between operations and
    // not inside one. The comma is joined to its item for the same reason.
    std::vector<std::string> items;
    const std::vector<std::string_view> names = operationNames();
    for (size_t i = 0; i < names.size(); ++i)
        items.push_back(signature(*findOperation(names[i])) + (i + 1 < names.size() ? "," : ""));
    // Indents the first line, which wrapped() leaves alone. It needs at least one operation in the
    // table, as front() of an empty vector is undefined.
    items.front().insert(0, "  ");
    return wrapped(items, "  ");
}

// The parameters that take words for their numbers (the sort keys), with the words.
std::string parameterWords() {
    std::string text;
    for (std::string_view name : operationNames()) {
        const OpSpec& op = *findOperation(name);
        // A parameter with words must also have a range, which is read without a check. With a
        // range of 0 to 3 the text runs "NAME of OPERATION is 0-3 or one of", then the words. Each
        // such parameter starts a line of its own.
        for (const Param& param : op.params) {
            if (!param.words) continue;
            std::vector<std::string> items{
                std::string(param.name),
                "of",
                std::string(op.name),
                "is",
                std::to_string(param.range->min) + "-" + std::to_string(param.range->max),
                "or",
                "one",
                "of"};
            for (std::string_view word : *param.words) items.emplace_back(word);
            text += wrapped(items, "  ");
        }
    }
    return text;
}

}  // namespace

// A const at namespace scope is normally private to its source file; the extern declaration in the
// header is what lets other files link to this one.
const char* const TryHelp = "Try 'orbitax --help' for more information.\n";

// The pointer Commands can start the chain because its neighbour is a std::string; two plain char
// pointers could not be added.
std::string usageText() { return Commands + operationList() + parameterWords() + Details; }

std::string versionText() {
    // ORBITAX_VERSION must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    return "orbitax (ORBITA-X Editor) " ORBITAX_VERSION
           "\n"
           "Copyright (C) 2026 ORBITA-X Editor maintainers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

namespace {

std::string arguments(unsigned n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }

}  // namespace

// Stops at the first bad option and leaves its message in error. The invocation may then be half
// filled, so callers must look at error before using it. An option given twice keeps the last
// value.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    Invocation& inv = parsed.invocation;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Once "--" has been seen every argument is a word, even a second "--", which is how a
        // file named "-x" can be given. An empty argument counts as a word too.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            // Takes effect only while the other flag is unset: after "--version --help", version
            // stays true and help false.
            inv.help = !inv.version;
        } else if (arg == "--version") {
            inv.version = !inv.help;
        } else if (arg == "--csv") {
            inv.csv = true;
        } else if (arg == "--favourites") {
            inv.favourites = true;
        } else if (arg == "--backup") {
            inv.backup = true;
        } else if (arg == "--view") {
            // The next argument is taken as the value whatever it looks like, so "--view --csv"
            // asks for a view named "--csv". Stepping i past it keeps it from being read again as
            // an option.
            if (i + 1 == args.size())
                parsed.error = "--view needs a value: tv, radio, all or fav=N";
            else
                inv.view = args[++i];
        } else if (arg == "--channels") {
            if (i + 1 == args.size())
                parsed.error = "--channels needs a value: channel numbers such as 1,4-9";
            else
                inv.channels = args[++i];
        } else if (arg.starts_with("--channels=")) {
            // 11 is the length of "--channels=", as 7 is that of "--view=" below. With nothing
            // after the sign the value is empty but still set, so checkShape counts the option as
            // given.
            inv.channels = arg.substr(11);
        } else if (arg.starts_with("--view=")) {
            inv.view = arg.substr(7);
        } else {
            parsed.error = "unknown option " + excerpt(arg);
        }
    }
    // Help and version are complete requests without a command word.
    if (parsed.error.empty() && words.empty() && !inv.help && !inv.version) parsed.error = "no command given";
    if (!words.empty()) {
        inv.command = words.front();
        inv.positional.assign(words.begin() + 1, words.end());
    }
    return parsed;
}

// Returns the first misfit, the argument count before the options. A value's content is not looked
// at: whether a view or a list of numbers makes sense is left to the command.
std::string checkShape(const Invocation& inv, const CommandShape& shape) {
    const auto given = static_cast<unsigned>(inv.positional.size());
    if (given < shape.minArgs || given > shape.maxArgs) {
        // The plural follows the upper bound: with limits 2 and 3 and four words for edit, the
        // message is "edit takes 2 to 3 arguments, not 4".
        const std::string wanted = shape.minArgs == shape.maxArgs
                                       ? arguments(shape.minArgs)
                                       : std::to_string(shape.minArgs) + " to " + arguments(shape.maxArgs);
        return inv.command + " takes " + wanted + ", not " + std::to_string(given);
    }
    if (inv.csv && !shape.takesCsv) return inv.command + " has no option --csv";
    if (inv.view && !shape.takesView) return inv.command + " has no option --view";
    if (inv.favourites && !shape.takesFavourites) return inv.command + " has no option --favourites";
    if (inv.backup && !shape.takesBackup) return inv.command + " has no option --backup";
    if (inv.channels && !shape.takesChannels) return inv.command + " has no option --channels";
    return {};
}

}  // namespace orbitax
