/*
 * Writes a formatted line trace either to a named file or into a folder, under a name built from
 * the local time and the operation, numbering it when that name is taken.
 */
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
    // The copy number goes to stampNamePart together with the time, and the operation passes
    // through safeNamePart before it joins the name.
    return stampNamePart(when, copy).append("_").append(safeNamePart(operation)).append(".trace");
}

}  // namespace

TraceFileResult keepTraceAs(const TraceRecord& record, const fs::path& file) {
    const FileResult written = writeNewFile(file, formatTrace(record), {});
    // The file path is returned only when the write succeeded; on failure it is left empty.
    if (!written.ok()) return {written, {}};
    return {written, file};
}

TraceFileResult keepTraceIn(const TraceRecord& record, const fs::path& folder,
                            const std::string& operation,
                            std::chrono::system_clock::time_point when) {
    // The time becomes a stamp once, so every numbered name tried shares the same second.
    const LocalTimeStamp stamp = localTimeOf(when);
    return keepNumberedNewFile(
        folder, [&](int copy) { return traceName(stamp, operation, copy); }, formatTrace(record),
        "too many traces in one second");
}

fs::path tracesFolder() {
    const fs::path history = historyFolder();
    return history.empty() ? fs::path() : history / "traces";
}

std::string traceFailureMessage(const fs::path& where, const FileResult& result) {
    return "The line trace could not be kept in " + utf8FromPath(where) + ": " + result.reason() +
           ". The operation itself is not affected.";
}

}  // namespace quarvo
