// quarvo-cli --trace FILE: one operation recorded from the port into memory,
// then kept in FILE, which is never replaced.

#include <filesystem>
#include <system_error>

#include "cli/device_session/device_session.h"
#include "core/device/version_check.h"
#include "files/common/utf8_path.h"
#include "files/trace/trace_file.h"
#include "qt_platform/traced_operation.h"

namespace quarvo::cli {

std::filesystem::path numberedTraceName(const std::filesystem::path& file, int n) {
    if (n <= 1 || file.empty()) return file;
    std::filesystem::path name = file.stem();
    name += "-";  // piece by piece: "-" + std::string draws GCC 12's false -Wrestrict
    name += std::to_string(n);
    name += file.extension();
    return file.parent_path() / name;
}

OperationOutcome DeviceSession::traced(const std::string& operation,
                                       const std::function<OperationOutcome()>& operationRun) {
    // The system's box says only that the versions differ; a line of the
    // program's own names both.
    const std::function<OperationOutcome()> run = [&] {
        OperationOutcome outcome = operationRun();
        if (outcome.cause == FailureCause::Incompatible)
            dialogs_.note(softVersionsNamed(controls_));
        return outcome;
    };
    if (traceFile_.empty()) return run();
    const std::filesystem::path file = numberedTraceName(traceFile_, ++tracesTaken_);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        // Said before the operation, so the installer knows at once that
        // this run leaves no trace; the operation runs as asked.
        dialogs_.message(traceFailureMessage(file, FileResult::failed("the file exists already")));
        return run();
    }

    const qt_platform::TracedOperation traced =
        qt_platform::runTraced(port_, "quarvo-cli", operation, state_.PortNumber, run);
    const TraceFileResult kept = keepTraceAs(traced.trace, file);
    statusLine_.finishLine();
    if (!kept.result.ok())
        dialogs_.message(traceFailureMessage(file, kept.result));
    else if (!quiet_)
        dialogs_.note("Line trace kept: " + utf8FromPath(kept.file));
    return traced.outcome;
}

}  // namespace quarvo::cli
