#pragma once
// A line lost in the middle of an operation is always said. The port closes
// itself when the line dies, and the waits then end by the protocol's quiet
// "port found closed" path, which is meant for a port closed on purpose; so
// the operation that saw it shows this box once, after its own texts.

#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo {

// "The connection to COM1 (/dev/ttyUSB0) was lost: <the system's reason>."
std::string lostLineMessage(int portNumber, const LineLoss& loss);

// Forgets a loss from before the operation (the line died while idle).
void forgetEarlierLineLoss(Context& ctx);

// Shows the box for `loss`; the outcome the operation ends with.
OperationOutcome showLineLoss(Context& ctx, const LineLoss& loss);

// Shows the box when the port lost its line since the last call. A loss
// overrules `outcome` (the line's death is why it ended); returns the
// outcome the operation ends with.
OperationOutcome reportLineLoss(Context& ctx, OperationOutcome outcome);

}  // namespace quarvo
