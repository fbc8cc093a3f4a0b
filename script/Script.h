// Edit scripts: reading the whole script into operations, then running them in order on a database.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ChannelDb.h"
#include "script/ScriptOps.h"

namespace orbitax {

struct ScriptMessage {
    unsigned line;
    std::string text;
};

struct ScriptStep {
    unsigned line;
    const OpSpec* op;
    std::vector<Arg> args;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptMessage> error;  // the first line that is no operation; steps are then incomplete
};

// Every line is checked before anything runs, so a typo on the last line costs no half-done edit.
ParsedScript parseScript(std::string_view script);

struct ScriptRun {
    std::optional<ScriptMessage> error;  // an index that names nothing; the run stopped there
    // Notes on the way: operations that the model refused, which changed nothing, and the arguments that
    // an operation skipped.
    std::vector<ScriptMessage> notes;
};

ScriptRun runScript(TChannelDb& db, const std::vector<ScriptStep>& steps);

}  // namespace orbitax
