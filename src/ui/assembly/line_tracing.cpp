#include "ui/assembly/line_tracing.h"

#include "core/link/serial_link.h"
#include "core/trace/line_trace.h"
#include "files/trace/trace_file.h"
#include "qt_platform/qt_serial_port.h"
#include "qt_platform/trace_header.h"
#include "ui/port_window/line_trace_choice.h"

namespace quarvo::ui {

OperationOutcome LineTracing::run(const std::string& operation,
                                  const std::function<OperationOutcome()>& run) {
    auto* port = dynamic_cast<qt_platform::QtSerialPort*>(&ctx_.port);
    if (port == nullptr || !keepLineTraces()) return run();

    LineTrace trace(LineRecorder::Clock::now());
    auto header = qt_platform::TraceHeaderMeanwhile("quarvo", operation, ctx_.state.PortNumber,
                                                    kLineSettings);
    port->setRecorder(&trace);
    const OperationOutcome outcome = run();
    port->setRecorder(nullptr);
    const auto end = LineRecorder::Clock::now();

    const std::filesystem::path folder = TracesFolder();
    const TraceFileResult kept =
        KeepTraceIn(trace.finished(header.get(), outcome, end), folder, operation);
    if (!kept.result.ok() && !failureSaid_) {
        failureSaid_ = true;  // once: the installer has heard it, the work goes on
        ctx_.dialogs.message(TraceFailureMessage(folder, kept.result));
    }
    return outcome;
}

}  // namespace quarvo::ui
