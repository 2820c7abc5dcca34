#pragma once
// How an operation ended, as a value: the window and the command line decide
// what follows from it (an exit status, the next room of a series), never by
// counting the boxes that were shown. The boxes themselves are unchanged:
// the outcome only names the one that said why.

#include <string>
#include <utility>

namespace quarvo {

enum class OperationResult {
    Done,      // the operation did what it is for
    Declined,  // the installer answered No
    Failed,    // it ended otherwise; `cause` and `box` say why
};

enum class FailureCause {
    None,
    PortNotOpened,  // the port could not be opened
    PortClosed,     // the port was found closed while waiting (no box of its own)
    LineLost,       // the line died (adapter pulled, unit gone)
    TimedOut,       // the unit did not answer in time
    WrongSequence,  // the unit's records did not end where they should
    Incompatible,   // the unit has another software version
    NotVerified,    // Verify found a difference
    FileProblem,    // a file could not be read or written
    RefusedValues,  // new values the green area's own rules would not take
};

struct OperationOutcome {
    OperationResult result = OperationResult::Done;
    FailureCause cause = FailureCause::None;
    std::string box;        // the text of the box that said why; empty when none did
    bool verified = false;  // STORE only: Verify ended with "VERIFY SUCEEDED !"
    // STORE only: the unit took some records and not all, so it holds a mix
    // of new and old values.
    bool partlyStored = false;

    static OperationOutcome done() { return {}; }
    static OperationOutcome declined() { return {OperationResult::Declined, {}, {}, false, false}; }
    static OperationOutcome failed(FailureCause cause, std::string box = {}) {
        return {OperationResult::Failed, cause, std::move(box), false, false};
    }

    bool isDone() const { return result == OperationResult::Done; }

    // The one rule for a STORE, for the window, quarvo-cli, the backups and
    // the logs alike: it is verified when its read-back's Verify ended with
    // "VERIFY SUCEEDED !", whatever the line did after (a line lost then is
    // still said, and still makes the outcome Failed). The unit then holds
    // exactly what was stored.
    bool storeVerified() const { return verified; }
    bool isFailed() const { return result == OperationResult::Failed; }
};

}  // namespace quarvo
