// convert, edit and demo: each builds the whole database first and saves only when everything worked,
// so a failure never leaves a half-written or replaced output file.
#include <ostream>

#include "cli/Commands.h"
#include "cli/DbFiles.h"
#include "demo/DemoDatabase.h"
#include "script/Script.h"
#include "script/ScriptInput.h"

namespace orbitax {

namespace {

// The script is the optional third argument; without it "-" is passed on as the file name, along
// with the input stream and its descriptor.
ScriptSource readScript(const Invocation& inv, Streams io) {
    return readScriptFile(inv.positional.size() < 3 ? "-" : inv.positional[2], io.in, io.inFd);
}

int scriptError(std::ostream& err, const std::string& script, const ScriptMessage& message) {
    return report(err, ExitUsage, script + ":" + std::to_string(message.line) + ": " + message.text);
}

}  // namespace

int convertCommand(const Invocation& inv, Streams io) {
    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    return saveDatabase(*db, inv.positional[1], io.err, inv.backup) ? ExitSuccess : ExitFileError;
}

int editCommand(const Invocation& inv, Streams io) {
    // The script is read and parsed before the database is loaded, so a syntax error is reported
    // without opening the database.
    const ScriptSource script = readScript(inv, io);
    if (!script.error.empty()) return report(io.err, ExitUsage, script.error);
    const ParsedScript parsed = parseScript(script.text);
    if (parsed.error) return scriptError(io.err, script.name, *parsed.error);

    const auto db = loadDatabase(inv.positional[0], io.err);
    if (!db) return ExitFileError;
    const ScriptRun run = runScript(*db, parsed.steps);
    // Notes are printed before the error is tested, so those gathered by a run that then fails are
    // still shown.
    for (const ScriptMessage& note : run.notes)
        report(io.err, ExitSuccess, script.name + ":" + std::to_string(note.line) + ": note: " + note.text);
    // The steps work on the copy in memory; returning here skips the save, and whatever they had
    // changed is dropped.
    if (run.error) return scriptError(io.err, script.name, *run.error);
    return saveDatabase(*db, inv.positional[1], io.err, inv.backup) ? ExitSuccess : ExitFileError;
}

// The first argument is the output file here, while convert and edit take their input first and
// their output second.
int demoCommand(const Invocation& inv, Streams io) {
    const auto db = newDatabase();
    if (BuildDemoDatabase(*db, DefaultScanTablesDir()) != 0)
        return report(io.err, ExitFileError,
                      "cannot build the demo database; " + inv.positional[0] + " was not written");
    return saveDatabase(*db, inv.positional[0], io.err, inv.backup) ? ExitSuccess : ExitFileError;
}

}  // namespace orbitax
