// quarvo-cli --trace FILE: one operation recorded from the port into memory,
// then kept in FILE, which is never replaced.

#include <filesystem>
#include <system_error>

#include "cli/device_session.h"
#include "core/link/serial_link.h"
#include "core/trace/line_trace.h"
#include "files/common/utf8_path.h"
#include "files/trace/trace_file.h"
#include "qt_platform/trace_header.h"

namespace quarvo::cli {

std::filesystem::path NumberedTraceName(const std::filesystem::path& file, int n) {
    if (n <= 1 || file.empty()) return file;
    std::filesystem::path name = file.stem();
    name += "-";  // piece by piece: "-" + std::string draws GCC 12's false -Wrestrict
    name += std::to_string(n);
    name += file.extension();
    return file.parent_path() / name;
}

OperationOutcome DeviceSession::traced(const std::string& operation,
                                       const std::function<OperationOutcome()>& run) {
    if (traceFile_.empty()) return run();
    const std::filesystem::path file = NumberedTraceName(traceFile_, ++tracesTaken_);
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
        dialogs_.note("Line trace kept: " + Utf8FromPath(kept.file));
    return outcome;
}

}  // namespace quarvo::cli
