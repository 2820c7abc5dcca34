#pragma once
// One operation with what crossed the line meanwhile recorded: the same for
// the window and quarvo-cli, which only differ in where the trace is kept.

#include <functional>
#include <string>

#include "core/device/operation_outcome.h"
#include "core/trace/trace_record.h"
#include "qt_platform/native_serial_port.h"

namespace quarvo::qt_platform {

struct TracedOperation {
    OperationOutcome outcome;
    TraceRecord trace;  // header, the line's events, the outcome at its end
};

// Runs `run` with `port` recording; `program`: "quarvo-cli" or "quarvo";
// `operation`: "READ", "STORE".
TracedOperation runTraced(NativeSerialPort& port, const std::string& program,
                          const std::string& operation, int portNumber,
                          const std::function<OperationOutcome()>& run);

}  // namespace quarvo::qt_platform
