// quarvo-cli --trace FILE: one operation recorded from the port into memory,
// then kept in FILE, which is never replaced.

#include <filesystem>
#include <system_error>

#include "cli/device_session.h"
#include "core/link/serial_link.h"
#include "core/trace/line_trace.h"
#include "files/trace/trace_file.h"
#include "qt_platform/trace_header.h"

namespace quarvo::cli {

std::string NumberedTraceName(const std::string& file, int n) {
    if (n <= 1 || file.empty()) return file;
    const std::filesystem::path path(file);
    std::string name = path.stem().string();
    name.append("-").append(std::to_string(n)).append(path.extension().string());
    return (path.parent_path() / name).string();
}

OperationOutcome DeviceSession::traced(const std::string& operation,
                                       const std::function<OperationOutcome()>& run) {
    if (traceFile_.empty()) return run();
    const std::filesystem::path file(NumberedTraceName(traceFile_, ++tracesTaken_));
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        // Said before the operation, so the installer knows at once that
        // this run leaves no trace; the operation runs as asked.
        dialogs_.message(TraceFailureMessage(file, FileResult::failed("the file exists already")));
        return run();
    }

    LineTrace trace(LineRecorder::Clock::now());
    auto header = qt_platform::TraceHeaderMeanwhile("quarvo-cli", operation, state_.PortNumber,
                                                    kLineSettings);
    port_.setRecorder(&trace);
    const OperationOutcome outcome = run();
    port_.setRecorder(nullptr);
    const auto end = LineRecorder::Clock::now();

    const TraceFileResult kept = KeepTraceAs(trace.finished(header.get(), outcome, end), file);
    statusLine_.finishLine();
    if (!kept.result.ok())
        dialogs_.message(TraceFailureMessage(file, kept.result));
    else if (!quiet_)
        dialogs_.note("Line trace kept: " + kept.file.string());
    return outcome;
}

}  // namespace quarvo::cli
