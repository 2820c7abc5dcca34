#pragma once
// Connection and software-version check: fetch the unit's version record into
// slot 60 and compare it with the PC software version.
//
// The read runs the whole sequence with ReadSoftVersion. The store runs the
// same exchange with its own texts (exchangeSoftVersion), does its own steps
// between the exchange and the comparison, and compares with
// CompareSoftVersions after putting slot 60 into TxtDeviceSoftVersion.

#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"
#include "core/platform/controls.h"

namespace quarvo {

struct SoftVersionTexts {
    // Status line as the sequence starts (YellowHandActive becomes true with
    // it); empty leaves both to the caller.
    std::string connecting;
    // Message boxes of the exchange.
    std::string handshakeTimeout;
    std::string recordsTimeout;
    std::string terminatorTooEarly;
    std::string terminatorMissing;
    // Status line after "^" and after the version record.
    std::string uploading;
    std::string versionReceived;
    // Comparison (ReadSoftVersion only).
    std::string incompatibleStatus;
    std::string incompatibleMessage;
    std::string compatibleStatus;
    // A port that OpenPort left closed gets a box saying why (device, reason,
    // remedy) instead of ending silently at the handshake.
    bool explainUnopenedPort = false;
};

// The read's texts.
extern const SoftVersionTexts kReadSoftVersionTexts;

enum class VersionExchangeOutcome {
    Received,            // slot 60 holds the version record, the terminator followed
    PortNotOpened,       // explained in a box (explainUnopenedPort only)
    PortClosed,          // found closed while waiting; no box
    HandshakeTimedOut,   // box handshakeTimeout shown, port closed
    RecordsTimedOut,     // box recordsTimeout shown, port closed
    TerminatorTooEarly,  // box terminatorTooEarly shown, port open
    TerminatorMissing,   // box terminatorMissing shown, port open; slot 60 kept
};

// OpenPort, handshake (resend 1000), "^" (ReadChainActive becomes true), then
// the version record into slot 60 and the terminator under one budget.
VersionExchangeOutcome exchangeSoftVersion(Context& ctx, const SoftVersionTexts& texts);

// An exchange that did not end with the record, as an operation's outcome:
// the cause and the box that said it (the port's message for PortNotOpened).
OperationOutcome exchangeFailure(const Context& ctx, VersionExchangeOutcome outcome,
                                 const SoftVersionTexts& texts);

enum class VersionOutcome { Compatible, Incompatible, Failed };

// The read's whole sequence: the exchange, slot 60 into TxtDeviceSoftVersion,
// the comparison with its status texts and message. The port stays open
// unless a timeout closed it. VersionChecked is left to the caller.
// `why`, when given, receives the cause and the box of any outcome but Compatible.
VersionOutcome ReadSoftVersion(Context& ctx, const SoftVersionTexts& texts = kReadSoftVersionTexts,
                               OperationOutcome* why = nullptr);

// True when TxtDeviceSoftVersion and TxtPCSoftVersion have equal comparison
// keys (every character of code 32 or less dropped; case counts).
bool CompareSoftVersions(const Controls& controls);

// "The unit's software version is VER_ORIR-4; this program's is VER_ORIR-3.",
// each as compared (blanks and line breaks dropped).
std::string softVersionsNamed(const Controls& controls);

// Marks the two version boxes as differing, with softVersionsNamed as the
// tip: the system's box says only that they differ.
void markSoftVersionDifference(Controls& controls);

}  // namespace quarvo
