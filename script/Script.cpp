/*
 * Turns script text into steps and then runs them in order on a database. Parsing looks up each
 * line's first word as an operation and converts the other words to its arguments; the first line
 * that fails ends the parsing and gives its number to the error. Running hands each step to its
 * operation's function and sorts the outcome: an index outside a table ends the run, with the
 * effects of earlier steps left in the database, while a refusal or a skipped argument only adds a
 * note.
 */
#include "script/Script.h"

#include <algorithm>
#include <cstdint>

#include "script/Excerpt.h"
#include "script/ScriptLexer.h"

namespace orbitax {

namespace {

// The arguments of words[1..] for op, or the reason they are not.
std::optional<std::string> convertArgs(const OpSpec& op, const std::vector<std::string>& words,
                                       std::vector<Arg>& args) {
    const size_t given = words.size() - 1;
    const size_t wanted = op.params.size();
    // The model counts a repeated argument in 16 bits; more would be cut short without a word.
    if (op.lastRepeats && given > UINT16_MAX)
        return std::string(op.name) + " takes at most " + std::to_string(UINT16_MAX) + " arguments, not " +
               std::to_string(given);
    const bool countFits = op.lastRepeats ? given >= wanted : given == wanted;
    if (!countFits)
        return std::string(op.name) + " takes " + (op.lastRepeats ? "at least " : "") +
               std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") + ", not " +
               std::to_string(given) + ": " + signature(op);
    for (size_t i = 0; i < given; ++i) {
        // Words past the last parameter are checked as that last one: for KIND LIST IDX, a fourth
        // and fifth word are both IDX. An operation without parameters never gets here, as its
        // count must be 0, so wanted - 1 does not wrap.
        const Param& param = op.params[std::min(i, wanted - 1)];
        const std::string& word = words[i + 1];
        // A parameter without a range is free text, so a name such as 12 stays text.
        if (!param.range) {
            args.push_back({0, word});
            continue;
        }
        // A word from the list becomes its place there: tp as a sort key gives 2. A whole number
        // goes on to the range check below, so either spelling works.
        if (param.words) {
            const auto& words = *param.words;
            const auto named = std::find(words.begin(), words.end(), word);
            if (named != words.end()) {
                args.push_back({named - words.begin(), {}});
                continue;
            }
            if (!parseInteger(word)) {
                std::string list;
                for (std::string_view w : words) list += (list.empty() ? "" : ", ") + std::string(w);
                return std::string(op.name) + " " + std::string(param.name) + ": '" + word +
                       "' is neither one of " + list + " nor a whole number";
            }
        }
        const ParsedNumber parsed = parseInRange(word, *param.range);
        if (!parsed.value) return std::string(op.name) + " " + std::string(param.name) + ": " + parsed.error;
        args.push_back({*parsed.value, {}});
    }
    return std::nullopt;
}

std::optional<std::string> parseStep(std::string_view line, ScriptStep& step) {
    const Words split = splitWords(line);
    if (!split.error.empty()) return split.error;
    // There is a first word, since operationLines passes on only lines with something other than
    // blanks or a '#' comment.
    const std::string& name = split.words.front();
    step.op = findOperation(name);
    if (!step.op) return "unknown operation '" + excerpt(name) + "' (names are the model's, case matters)";
    return convertArgs(*step.op, split.words, step.args);
}

}  // namespace

ParsedScript parseScript(std::string_view script) {
    ParsedScript parsed;
    for (const SourceLine& line : operationLines(script)) {
        ScriptStep step{line.number, nullptr, {}};
        if (std::optional<std::string> error = parseStep(line.text, step)) {
            parsed.error = ScriptMessage{line.number, *error};
            return parsed;
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

ScriptRun runScript(TChannelDb& db, const std::vector<ScriptStep>& steps) {
    ScriptRun run;
    for (const ScriptStep& step : steps) {
        const OpOutcome outcome = step.op->apply(db, step.args);
        if (outcome.kind == OpOutcome::Kind::OutsideTable) {
            run.error = ScriptMessage{step.line, std::string(step.op->name) + ": " + outcome.message};
            return run;
        }
        if (outcome.kind == OpOutcome::Kind::Refused)
            run.notes.push_back({step.line, std::string(step.op->name) + " was refused; nothing changed" +
                                                (outcome.message.empty() ? "" : ": " + outcome.message)});
        if (outcome.kind == OpOutcome::Kind::Skipped)
            run.notes.push_back({step.line, std::string(step.op->name) + " " + outcome.message});
    }
    return run;
}

}  // namespace orbitax
