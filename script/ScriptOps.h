// The operations an edit script may name: the model's own operations, with its names and argument order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ChannelDb.h"
#include "script/Numbers.h"

namespace orbitax {

struct Param {
    std::string_view name;
    const IntRange* range;  // null for a name, which is taken as it is written
    // Words that may stand for the numbers 0, 1, ... of the range (the sort keys), or null.
    const std::vector<std::string_view>* words = nullptr;
};

struct Arg {
    int64_t number = 0;
    std::string text;
};

struct OpOutcome {
    // Skipped: done, but for the arguments that named nothing, which the message lists.
    enum class Kind { Done, Refused, OutsideTable, Skipped };
    Kind kind = Kind::Done;
    // For OutsideTable: which index names nothing; for Refused: why, if known; for Skipped: what was left.
    std::string message;
};

using ApplyOp = OpOutcome (*)(TChannelDb& db, const std::vector<Arg>& args);

struct OpSpec {
    std::string_view name;
    std::vector<Param> params;
    bool lastRepeats;  // the last parameter takes one or more arguments
    ApplyOp apply;
};

// The operation of that name (case matters, as in the model), or null.
const OpSpec* findOperation(std::string_view name);

// The names of every operation, in the table's order (the edit fuzzer's dictionary).
std::vector<std::string_view> operationNames();

// "SetChannelNumber IDX N": how a line of the operation is written.
std::string signature(const OpSpec& op);

}  // namespace orbitax
