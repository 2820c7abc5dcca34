#pragma once
// The window's READ and STORE, each recorded into a line trace while
// "Keep a line trace" is on (the port window), kept in the traces folder
// beside the backups. A trace that cannot be kept is said once a session
// and never changes how the operation ends.

#include <functional>
#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo::ui {

class LineTracing {
  public:
    explicit LineTracing(Context& ctx) : ctx_(ctx) {}

    // Runs `operation` ("READ", "STORE"), traced when the choice is on and
    // the port is the program's own serial port.
    OperationOutcome run(const std::string& operation,
                         const std::function<OperationOutcome()>& run);

  private:
    Context& ctx_;
    bool failureSaid_ = false;
};

}  // namespace quarvo::ui
