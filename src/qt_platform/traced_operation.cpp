/*
 * Runs one operation with the port recording into a line trace while another thread gathers the
 * header, then returns the outcome with the finished record.
 */
#include "qt_platform/traced_operation.h"

#include "core/link/serial_link.h"
#include "core/trace/line_trace.h"
#include "qt_platform/trace_header.h"

namespace quarvo::qt_platform {

TracedOperation runTraced(NativeSerialPort& port, const std::string& program,
                          const std::string& operation, int portNumber,
                          const std::function<OperationOutcome()>& run) {
    LineTrace trace(LineRecorder::Clock::now());
    auto header = traceHeaderMeanwhile(program, operation, portNumber, kLineSettings);
    port.setRecorder(&trace);
    const OperationOutcome outcome = run();
    // Cleared before the local trace is finished and goes away.
    port.setRecorder(nullptr);
    const auto end = LineRecorder::Clock::now();
    return {outcome, trace.finished(header.get(), outcome, end)};
}

}  // namespace quarvo::qt_platform
