/*
 * Receives a reply's records one position at a time through ReceiveRecord, all drawing on one
 * TurnBudget, and stores each record before the terminator's position in ctx.state.Slots. Only the
 * first call drops late "!"s ahead of its record.
 */
#include "core/link/record_sequence.h"

#include "core/link/serial_link.h"

namespace quarvo {

SequenceResult receiveRecordSequence(Context& ctx, int firstPosition, int terminatorPosition,
                                     long turns, const std::function<void(int)>& onStored) {
    TurnBudget budget(turns, ctx.clock, ctx.turnFloor);
    for (int position = firstPosition;; ++position) {
        const RecordResult record = ReceiveRecord(ctx, budget, position == firstPosition);
        // A timeout has already closed the port inside ReceiveRecord.
        if (record.outcome == RecordOutcome::TimedOut) return {SequenceOutcome::TimedOut, position};
        if (record.outcome == RecordOutcome::PortClosed)
            return {SequenceOutcome::PortClosed, position};

        const bool isTerminator = record.text == kTerminatorRecord;
        if (position == terminatorPosition) {
            // Characters already waiting behind the terminator mean the
            // stream does not fit the records counted: not a complete reply.
            const bool endsThere = isTerminator && ctx.port.waiting() == 0;
            return {endsThere ? SequenceOutcome::Complete : SequenceOutcome::TerminatorMissing,
                    position};
        }
        // An early terminator is never stored; for 1..60, a terminator at 40 ends the sequence
        // there.
        if (isTerminator) return {SequenceOutcome::TerminatorTooEarly, position};

        ctx.state.Slots[position] = record.text;
        if (onStored) onStored(position);
    }
}

}  // namespace quarvo
