#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monotonic_time.h"

// What a line trace from the PC side says the unit must do, read with the
// unit's own small parser (the trace file's format is in the main README,
// "Line traces"): the bytes the PC sent, in order, and each chunk the unit's
// side delivered (or the line dying), timed from the PC command before it.
struct ReplayScript {
    struct Command {
        std::string bytes;  // one write of the PC
        int line = 0;       // in the trace file
    };
    struct Answer {
        enum class Kind { Chunk, Drop };
        Kind kind = Kind::Chunk;
        std::string bytes;     // Chunk: given to the PC in one write
        size_t afterCommands;  // how many PC commands came before it in the trace
        Nanos delay = 0;       // after the last of those was sent (or the replay began)
        int line = 0;
    };
    std::vector<Command> commands;
    std::vector<Answer> answers;
    bool truncated = false;  // the recording stopped early: the rest is not known
    std::string outcome;     // how the PC's operation ended, as the trace says
};

struct ReplayScriptResult {
    std::optional<ReplayScript> script;
    std::string error;  // "line N: why", when there is no script
};

ReplayScriptResult parseReplayScript(const std::string& text);
ReplayScriptResult loadReplayScript(const std::string& file);
