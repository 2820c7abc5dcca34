#pragma once
// Keeping a line trace as a file. A trace never fails the operation it
// records and never replaces a file: it is created exclusively, without
// following a link, and its result only says where it went or why not,
// for one message of its own.

#include <chrono>
#include <filesystem>
#include <string>

#include "core/trace/trace_record.h"
#include "files/common/file_result.h"
#include "files/common/numbered_new_file.h"

namespace quarvo {

using TraceFileResult = KeptFile;  // `file`: the trace kept, when done

// Into `file` as named; a name that is taken is refused.
TraceFileResult keepTraceAs(const TraceRecord& record, const std::filesystem::path& file);

// Into `folder` (made when missing), named by the time and the operation:
// "2026-12-13_180412_read.trace" (a "-2" etc. for another in that second).
TraceFileResult keepTraceIn(
    const TraceRecord& record, const std::filesystem::path& folder, const std::string& operation,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// Beside the backups: <history folder>/traces; empty when the system names no data folder.
std::filesystem::path tracesFolder();

// "The line trace could not be kept in <where>: <reason>. The operation itself is not affected."
std::string traceFailureMessage(const std::filesystem::path& where, const FileResult& result);

}  // namespace quarvo
