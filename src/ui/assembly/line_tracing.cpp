/*
 * Runs a device operation inside a line trace when the choice is on and the port is a
 * NativeSerialPort, then keeps the trace in the traces folder.
 */
#include "ui/assembly/line_tracing.h"

#include "files/trace/trace_file.h"
#include "qt_platform/native_serial_port.h"
#include "qt_platform/traced_operation.h"
#include "ui/port_window/line_trace_choice.h"

namespace quarvo::ui {

OperationOutcome LineTracing::run(const std::string& operation,
                                  const std::function<OperationOutcome()>& run) {
    auto* port = dynamic_cast<qt_platform::NativeSerialPort*>(&ctx_.port);
    // Any other SerialPort type, or the choice being off, runs the operation plainly and keeps no
    // trace.
    if (port == nullptr || !keepLineTraces()) return run();

    const qt_platform::TracedOperation traced =
        qt_platform::runTraced(*port, "quarvo", operation, ctx_.state.PortNumber, run);
    const std::filesystem::path folder = tracesFolder();
    const TraceFileResult kept = keepTraceIn(traced.trace, folder, operation);
    if (!kept.result.ok() && !failureSaid_) {
        failureSaid_ = true;  // once: the installer has heard it, the work goes on
        ctx_.dialogs.message(traceFailureMessage(folder, kept.result));
    }
    // The operation's own outcome is returned, whether or not its trace was kept.
    return traced.outcome;
}

}  // namespace quarvo::ui
