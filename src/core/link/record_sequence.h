#pragma once
// A sequence of records from the unit, ended by the terminator record:
// positions firstPosition .. terminatorPosition, the last one due to be
// "----------". Version exchange: 60..61; read transfer: 1..60.

#include <functional>

#include "core/context.h"

namespace quarvo {

enum class SequenceOutcome {
    Complete,            // the terminator came at its position
    TerminatorTooEarly,  // the terminator came before its position; port left open
    TerminatorMissing,   // something else came at the terminator's position, or more
                         // characters followed it; port left open
    TimedOut,            // the shared budget ran out; the port has been closed
    PortClosed,          // the port was found closed
};

struct SequenceResult {
    SequenceOutcome outcome = SequenceOutcome::TimedOut;
    int position = 0;  // the position at which the sequence ended
};

// Receives the records with one shared budget of `turns` poll turns. Each
// record before the terminator's position goes into ctx.state.Slots[position]
// exactly as taken, and then `onStored(position)` runs (a status text).
SequenceResult receiveRecordSequence(Context& ctx, int firstPosition, int terminatorPosition,
                                     long turns,
                                     const std::function<void(int position)>& onStored = {});

}  // namespace quarvo
