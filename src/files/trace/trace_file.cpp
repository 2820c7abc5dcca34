#include "files/trace/trace_file.h"

#include "files/common/new_file.h"
#include "files/common/numbered_new_file.h"
#include "files/common/utf8_path.h"
#include "files/history/history_folder.h"
#include "files/history/unit_backup.h"
#include "files/trace/trace_format.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

std::string traceName(const LocalTimeStamp& when, const std::string& operation, int copy) {
    return StampNamePart(when, copy).append("_").append(SafeNamePart(operation)).append(".trace");
}

}  // namespace

TraceFileResult KeepTraceAs(const TraceRecord& record, const fs::path& file) {
    const FileResult written = writeNewFile(file, FormatTrace(record), {});
    if (!written.ok()) return {written, {}};
    return {written, file};
}

TraceFileResult KeepTraceIn(const TraceRecord& record, const fs::path& folder,
                            const std::string& operation,
                            std::chrono::system_clock::time_point when) {
    const LocalTimeStamp stamp = LocalTimeOf(when);
    return KeepNumberedNewFile(
        folder, [&](int copy) { return traceName(stamp, operation, copy); }, FormatTrace(record),
        "too many traces in one second");
}

fs::path TracesFolder() {
    const fs::path history = HistoryFolder();
    return history.empty() ? fs::path() : history / "traces";
}

std::string TraceFailureMessage(const fs::path& where, const FileResult& result) {
    return "The line trace could not be kept in " + Utf8FromPath(where) + ": " + result.reason() +
           ". The operation itself is not affected.";
}

}  // namespace quarvo
